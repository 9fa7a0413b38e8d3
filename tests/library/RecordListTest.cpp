/*
 * Checks the rows that ShowRecordList builds from a recording table, type filters, a sort
 * direction and the index of the open recording. Each test builds its own table with MakeRecEntry
 * and reads the returned view; no window or card is involved. The view ties rows back to the table
 * through rowMap, so the tests compare rows, rowMap and currentRow together.
 */
#include <gtest/gtest.h>

#include "app/Language.h"
#include "library/RecordList.h"
#include "library/RecordName.h"

namespace {

constexpr TypeFilters kAll = {true, true, true};

// A table of count recordings, one second apart; every third one an event recording.
RecordingTable MakeTable(int count) {
  // The two-digit seconds field keeps names at 20 characters for counts up to 100. Index 2 is the
  // first event, named 240101_000002_EA.mp4.
  RecordingTable table;
  for (int i = 0; i < count; ++i) {
    const QChar type = i % 3 == 2 ? u'E' : u'I';
    table.push_back(MakeRecEntry(
        QString(),
        QStringLiteral("240101_0000%1_%2A.mp4").arg(i, 2, 10, QLatin1Char('0')).arg(type)));
  }
  return table;
}

TEST(RecordList, ListChoiceFollowsTheTableSizeNotTheFilters) {
  // The second flag admits event recordings. Of 12 entries, indices 2, 5, 8 and 11 pass, giving 4
  // rows; of 11 entries only three pass. List B still depends on the 12 entries, not on the 4
  // rows.
  const TypeFilters eventsOnly = {false, true, false};
  const struct {
    int tableSize;
    TypeFilters filters;
    bool listB;
    int rows;
  } cases[] = {
      {1, kAll, false, 1},       {11, kAll, false, 11},      {12, kAll, true, 12},
      {12, eventsOnly, true, 4}, {11, eventsOnly, false, 3},
  };
  for (const auto& c : cases) {
    const RecordListView view =
        ShowRecordList(MakeTable(c.tableSize), c.filters, true, -1, kLanguageEnglish);
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.useListB, c.listB) << c.tableSize;
    EXPECT_EQ(view.rows.size(), c.rows) << c.tableSize;
    EXPECT_EQ(view.rowMap.size(), c.rows) << c.tableSize;
  }
}

TEST(RecordList, EmptyTableShowsNoList) {
  const RecordListView view = ShowRecordList({}, kAll, true, -1, kLanguageEnglish);
  EXPECT_FALSE(view.visible);
  EXPECT_TRUE(view.rows.isEmpty());
  EXPECT_TRUE(view.rowMap.isEmpty());
  EXPECT_EQ(view.currentRow, -1);
}

TEST(RecordList, NothingPassingTheFiltersShowsOnePlaceholderRow) {
  for (const TypeFilters& filters :
       {TypeFilters{false, false, false}, TypeFilters{false, false, true}}) {
    const RecordListView view = ShowRecordList(MakeTable(5), filters, true, 0, kLanguageEnglish);
    ASSERT_EQ(view.rows.size(), 1);
    EXPECT_TRUE(view.rows[0].displayText.isEmpty());
    EXPECT_EQ(view.rows[0].itemData, RecordListView::kItemEmpty);
    EXPECT_TRUE(view.rowMap.isEmpty());
    // The placeholder has a row but no rowMap entry, so the lookup has to be bounded by rowMap,
    // not by rows.
    EXPECT_EQ(view.RecordIndexOfRow(0), -1);  // choosing it does nothing
    EXPECT_EQ(view.currentRow, -1);
  }
}

TEST(RecordList, DirectionRowMapAndCurrentRow) {
  // Two recordings of the same second (indices 1 and 2) keep their scan order ascending and
  // appear in reverse scan order descending.
  RecordingTable table;
  for (const char* name : {"240101_000000_I1.mp4", "240101_000001_I1.mp4", "240101_000001_E1.mp4",
                           "240101_000002_E1.mp4"}) {
    table.push_back(MakeRecEntry(QString(), QString::fromUtf8(name)));
  }
  const RecordListView up = ShowRecordList(table, kAll, true, 2, kLanguageEnglish);
  EXPECT_EQ(up.rowMap, QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(up.currentRow, 2);
  EXPECT_EQ(up.rows[2].itemData, RecordListView::kItemCurrent);
  EXPECT_EQ(up.rows[0].itemData, RecordListView::kItemNormal);
  EXPECT_EQ(up.rows[0].displayText, QStringLiteral("024.01.01 - 00h00m00s"));

  const RecordListView down = ShowRecordList(table, kAll, false, 2, kLanguageEnglish);
  // rowMap holds table indices as decimal text. Descending, table index 2 lands on row 1, so
  // currentRow is a row number and not the index passed in.
  EXPECT_EQ(down.rowMap, QStringList({"3", "2", "1", "0"}));
  EXPECT_EQ(down.currentRow, 1);
  EXPECT_EQ(down.RecordIndexOfRow(1), 2);
  EXPECT_EQ(down.rows[0].displayText, QStringLiteral("124.01.01 - 00h00m02s"));

  // The open recording filtered out: no current row.
  const RecordListView normals =
      ShowRecordList(table, {true, false, false}, true, 2, kLanguageEnglish);
  EXPECT_EQ(normals.rowMap, QStringList({"0", "1"}));
  EXPECT_EQ(normals.currentRow, -1);
}

}  // namespace
