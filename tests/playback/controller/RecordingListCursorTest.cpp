// The list cursor without media: rows, steps to the neighbours and past the ends, a new
// list order that finds the current record again.
#include <gtest/gtest.h>

#include "playback/RecordingListCursor.h"

namespace {
RecordingTable Table(int count) {
  RecordingTable table(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) table[static_cast<size_t>(i)].recId = 100 + i;
  return table;
}
}  // namespace

TEST(RecordingListCursor, RowsNameRecordsInListOrder) {
  RecordingListCursor cursor;
  cursor.SetRecordings(QStringLiteral("/card/"), Table(3));
  EXPECT_EQ(cursor.CurrentRow(), -1);
  EXPECT_EQ(cursor.CurrentEntry(), nullptr);
  EXPECT_EQ(cursor.StepTarget(+1), -1);  // no current row: no step
  ASSERT_FALSE(cursor.SetRowOrder({2, 0, 1}));
  EXPECT_EQ(cursor.RecordAt(0), 2);
  EXPECT_EQ(cursor.RecordAt(3), -1);
  EXPECT_EQ(cursor.RecordAt(-1), -1);
  ASSERT_TRUE(cursor.MoveTo(0));
  EXPECT_EQ(cursor.RecordIndex(), 2);
  EXPECT_EQ(cursor.CurrentEntry()->recId, 102);
  // A row that names no record is refused and changes nothing.
  cursor.SetRowOrder({2, 7, 1});
  EXPECT_FALSE(cursor.MoveTo(1));
  EXPECT_EQ(cursor.CurrentRow(), 0);
}

TEST(RecordingListCursor, StepsGoToNeighboursAndStopPastTheEnds) {
  RecordingListCursor cursor;
  cursor.SetRecordings(QStringLiteral("/card/"), Table(3));
  const struct {
    int row, direction, target;
  } cases[] = {{0, -1, -1}, {0, +1, 1}, {1, -1, 0}, {1, +1, 2}, {2, +1, -1}, {2, -1, 1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(cursor.MoveTo(c.row));
    EXPECT_EQ(cursor.StepTarget(c.direction), c.target) << c.row << " " << c.direction;
  }
}

TEST(RecordingListCursor, NewOrderFindsTheCurrentRecordAgain) {
  RecordingListCursor cursor;
  cursor.SetRecordings(QStringLiteral("/card/"), Table(4));
  ASSERT_TRUE(cursor.MoveTo(1));  // record 1
  EXPECT_TRUE(cursor.SetRowOrder({3, 2, 1, 0}));
  EXPECT_EQ(cursor.CurrentRow(), 2);
  EXPECT_FALSE(cursor.SetRowOrder({0, 3, 1, 2}));  // still row 2
  // Filtered out of the list: no row, though its record stays open.
  EXPECT_TRUE(cursor.SetRowOrder({0, 3}));
  EXPECT_EQ(cursor.CurrentRow(), -1);
  EXPECT_EQ(cursor.RecordIndex(), 1);
  EXPECT_TRUE(cursor.SetRowOrder({1, 0}));
  EXPECT_EQ(cursor.CurrentRow(), 0);
  // Once the record is left, a new order finds nothing.
  cursor.ForgetRecord();
  EXPECT_TRUE(cursor.SetRowOrder({0, 1}));
  EXPECT_EQ(cursor.CurrentRow(), -1);
}

TEST(RecordingListCursor, ClearingAndLosingTheCard) {
  RecordingListCursor cursor;
  cursor.SetRecordings(QStringLiteral("/card/"), Table(2));
  ASSERT_TRUE(cursor.MoveTo(1));
  cursor.SetRecordingNoted(1, true);
  cursor.SetRecordingNoted(5, true);  // no such record: ignored
  EXPECT_TRUE(cursor.Recordings()[1].noted);
  EXPECT_TRUE(cursor.ClearRow());
  EXPECT_FALSE(cursor.ClearRow());
  EXPECT_EQ(cursor.RecordIndex(), -1);
  cursor.ForgetRecordings();
  EXPECT_TRUE(cursor.Recordings().empty());
  EXPECT_EQ(cursor.Folder(), QStringLiteral("/card/"));
  cursor.Clear();
  EXPECT_TRUE(cursor.Folder().isEmpty());
}
