#include "library/RecordList.h"

#include "library/RecordName.h"

int RecordListView::RecordIndexOfRow(int row) const {
  if (row < 0 || row >= rowMap.size()) return -1;
  return rowMap[row].toInt();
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
    if (entry.type >= filters.size() || !filters[entry.type]) continue;
    if (index == currentRecordIndex) view.currentRow = static_cast<int>(view.rows.size());
    view.rows.append({ListDisplayText(entry), RecordListView::kItemNormal, entry.noted});
    view.rowMap.append(QString::number(index));
  }
  if (view.rows.isEmpty()) {
    view.rows.append({QString(), RecordListView::kItemEmpty});
  } else if (view.currentRow >= 0) {
    view.rows[view.currentRow].itemData = RecordListView::kItemCurrent;
  }
  return view;
}
