// The main window's record list without a window: filters, order, row order, the open
// recording's row and its noted mark, told to a recorded list.
#include <gtest/gtest.h>

#include <QDateTime>
#include <optional>
#include <vector>

#include "app/Language.h"
#include "library/RecordName.h"
#include "library/RecordRowsModel.h"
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

// A card of drives: 10:00:00 and 10:01:00 (one minute each, with an event file cut from
// 10:00:30 for 20 s), then 10:30:00 alone.
RecordingTable DriveCard() {
  RecordingTable table;
  for (const char* name : {"240101_100000_I1.mp4", "240101_100030_E1.mp4", "240101_100100_I1.mp4",
                           "240101_103000_I1.mp4"}) {
    table.push_back(MakeRecEntry(QString(), QLatin1String(name)));
  }
  return table;
}

// A drive's distance goes on its row once known, in the unit chosen; the drive of a
// recording follows the lengths known.
TEST(RecordListPresenter, DriveRowsShowTheirDistanceOnceKnown) {
  RecordedRows rows;
  RecordListPresenter list(&rows, kLanguageEnglish);
  const RecordingTable table = DriveCard();
  list.SetDriveRows(true);
  EXPECT_EQ(list.DriveOfRecording(table, 1).members, std::vector<int>{1});  // no lengths yet
  list.SetLengths(0, {60000, 20000, 60000, 60000});
  EXPECT_EQ(list.DriveOfRecording(table, 1).members, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list.DriveOfRecording(table, 3).members, std::vector<int>{3});
  EXPECT_TRUE(list.DriveOfRecording(table, 9).members.empty());

  const qint64 key = QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
  const struct {
    std::optional<double> km;
    SpeedUnit unit;
    const char16_t* text;
  } cases[] = {
      {std::nullopt, SpeedUnit::kKilometres, u"\u25B8 24.01.01 10:00 2:00 (3)"},
      {3.04, SpeedUnit::kKilometres, u"\u25B8 24.01.01 10:00 2:00 3.0 km"},
      {12.36, SpeedUnit::kKilometres, u"\u25B8 24.01.01 10:00 2:00 12.4 km"},
      {12.36, SpeedUnit::kMiles, u"\u25B8 24.01.01 10:00 2:00 7.7 mi"},
      {0.0, SpeedUnit::kKilometres, u"\u25B8 24.01.01 10:00 2:00 0.0 km"},
  };
  for (const auto& c : cases) {
    RecordListPresenter fresh(&rows, kLanguageEnglish);
    fresh.SetDriveRows(true);
    fresh.SetLengths(0, {60000, 20000, 60000, 60000});
    fresh.SetDistanceUnit(c.unit);
    if (c.km) fresh.SetDriveDistance(key, *c.km);
    fresh.SetDriveDistance(key + 1, 99.0);  // another drive's: not this row's
    fresh.Rebuild(table, -1);
    ASSERT_EQ(fresh.View().rows.size(), 2);
    EXPECT_EQ(ShownRowText(fresh.View().rows[0].displayText), QString::fromUtf16(c.text));
    // The drive of one recording has no drive row, so no distance either.
    EXPECT_FALSE(ShownRowText(fresh.View().rows[1].displayText).contains(u"km"));
  }
}

TEST(RecordListPresenter, DriveRowsFormAsLengthsArriveAndUnfold) {
  RecordedRows rows;
  RecordListPresenter list(&rows, kLanguageEnglish);
  const RecordingTable table = DriveCard();
  list.SetDriveRows(true);
  // No lengths yet: each recording is a row of its own.
  EXPECT_EQ(list.Rebuild(table, -1), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list.View().rows.size(), 4);

  list.SetLengths(0, {60000, 20000});
  list.SetLengths(2, {60000, -1});
  EXPECT_EQ(list.Rebuild(table, 2), (std::vector<int>{0, 1, 2, 3}));  // playing order stays
  const RecordListView& folded = list.View();
  ASSERT_EQ(folded.rows.size(), 2);
  EXPECT_EQ(ShownRowText(folded.rows[0].displayText),
            QStringLiteral("\u25B8 24.01.01 10:00 2:00 (3)"));
  EXPECT_TRUE(folded.rows[0].displayText.startsWith(u'1'));  // holds an event recording
  EXPECT_EQ(folded.currentRow, 0);  // the open recording is inside the folded drive
  EXPECT_EQ(folded.RecordIndexOfRow(0), -1);
  EXPECT_EQ(list.PlayRowOfRow(0), -1);
  EXPECT_EQ(list.PlayRowOfRow(1), 3);

  // The open recording's place in the playing order marks its drive's row, then its own.
  list.MarkCurrentRow(2);
  EXPECT_EQ(rows.selected.back(), 0);
  EXPECT_FALSE(list.ToggleDrive(1));  // no drive
  ASSERT_TRUE(list.ToggleDrive(0));
  list.Rebuild(table, 2);
  ASSERT_EQ(list.View().rows.size(), 5);
  EXPECT_EQ(list.View().currentRow, 3);
  list.MarkCurrentRow(1);
  EXPECT_EQ(rows.selected.back(), 2);
  EXPECT_EQ(list.PlayRowOfRow(2), 1);

  // Events not listed, newest first: the drive keeps its normal recordings, reversed.
  list.SetListed(kRecTypeEvent, false);
  list.SetAscending(false);
  EXPECT_EQ(list.Rebuild(table, -1), (std::vector<int>{3, 2, 0}));
  const RecordListView& filtered = list.View();
  ASSERT_EQ(filtered.rows.size(), 4);
  EXPECT_TRUE(filtered.rows[1].displayText.startsWith(u'0'));
  EXPECT_EQ(filtered.RecordIndexOfRow(2), 2);
  EXPECT_EQ(filtered.RecordIndexOfRow(3), 0);
  EXPECT_EQ(ShownRowText(filtered.rows[2].displayText).left(3), QStringLiteral("  2"));

  // A new folder forgets lengths and unfolding; drive rows off: the plain list.
  list.ShowLoaded(ShowRecordList(table, {true, true, false}, true, -1, kLanguageEnglish));
  list.Reset();
  EXPECT_EQ(list.Rebuild(table, -1).size(), 4u);
  EXPECT_EQ(list.View().rows.size(), 4);
  list.SetDriveRows(false);
  list.SetLengths(0, {60000, 20000, 60000});
  EXPECT_EQ(list.Rebuild(table, -1).size(), 4u);
  EXPECT_EQ(list.View().rows.size(), 4);
}

}  // namespace
