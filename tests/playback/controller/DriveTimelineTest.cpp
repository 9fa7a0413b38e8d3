// The drive's time line without media: which rows around the open one form its drive, and
// where a time of the drive falls.
#include <gtest/gtest.h>

#include "playback/DriveTimeline.h"

namespace {
// Recordings starting at the given seconds after 2024-03-15 14:25:00 (RecIds YYMMDDHHMMSS).
RecordingTable StartingAt(const std::vector<int>& seconds) {
  RecordingTable table;
  for (const int s : seconds) {
    RecEntry entry;
    entry.recId = 240315142500.0 + (s / 60) * 100 + s % 60;
    table.push_back(entry);
  }
  return table;
}
}  // namespace

TEST(DriveTimeline, RowsThatContinueEachOtherAroundTheOpenOne) {
  // 60 s files; the fourth starts 10 s after the third ends: a new drive.
  const RecordingTable table = StartingAt({0, 60, 121, 191, 251});
  const std::vector<int64_t> lengths(5, 60000);
  const struct {
    std::vector<int> order;
    std::vector<int64_t> lengths;
    int row;
    std::vector<int> rows;  // the drive's rows
  } cases[] = {
      {{0, 1, 2, 3, 4}, lengths, 1, {0, 1, 2}},
      {{0, 1, 2, 3, 4}, lengths, 0, {0, 1, 2}},
      {{0, 1, 2, 3, 4}, lengths, 4, {3, 4}},
      // Newest first, no row is followed by the one that continues it.
      {{4, 3, 2, 1, 0}, lengths, 2, {2}},
      // A length not known yet ends the drive before that recording.
      {{0, 1, 2, 3, 4}, {60000, -1, 60000, 60000, 60000}, 0, {0}},
      {{0, 1, 2, 3, 4}, {60000}, 1, {0, 1}},
      // The event filter left a recording out: its neighbours do not continue each other.
      {{0, 2, 3, 4}, lengths, 0, {0}},
      {{0, 1, 2}, lengths, 7, {}},
  };
  for (const auto& c : cases) {
    const DriveTimeline drive = DriveTimeline::Around(table, c.order, c.lengths, c.row);
    std::vector<int> rows;
    for (const DriveTimeline::Part& part : drive.Parts()) rows.push_back(part.row);
    EXPECT_EQ(rows, c.rows) << "row " << c.row;
    EXPECT_EQ(drive.IsDrive(), c.rows.size() >= 2);
  }
}

TEST(DriveTimeline, TimesFallInTheirRecording) {
  const RecordingTable table = StartingAt({0, 60, 121});
  const DriveTimeline drive = DriveTimeline::Around(table, {0, 1, 2}, {60000, 61000, 30000}, 2);
  ASSERT_EQ(drive.Parts().size(), size_t(3));
  EXPECT_EQ(drive.LengthMs(), 151000);
  EXPECT_EQ(drive.Parts()[2].startMs, 121000);
  EXPECT_EQ(drive.PartOfRow(1), 1);
  EXPECT_EQ(drive.PartOfRow(5), -1);
  const struct {
    int64_t at;
    int part;
    int64_t offset;
  } cases[] = {{0, 0, 0},      {59999, 0, 59999},  {60000, 1, 0},      {90500, 1, 30500},
               {121000, 2, 0}, {151000, 2, 30000}, {999999, 2, 30000}, {-5, 0, 0}};
  for (const auto& c : cases) {
    const DriveTimeline::Place place = drive.Locate(c.at);
    EXPECT_EQ(place.part, c.part) << c.at;
    EXPECT_EQ(place.offsetMs, c.offset) << c.at;
  }
}

TEST(DriveTimeline, ARecordingOfChapterFilesIsAPartPerChapter) {
  // The middle recording (121 s long in all) is in two chapter files.
  const RecordingTable table = StartingAt({0, 60, 181});
  const std::vector<int64_t> chapters = {61000, 60000};
  const DriveTimeline drive =
      DriveTimeline::Around(table, {0, 1, 2}, {60000, 121000, 30000}, 1, chapters);
  ASSERT_EQ(drive.Parts().size(), size_t(4));
  const struct {
    int row, chapter;
    int64_t startMs, recordingMs;
  } parts[] = {{0, 0, 0, 0}, {1, 0, 60000, 0}, {1, 1, 121000, 61000}, {2, 0, 181000, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(drive.Parts()[i].row, parts[i].row) << i;
    EXPECT_EQ(drive.Parts()[i].chapter, parts[i].chapter) << i;
    EXPECT_EQ(drive.Parts()[i].startMs, parts[i].startMs) << i;
    EXPECT_EQ(drive.Parts()[i].recordingMs, parts[i].recordingMs) << i;
  }
  EXPECT_EQ(drive.PartOfRow(1, 1), 2);
  EXPECT_EQ(drive.LengthMs(), 211000);
  // Alone (out of drive mode), the recording spans its chapters; one chapter is no time line.
  const DriveTimeline alone = DriveTimeline::OfChapters(1, 1, chapters);
  ASSERT_EQ(alone.Parts().size(), size_t(2));
  EXPECT_EQ(alone.Locate(61500).part, 1);
  EXPECT_EQ(alone.Locate(61500).offsetMs, 500);
  EXPECT_FALSE(DriveTimeline::OfChapters(1, 1, {61000}).IsDrive());
}
