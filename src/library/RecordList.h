#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "library/RecEntry.h"

// The rows of the record list as the list window draws them, built from the recording
// table, the type filters and the sort direction.
struct RecordListView {
  // Item data of a row: an ordinary row, the open recording, the placeholder row.
  static constexpr int kItemNormal = 0;
  static constexpr int kItemCurrent = 1;
  static constexpr int kItemEmpty = -1;
  // The small list (list A) holds tables of up to this many recordings; larger tables use
  // the list with a scroll bar (list B).
  static constexpr int kListACapacity = 11;

  struct Row {
    QString displayText;  // with the leading type digit; empty for the placeholder row
    int itemData = kItemNormal;
    bool noted = false;  // the recording has a memo or bookmarks
    int drive = -1;      // a drive row: its index in `drives`; -1 for a recording's row
  };

  // A drive listed as a row of its own (DriveList.h), which unfolds into its recordings.
  struct DriveRow {
    qint64 key = 0;            // the start of its first recording (ms since the epoch)
    std::vector<int> members;  // record indexes of its listed recordings, in row order
    int64_t lengthMs = 0;
    bool unfolded = false;
  };

  bool visible = false;   // false when the table is empty: both lists stay hidden
  bool useListB = false;  // chosen by the size of the table, not by the rows listed
  QList<Row> rows;        // one placeholder row when no recording passed the filters
  QStringList rowMap;     // record index of each listed row, as decimal text
  int currentRow = -1;    // row of the current record index, -1 when not listed
  std::vector<DriveRow> drives;
  // Every listed recording in playing order, those of folded drives too, and the row that
  // shows each (its own, or its folded drive's).
  std::vector<int> playOrder;
  std::vector<int> rowOfPlay;

  // The record index shown in row, or -1 (the placeholder row, a drive row, no such row).
  int RecordIndexOfRow(int row) const;
  // The drive a row is, or nullptr.
  const DriveRow* DriveOfRow(int row) const;
  // The place in playOrder of the recording a row shows, or -1.
  int PlayIndexOfRow(int row) const;
};

using TypeFilters = std::array<bool, kRecTypeCount>;

RecordListView ShowRecordList(const RecordingTable& table, const TypeFilters& filters,
                              bool ascending, int currentRecordIndex, int languageIndex);
