/*
 * Feeds scripted records to MetadataTimeline and checks what one ReadTelemetry pass leaves behind:
 * tables with an entry per second, the pixel scale, bookmark flags and the trip figures. A
 * record's millisecond time picks its second, and the first record of its kind in that second
 * wins. Further cases cover absurd durations, failing reads and oversized records. The last test
 * replays receiver logs and compares the figures with those worked out separately in NmeaLogs.cpp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "FakeRecordSource.h"
#include "NmeaLogs.h"
#include "telemetry/MetadataTimeline.h"

namespace {

// This fix and the next differ by 0.006 minutes of latitude, which is 0.0001 degrees or about
// 11.09 m.
const std::string kFixAt35 = "G$GPRMC,000000,A,3544.0321,N,13939.4594,E,10.0,0,010126,,";
const std::string kFix11MetresNorth = "G$GPRMC,000001,A,3544.0381,N,13939.4594,E,20.0,0,010126,,";

// Appends the minutes directly to the degrees 35, so they need two digits before the point:
// 44.0441 gives 3544.0441. The time field is the same in each sentence; the second a fix belongs
// to comes from the time given to the source.
std::string Fix(double latitudeMinutes, double knots, char status = 'A') {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(4);
  text << "G$GPRMC,120000," << status << ",35" << latitudeMinutes << ",N,13939.4594,E," << knots
       << ",0,010126,,";
  return text.str();
}

TEST(MetadataTimeline, KeepsTheFirstGSampleOfEachSecond) {
  FakeRecordSource source;
  for (int record = 0; record < 600; ++record) {
    const int second = record / 10;
    // y is the record's place within its second, so a stored y of 0 proves that the first of the
    // ten was kept.
    source.AddG(static_cast<uint32_t>(record * 100), second % 7, record % 10, 1);
  }
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&source, 60000, {});
  ASSERT_EQ(timeline.Duration(), 60);
  // Sixty seconds give 61 entries, 0 to 60. The last record is at 59900 ms, so entry 60 stays at
  // zero.
  ASSERT_EQ(timeline.GSamples().size(), 61u);
  for (int s = 0; s < 60; ++s) {
    const GSensorSample& sample = timeline.GSamples()[s];
    EXPECT_EQ(sample.second, s);
    EXPECT_EQ(sample.x, s % 7);
    EXPECT_EQ(sample.y, 0) << "second " << s << " took a later record";
    EXPECT_EQ(timeline.GValues()[s], s % 7 + 1);
  }
  EXPECT_EQ(timeline.GValues()[60], 0);
}

TEST(MetadataTimeline, GValueIsTheSumLoweredTo32) {
  FakeRecordSource source;
  // 20 + 10 + 5 is 35 and is lowered to 32, while the next record's 12 is kept as it is.
  source.AddG(0, 20, 10, 5);
  source.AddG(1000, 3, 4, 5);
  source.AddG(2000, 200, 0, 0);  // bytes are unsigned
  source.Add(3000, "M");         // too short: the missing bytes read as zero
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&source, 10000, {});
  EXPECT_EQ(timeline.GValues()[0], 32);
  EXPECT_EQ(timeline.GValues()[1], 12);
  EXPECT_EQ(timeline.GValues()[2], 32);
  // The limit applies to the graph value only; the sample keeps the byte as recorded.
  EXPECT_EQ(timeline.GSamples()[2].x, 200);
  EXPECT_EQ(timeline.GValues()[3], 0);
  EXPECT_EQ(timeline.GSamples()[3].second, 3);
}

TEST(MetadataTimeline, FillsEntriesZeroToNAndIgnoresLaterRecords) {
  FakeRecordSource source;
  source.AddG(0, 1, 0, 0);
  source.AddG(5400, 2, 0, 0);  // final partial second: entry N
  source.AddG(6000, 3, 0, 0);  // beyond the video
  // The largest time 32 bits can hold, second 4294967, has to be dropped like any other past the
  // end.
  source.AddG(4294967295u, 4, 0, 0);
  source.Add(2000, std::string("X\x05\x05\x05\x05\x05\x05", 7));  // unknown kind
  source.Add(1000, kFixAt35);
  source.Add(7000, kFix11MetresNorth);
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&source, 5500, {});
  ASSERT_EQ(timeline.Duration(), 5);
  EXPECT_EQ(timeline.GValues(), (std::vector<int>{1, 0, 0, 0, 0, 2}));
  EXPECT_TRUE(timeline.GpsFixes()[1].valid);
  EXPECT_EQ(timeline.Speeds()[1], 18);
  // The second fix lies past the end, and a single fix makes no step.
  EXPECT_EQ(timeline.DistanceMetres(), 0.0);
  for (const auto& table : {timeline.Speeds(), timeline.GValues(), timeline.TimelineX()})
    EXPECT_EQ(table.size(), 6u);
}

TEST(MetadataTimeline, BuildsTheTimelineScale) {
  struct {
    int64_t durationMs;
    // Whole seconds give one step each, so 7999 ms gives 7. Anything below one second, negative
    // included, gives a duration of 0 and a scale of 100 percent steps.
    int steps;
  } cases[] = {{60000, 60}, {7999, 7}, {1000, 1}, {3600500, 3600}, {999, 100}, {0, 100}, {-1, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.durationMs);
    MetadataTimeline timeline;
    timeline.ReadTelemetry(nullptr, c.durationMs, {});
    EXPECT_EQ(timeline.Duration(), c.steps == 100 ? 0 : c.steps);
    // Worked out in float because the comparisons below are exact.
    const float pixelsPerSecond = 720.0f / static_cast<float>(c.steps);
    EXPECT_EQ(timeline.PixelsPerSecond(), pixelsPerSecond);
    ASSERT_EQ(timeline.TimelineX().size(), static_cast<size_t>(c.steps) + 1);
    // Flags belong to the steps themselves, so there is one fewer than there are positions, which
    // include the right edge.
    EXPECT_EQ(timeline.BookmarkFlags().size(), static_cast<size_t>(c.steps));
    for (int i = 0; i < c.steps; ++i) {
      ASSERT_EQ(timeline.TimelineX()[i], static_cast<int>(static_cast<float>(i) * pixelsPerSecond));
    }
    // Checked apart from the loop: the right edge has to be 720 exactly, whatever rounding the
    // float scale brings.
    EXPECT_EQ(timeline.TimelineX()[c.steps], 720);
    EXPECT_TRUE(timeline.HasBookmarkFlags());
  }
  MetadataTimeline damaged;  // a file claiming a duration of centuries
  // The length is cut to a fixed maximum, which also bounds the size of the tables.
  damaged.ReadTelemetry(nullptr, INT64_MAX, {});
  EXPECT_EQ(damaged.Duration(), MetadataTimeline::kMaxDurationSeconds);
  EXPECT_EQ(damaged.GValues().size(), MetadataTimeline::kMaxDurationSeconds + 1u);

  MetadataTimeline seven;
  seven.ReadTelemetry(nullptr, 7000, {});
  // One step is 102.857 pixels and each position is cut to a whole pixel: 2 * 102.857 gives 205.
  EXPECT_EQ(seven.TimelineX(), (std::vector<int>{0, 102, 205, 308, 411, 514, 617, 720}));
}

TEST(MetadataTimeline, FlagsTheBookmarkRows) {
  MetadataTimeline timeline;
  // A 60 s recording has rows 0 to 59, so "060" and "-1" fall outside. Texts that are not wholly a
  // number, "12abc" among them, set nothing, and "7" names the same row as "007".
  timeline.ReadTelemetry(nullptr, 60000,
                         {"007", "000", "059", "060", "-1", "abc", "", "7", "12abc"});
  std::vector<int> flagged;
  for (size_t i = 0; i < timeline.BookmarkFlags().size(); ++i)
    if (timeline.BookmarkFlags()[i]) flagged.push_back(static_cast<int>(i));
  EXPECT_EQ(flagged, (std::vector<int>{0, 7, 59}));

  EXPECT_TRUE(timeline.SetBookmarkFlag(30, true));
  // A false result means no flag was stored: here the row is past the end, below the flags have
  // been discarded.
  EXPECT_FALSE(timeline.SetBookmarkFlag(60, true));
  EXPECT_EQ(timeline.BookmarkFlags()[30], 1);
  timeline.DiscardBookmarkFlags();
  EXPECT_FALSE(timeline.HasBookmarkFlags());
  EXPECT_FALSE(timeline.SetBookmarkFlag(30, false));

  MetadataTimeline shortOne;
  // 400 ms uses the percent scale, so the rows run from 0 to 99.
  shortOne.ReadTelemetry(nullptr, 400, {"005", "099", "100"});
  EXPECT_EQ(shortOne.BookmarkFlags()[5], 1);
  EXPECT_EQ(shortOne.BookmarkFlags()[99], 1);
}

TEST(MetadataTimeline, AddsDistanceBetweenConsecutiveFixes) {
  FakeRecordSource source;
  source.Add(0, kFixAt35);
  source.Add(500, Fix(44.0999, 99));                      // a later record of second 0: ignored
  source.Add(1000, kFix11MetresNorth);                    // +11 m
  source.Add(2000, Fix(44.0441, 5, 'V'));                 // not valid: no effect, chain kept
  source.Add(3000, Fix(44.0441, 30));                     // +11 m from second 1
  source.Add(4000, "G$GPRMC,120000,A,,,,,0,0,010126,,");  // no position: breaks the chain
  source.Add(5000, Fix(44.0501, 0));                      // no step counted into it
  source.Add(6000, Fix(44.0561, 40));                     // +11 m
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&source, 10000, {});
  EXPECT_NEAR(timeline.DistanceMetres(), 3 * 11.09, 0.03);
  EXPECT_EQ(timeline.Speeds(), (std::vector<int>{18, 37, 0, 55, 0, 0, 74, 0, 0, 0, 0}));
  // Only speeds above zero are averaged: 184 / 4 = 46. The valid fix at 0 knots in second 5 does
  // not lower it.
  EXPECT_EQ(timeline.AverageSpeed(), (18 + 37 + 55 + 74) / 4);
  EXPECT_EQ(timeline.MaximumSpeed(), 74);
  EXPECT_FALSE(timeline.GpsFixes()[2].valid);
  EXPECT_FALSE(timeline.GpsFixes()[4].valid);
  EXPECT_TRUE(timeline.GpsFixes()[5].valid);
}

TEST(MetadataTimeline, BoundsFailingReadsAndOversizedRecords) {
  FakeRecordSource retried;
  // One failure short of the limit: the pass has to go on and still deliver the records that
  // follow.
  for (int i = 0; i < MetadataTimeline::kMaxFailedReads - 1; ++i) retried.AddFailure(-5);
  retried.AddG(1000, 1, 2, 3);
  retried.AddFailure(1);
  retried.AddG(2000, 1, 1, 1);
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&retried, 3000, {});
  EXPECT_EQ(timeline.GValues(), (std::vector<int>{0, 6, 3, 0}));

  FakeRecordSource broken;
  broken.AddG(0, 1, 1, 1);
  broken.endResult = -2147467259;  // fails forever, never says the records ended
  // The same timeline is read into again, and the new pass replaces the tables of the previous
  // one.
  timeline.ReadTelemetry(&broken, 3000, {});
  // One good read, then exactly the permitted number of failures before the pass gives up. What
  // was read before is kept.
  EXPECT_EQ(broken.calls, 1 + MetadataTimeline::kMaxFailedReads);
  EXPECT_EQ(timeline.GValues()[0], 3);

  FakeRecordSource oversized;
  oversized.Add(0, std::string(1024, 'G'));
  // The source claims more bytes than the 1024 byte buffer holds. The record after it must still
  // arrive.
  oversized.entries.back().reportedCount = 5000;
  oversized.AddG(1000, 1, 1, 1);
  timeline.ReadTelemetry(&oversized, 3000, {});
  EXPECT_EQ(timeline.GValues()[1], 3);
  for (uint32_t capacity : oversized.capacities) EXPECT_EQ(capacity, 1024u);

  timeline.Reset();
  // -1 marks a timeline with nothing loaded, unlike 0 for a recording shorter than a second.
  EXPECT_EQ(timeline.Duration(), -1);
  EXPECT_EQ(timeline.AverageSpeed(), 0);
  EXPECT_FALSE(timeline.HasBookmarkFlags());
}

// A receiver's log replayed as a recording, one RMC sentence a second: the trip figures
// match a separate reading of the same sentences measured with GeographicLib.
TEST(MetadataTimeline, ReplaysARealDrive) {
  for (const char* log : {"ntpsec-gpsd__haicom-305N.log", "ntpsec-gpsd__quectel-l76k-nmea.log",
                          "ntpsec-gpsd__bt451.log", "ntpsec-gpsd__sl869.log"}) {
    SCOPED_TRACE(log);
    const std::vector<std::string> records = RmcRecords(log);
    FakeRecordSource source;
    for (size_t i = 0; i < records.size(); ++i)
      source.Add(static_cast<uint32_t>(i * 1000 + 20), records[i]);

    const ReferenceTrip expected = ReferenceTripOf(records);

    MetadataTimeline timeline;
    timeline.ReadTelemetry(&source, static_cast<int64_t>(records.size()) * 1000, {});
    // Makes sure the log has movement, since two distances of zero would agree without proving
    // anything.
    EXPECT_GT(expected.metres, 0.0);
    // Minutes are kept to a ten-thousandth (0.2 m) per fix: allow that much per step.
    EXPECT_NEAR(timeline.DistanceMetres(), expected.metres,
                0.2 * static_cast<double>(records.size()));
    EXPECT_EQ(timeline.MaximumSpeed(), expected.maximumKmh);
    EXPECT_EQ(timeline.AverageSpeed(), expected.averageKmh);
  }
}

}  // namespace
