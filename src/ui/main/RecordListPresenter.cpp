#include "ui/main/RecordListPresenter.h"

#include <utility>

#include "library/RecordFolderLoad.h"

RecordListPresenter::RecordListPresenter(IRecordRows* rows, int languageIndex)
    : rows_(rows),
      language_(languageIndex),
      filters_(RecordFolderLoad::kStartFilters),
      ascending_(RecordFolderLoad::kStartAscending) {}

std::vector<int> RecordListPresenter::ShowLoaded(RecordListView view) {
  view_ = std::move(view);
  markedRow_ = -1;
  rows_->ShowRows(view_);
  return RowOrder();
}

std::vector<int> RecordListPresenter::Rebuild(const RecordingTable& table, int recordIndex) {
  view_ = ShowRecordList(table, filters_, ascending_, recordIndex, language_);
  markedRow_ = view_.currentRow;
  rows_->ShowRows(view_);
  return RowOrder();
}

bool RecordListPresenter::SetListed(uint8_t type, bool listed) {
  if (!listed) {
    int othersListed = 0;
    for (int other = 0; other < kRecTypeCount; ++other) {
      if (other != type && filters_[static_cast<size_t>(other)]) ++othersListed;
    }
    if (othersListed == 0) return false;
  }
  filters_[type] = listed;
  return true;
}

bool RecordListPresenter::SetAscending(bool ascending) {
  ascending_ = ascending;
  return view_.rowMap.size() >= 2;
}

void RecordListPresenter::Reset() {
  filters_ = RecordFolderLoad::kStartFilters;
  ascending_ = RecordFolderLoad::kStartAscending;
}

void RecordListPresenter::MarkCurrentRow(int row) {
  if (markedRow_ >= 0 && markedRow_ != row) {
    rows_->SetItemData(markedRow_, RecordListView::kItemNormal);
  }
  markedRow_ = row;
  view_.currentRow = row;
  if (row >= 0) {
    rows_->SetItemData(row, RecordListView::kItemCurrent);
    rows_->SelectRow(row);
  } else {
    rows_->ClearSelection();
  }
}

void RecordListPresenter::SetNoted(int recordIndex, bool noted) {
  const int row = static_cast<int>(view_.rowMap.indexOf(QString::number(recordIndex)));
  if (row < 0 || row >= view_.rows.size()) return;
  view_.rows[row].noted = noted;
  rows_->SetNoted(row, noted);
}

std::vector<int> RecordListPresenter::RowOrder() const {
  std::vector<int> order;
  order.reserve(static_cast<size_t>(view_.rowMap.size()));
  for (int row = 0; row < view_.rowMap.size(); ++row) order.push_back(view_.RecordIndexOfRow(row));
  return order;
}
