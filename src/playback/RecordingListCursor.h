#pragma once

#include <QString>
#include <vector>

#include "library/RecEntry.h"

// The recordings of the loaded folder as the list shows them, and which row is current:
// plain bookkeeping, without media or windows. A row is a place in the list's order; each
// row names a record of the table.
class RecordingListCursor {
 public:
  // The folder (ending with "/") and its records, listed in table order; no row is current.
  void SetRecordings(const QString& folder, RecordingTable table);
  // Forgets the folder, its records and the current row.
  void Clear();
  // The card went away: the records and the list go; the folder stays.
  void ForgetRecordings();

  // A new list order (filter, sort): the current record is found again. True when that
  // moved the current row (or took it out of the list: -1).
  bool SetRowOrder(std::vector<int> recordIndexes);

  // The record a row names, -1 for none (no such row, or a row naming no record).
  int RecordAt(int row) const;
  // Makes a row and its record current; false (and nothing changed) for a row that names
  // no record.
  bool MoveTo(int row);
  // No row current; true when one was.
  bool ClearRow();
  // The current record is left (the row stays until the caller moves it).
  void ForgetRecord() { recordIndex_ = -1; }

  // The row a step of direction (-1 back, +1 on) from the current row goes to; -1 past
  // either end of the list or without a current row.
  int StepTarget(int direction) const;

  const QString& Folder() const { return folder_; }
  const RecordingTable& Recordings() const { return table_; }
  const std::vector<int>& RowOrder() const { return rowOrder_; }
  int CurrentRow() const { return currentRow_; }
  int RecordIndex() const { return recordIndex_; }
  // The current record; null without one.
  const RecEntry* CurrentEntry() const;
  // Marks a record as having a memo or bookmarks, as the list shows it.
  void SetRecordingNoted(int recordIndex, bool noted);

 private:
  bool IsRecord(int recordIndex) const;

  QString folder_;
  RecordingTable table_;
  std::vector<int> rowOrder_;
  int currentRow_ = -1;
  int recordIndex_ = -1;
};
