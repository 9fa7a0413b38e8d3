// The main window's record list without a window: filters, order, row order, the open
// recording's row and its noted mark, told to a recorded list.
#include <gtest/gtest.h>

#include <vector>

#include "app/Language.h"
#include "library/RecordName.h"
#include "ui/main/RecordListPresenter.h"

namespace {

// What the presenter told the list, one entry per call.
struct RecordedRows : IRecordRows {
  std::vector<RecordListView> shown;
  std::vector<std::pair<int, int>> itemData;  // row, data
  std::vector<int> selected;                  // -1 for a cleared selection
  std::vector<std::pair<int, bool>> noted;

  void ShowRows(const RecordListView& view) override { shown.push_back(view); }
  void SetItemData(int row, int data) override { itemData.emplace_back(row, data); }
  void SelectRow(int row) override { selected.push_back(row); }
  void ClearSelection() override { selected.push_back(-1); }
  void SetNoted(int row, bool on) override { noted.emplace_back(row, on); }
};

// Six recordings one second apart: normal, normal, event, normal, normal, event.
RecordingTable Table() {
  RecordingTable table;
  for (int i = 0; i < 6; ++i) {
    const QChar type = i % 3 == 2 ? u'E' : u'I';
    table.push_back(MakeRecEntry(
        QString(),
        QStringLiteral("240101_0000%1_%2A.mp4").arg(i, 2, 10, QLatin1Char('0')).arg(type)));
  }
  return table;
}

TEST(RecordListPresenter, FiltersAndOrderGiveTheRowOrder) {
  RecordedRows rows;
  RecordListPresenter list(&rows, kLanguageEnglish);
  const RecordingTable table = Table();
  EXPECT_EQ(list.Rebuild(table, -1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  const struct {
    uint8_t type;
    bool listed;
    bool accepted;
    std::vector<int> order;
  } steps[] = {
      {kRecTypeNormal, false, true, {2, 5}},  // events only
      {kRecTypeEvent, false, false, {2, 5}},  // the last type listed stays listed
      {kRecTypeUser, true, true, {2, 5}},     // no user recordings on the card
      {kRecTypeEvent, false, true, {}},       // user only: the placeholder row
      {kRecTypeNormal, true, true, {0, 1, 3, 4}},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(list.SetListed(step.type, step.listed), step.accepted);
    EXPECT_EQ(list.Rebuild(table, -1), step.order);
    EXPECT_EQ(list.RowOrder(), step.order);
  }
  EXPECT_TRUE(list.SetAscending(false));
  EXPECT_EQ(list.Rebuild(table, -1), (std::vector<int>{4, 3, 1, 0}));
  EXPECT_EQ(rows.shown.size(), 7u);
  // Back to the start: normal and event recordings, ascending.
  list.Reset();
  EXPECT_TRUE(list.Listed(kRecTypeNormal) && list.Listed(kRecTypeEvent));
  EXPECT_FALSE(list.Listed(kRecTypeUser));
  EXPECT_TRUE(list.Ascending());
}

TEST(RecordListPresenter, OrderChangesNeedARebuildOnlyWithTwoRows) {
  RecordedRows rows;
  RecordListPresenter list(&rows, kLanguageEnglish);
  const RecordingTable table = Table();
  list.Rebuild(RecordingTable(table.begin(), table.begin() + 1), -1);
  EXPECT_FALSE(list.SetAscending(false));
  EXPECT_FALSE(list.Ascending());
  list.Rebuild(table, -1);
  EXPECT_TRUE(list.SetAscending(true));
}

TEST(RecordListPresenter, TheOpenRecordingsRowIsMarkedAndFollowsARebuild) {
  RecordedRows rows;
  RecordListPresenter list(&rows, kLanguageEnglish);
  const RecordingTable table = Table();
  list.ShowLoaded(ShowRecordList(table, {true, true, false}, true, -1, kLanguageEnglish));
  list.MarkCurrentRow(2);
  list.MarkCurrentRow(4);  // the mark moves: row 2 plain again
  list.MarkCurrentRow(-1);
  EXPECT_EQ(rows.itemData, (std::vector<std::pair<int, int>>{{2, RecordListView::kItemCurrent},
                                                             {2, RecordListView::kItemNormal},
                                                             {4, RecordListView::kItemCurrent},
                                                             {4, RecordListView::kItemNormal}}));
  EXPECT_EQ(rows.selected, (std::vector<int>{2, 4, -1}));
  EXPECT_EQ(list.View().currentRow, -1);

  // Recording 5 is open; listed descending it is the first row, and the mark goes with it.
  list.SetAscending(false);
  list.Rebuild(table, 5);
  EXPECT_EQ(list.View().currentRow, 0);
  rows.itemData.clear();
  list.MarkCurrentRow(1);
  EXPECT_EQ(rows.itemData.front(), std::make_pair(0, RecordListView::kItemNormal));
}

TEST(RecordListPresenter, TheNotedMarkReachesTheListedRowOnly) {
  RecordedRows rows;
  RecordListPresenter list(&rows, kLanguageEnglish);
  const RecordingTable table = Table();
  list.SetListed(kRecTypeNormal, false);  // events only: records 2 and 5
  list.Rebuild(table, -1);
  list.SetNoted(5, true);
  list.SetNoted(1, true);  // not listed
  EXPECT_EQ(rows.noted, (std::vector<std::pair<int, bool>>{{1, true}}));
  EXPECT_TRUE(list.View().rows[1].noted);
}

}  // namespace
