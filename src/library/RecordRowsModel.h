#pragma once

#include <QAbstractListModel>

#include "library/RecordList.h"

// The rows of the record list as a list model: display text (with its type digit) and item
// data per row. The list window draws them itself; the model only holds them.
class RecordRowsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // Item data role: 0 ordinary, 1 the recording being played, -1 the placeholder row.
  static constexpr int kItemDataRole = Qt::UserRole + 1;
  // Whether the row's recording has a memo or bookmarks (bool).
  static constexpr int kNotedRole = Qt::UserRole + 2;

  using QAbstractListModel::QAbstractListModel;

  void SetRows(const QList<RecordListView::Row>& rows);
  const QList<RecordListView::Row>& Rows() const { return rows_; }
  void SetItemData(int row, int itemData);
  void SetNoted(int row, bool noted);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QList<RecordListView::Row> rows_;
};

// What a row shows of its display text: the characters after the type digit, up to a "^"
// when the text holds one.
QString ShownRowText(const QString& displayText);

// The icon of a row in its type's strip: (row mod 2) + 2 × item data, plus 4 when the row is
// drawn selected; -1 for the placeholder row, which has none.
int RowIconNumber(int row, int itemData, bool selected);
