/*
 * Tracks the current recording twice: as an index into the table, which stays the same when the
 * list is reordered, and as a row, its place in rowOrder_. Moving sets both from a row, while a
 * new order works the row out again from the index. Table lookups are bounds-checked through
 * IsRecord, so an index the table no longer holds gives -1 or null.
 */
#include "playback/RecordingListCursor.h"

#include <algorithm>
#include <numeric>

void RecordingListCursor::SetRecordings(const QString& folder, RecordingTable table) {
  folder_ = folder;
  table_ = std::move(table);
  rowOrder_.resize(table_.size());
  std::iota(rowOrder_.begin(), rowOrder_.end(), 0);
  currentRow_ = -1;
  recordIndex_ = -1;
}

void RecordingListCursor::Clear() {
  ForgetRecordings();
  folder_.clear();
  currentRow_ = -1;
  recordIndex_ = -1;
}

// The current row and record index keep their numbers, but with the table empty CurrentEntry
// returns null.
void RecordingListCursor::ForgetRecordings() {
  table_.clear();
  rowOrder_.clear();
}

bool RecordingListCursor::SetRowOrder(std::vector<int> recordIndexes) {
  rowOrder_ = std::move(recordIndexes);
  // recordIndex_ stays even when the new order lacks it, so a later order can bring the row back:
  // record 5 is row 1 in {2, 5, 7}.
  const auto found = std::find(rowOrder_.begin(), rowOrder_.end(), recordIndex_);
  const int row = recordIndex_ >= 0 && found != rowOrder_.end()
                      ? static_cast<int>(found - rowOrder_.begin())
                      : -1;
  if (row == currentRow_) return false;
  currentRow_ = row;
  return true;
}

int RecordingListCursor::RecordAt(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= rowOrder_.size()) return -1;
  const int recordIndex = rowOrder_[static_cast<size_t>(row)];
  return IsRecord(recordIndex) ? recordIndex : -1;
}

bool RecordingListCursor::MoveTo(int row) {
  const int recordIndex = RecordAt(row);
  if (recordIndex < 0) return false;
  currentRow_ = row;
  recordIndex_ = recordIndex;
  return true;
}

bool RecordingListCursor::ClearRow() {
  const bool had = currentRow_ != -1;
  currentRow_ = -1;
  recordIndex_ = -1;
  return had;
}

int RecordingListCursor::StepTarget(int direction) const {
  const int target = currentRow_ + direction;
  // Without a current row, -1 + 1 would give row 0, hence the first test.
  const bool inList =
      currentRow_ >= 0 && target >= 0 && static_cast<size_t>(target) < rowOrder_.size();
  return inList ? target : -1;
}

const RecEntry* RecordingListCursor::CurrentEntry() const {
  return IsRecord(recordIndex_) ? &table_[static_cast<size_t>(recordIndex_)] : nullptr;
}

void RecordingListCursor::SetRecordingNoted(int recordIndex, bool noted) {
  if (IsRecord(recordIndex)) table_[static_cast<size_t>(recordIndex)].noted = noted;
}

bool RecordingListCursor::IsRecord(int recordIndex) const {
  return recordIndex >= 0 && static_cast<size_t>(recordIndex) < table_.size();
}
