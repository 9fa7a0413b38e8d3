/*
 * Builds the record list from the recording table and answers lookups by row. ShowRecordList walks
 * the table once in display order and appends to rows, rowMap, playOrder and rowOfPlay together,
 * so one position means the same recording in all four. PlayIndexOfRow goes through
 * RecordIndexOfRow and then searches playOrder for that index.
 */
#include "library/RecordList.h"

#include <algorithm>

#include "library/RecordName.h"

int RecordListView::RecordIndexOfRow(int row) const {
  // Bounded by rowMap, not rows: the placeholder row has no rowMap entry, so row 0 of an empty
  // list gives -1.
  if (row < 0 || row >= rowMap.size()) return -1;
  return rowMap[row].toInt();
}

const RecordListView::DriveRow* RecordListView::DriveOfRow(int row) const {
  if (row < 0 || row >= rows.size() || rows[row].drive < 0) return nullptr;
  return &drives[static_cast<size_t>(rows[row].drive)];
}

int RecordListView::PlayIndexOfRow(int row) const {
  const int recordIndex = RecordIndexOfRow(row);
  if (recordIndex < 0) return -1;
  const auto found = std::find(playOrder.begin(), playOrder.end(), recordIndex);
  return found == playOrder.end() ? -1 : static_cast<int>(found - playOrder.begin());
}

RecordListView ShowRecordList(const RecordingTable& table, const TypeFilters& filters,
                              bool ascending, int currentRecordIndex,
                              [[maybe_unused]] int languageIndex) {
  RecordListView view;
  if (table.empty()) return view;
  view.visible = true;
  view.useListB = table.size() > static_cast<size_t>(RecordListView::kListACapacity);

  const int count = static_cast<int>(table.size());
  for (int step = 0; step < count; ++step) {
    const int index = ascending ? step : count - 1 - step;
    const RecEntry& entry = table[static_cast<size_t>(index)];
    // The size test comes first, so a type outside the filter array is left out instead of read
    // past its end.
    if (entry.type >= filters.size() || !filters[entry.type]) continue;
    if (index == currentRecordIndex) view.currentRow = static_cast<int>(view.rows.size());
    view.rows.append({ListDisplayText(entry), RecordListView::kItemNormal, entry.noted});
    view.rowMap.append(QString::number(index));
    view.rowOfPlay.push_back(static_cast<int>(view.playOrder.size()));
    view.playOrder.push_back(index);
  }
  if (view.rows.isEmpty()) {
    view.rows.append({QString(), RecordListView::kItemEmpty});
  } else if (view.currentRow >= 0) {
    view.rows[view.currentRow].itemData = RecordListView::kItemCurrent;
  }
  return view;
}
