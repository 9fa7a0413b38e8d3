/*
 * Holds the state behind the record list and turns it into rows. ShowLoaded takes over a view
 * built by a folder load, while Rebuild makes a new one from the table and the stored filters,
 * order and drive state. Both pass the view to rows_ and return its play order. SetListed,
 * SetAscending and ToggleDrive change only the stored state, so the rows show it after the next
 * Rebuild.
 */
#include "ui/main/RecordListPresenter.h"

#include <algorithm>
#include <utility>

#include "library/DriveList.h"
#include "library/RecordFolderLoad.h"

RecordListPresenter::RecordListPresenter(IRecordRows* rows, int languageIndex)
    : rows_(rows),
      language_(languageIndex),
      filters_(RecordFolderLoad::kStartFilters),
      ascending_(RecordFolderLoad::kStartAscending) {}

std::vector<int> RecordListPresenter::ShowLoaded(RecordListView view) {
  view_ = std::move(view);
  markedRow_ = -1;
  lengths_.clear();
  unfolded_.clear();
  // Only the distances are dropped; the unit, the filters, the order and the drive-row setting
  // stay.
  distances_.km.clear();
  rows_->ShowRows(view_);
  return RowOrder();
}

std::vector<int> RecordListPresenter::Rebuild(const RecordingTable& table, int recordIndex) {
  if (driveRows_) {
    view_ = ShowDriveList(table, drives::GroupDrives(DriveMembersOf(table, lengths_)), filters_,
                          ascending_, recordIndex, unfolded_, language_, distances_);
  } else {
    view_ = ShowRecordList(table, filters_, ascending_, recordIndex, language_);
  }
  markedRow_ = view_.currentRow;
  rows_->ShowRows(view_);
  return RowOrder();
}

bool RecordListPresenter::SetListed(uint8_t type, bool listed) {
  // Keeps at least one type listed: if only type 0 is on, turning it off counts no others and
  // returns false with filters_ unchanged.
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

void RecordListPresenter::SetLengths(int first, const std::vector<int64_t>& lengthsMs) {
  if (first < 0) return;
  const size_t end = static_cast<size_t>(first) + lengthsMs.size();
  // A gap before first is filled with -1: three lengths from first 4 into an empty table give size
  // 7, with 0 to 3 unknown.
  if (lengths_.size() < end) lengths_.resize(end, -1);
  std::copy(lengthsMs.begin(), lengthsMs.end(), lengths_.begin() + first);
}

Drive RecordListPresenter::DriveOfRecording(const RecordingTable& table, int recordIndex) const {
  for (Drive& drive : drives::GroupDrives(DriveMembersOf(table, lengths_))) {
    if (std::find(drive.members.begin(), drive.members.end(), recordIndex) != drive.members.end())
      return drive;
  }
  return {};
}

bool RecordListPresenter::ToggleDrive(int row) {
  const RecordListView::DriveRow* drive = view_.DriveOfRow(row);
  if (!drive) return false;
  if (drive->unfolded) {
    unfolded_.remove(drive->key);
  } else {
    unfolded_.insert(drive->key);
  }
  return true;
}

void RecordListPresenter::MarkCurrentRow(int playRow) {
  // Maps a place in the play order to a list row; one out of range becomes -1, which clears the
  // mark and the selection.
  const int row = playRow >= 0 && static_cast<size_t>(playRow) < view_.rowOfPlay.size()
                      ? view_.rowOfPlay[static_cast<size_t>(playRow)]
                      : -1;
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
  // rowMap holds record indexes as decimal text; a recording that is not listed gives -1 and is
  // ignored.
  const int row = static_cast<int>(view_.rowMap.indexOf(QString::number(recordIndex)));
  if (row < 0 || row >= view_.rows.size()) return;
  view_.rows[row].noted = noted;
  rows_->SetNoted(row, noted);
}

std::vector<int> RecordListPresenter::RowOrder() const { return view_.playOrder; }
