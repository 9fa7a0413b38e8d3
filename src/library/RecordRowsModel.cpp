/*
 * Keeps a copy of the list's rows and serves them to Qt views by role. SetRows replaces everything
 * through a model reset, while SetItemData and SetNoted change one row in place and announce just
 * that row.
 */
#include "library/RecordRowsModel.h"

void RecordRowsModel::SetRows(const QList<RecordListView::Row>& rows) {
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

void RecordRowsModel::SetItemData(int row, int itemData) {
  // An unknown row or an unchanged value returns before dataChanged, which spares the views a
  // needless repaint.
  if (row < 0 || row >= rows_.size() || rows_[row].itemData == itemData) return;
  rows_[row].itemData = itemData;
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed);
}

void RecordRowsModel::SetNoted(int row, bool noted) {
  if (row < 0 || row >= rows_.size() || rows_[row].noted == noted) return;
  rows_[row].noted = noted;
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed);
}

int RecordRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RecordRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const RecordListView::Row& row = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      return row.displayText;
    case kItemDataRole:
      return row.itemData;
    case kNotedRole:
      return row.noted;
    default:
      return {};
  }
}

QString ShownRowText(const QString& displayText) {
  const qsizetype caret = displayText.indexOf(QLatin1Char('^'));
  // "1abc^d" has its caret at 4, so three characters from position 1 remain: "abc".
  return caret > 0 ? displayText.mid(1, caret - 1) : displayText.mid(1);
}

int RowIconNumber(int row, int itemData, bool selected) {
  if (itemData < 0) return -1;
  // Row 3, current and selected, gives 1 + 2 + 4 = 7.
  return row % 2 + 2 * itemData + (selected ? 4 : 0);
}
