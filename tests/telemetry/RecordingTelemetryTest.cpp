// The telemetry pass over real recording files made by the sample-card generator and read
// by the project's parser.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <QTemporaryDir>
#include <map>

#include "cardgen/CardGen.h"
#include "playback/RecordingParser.h"
#include "playback/RecordingTelemetry.h"
#include "telemetry/GpsRecord.h"
#include "telemetry/MetadataTimeline.h"

namespace {

struct Expected {
  std::map<int, std::string> firstG, firstGps;  // first record of each second, by kind
};

Expected FirstRecordsPerSecond(const std::vector<cardgen::Record>& records, int duration) {
  Expected expected;
  for (const cardgen::Record& record : records) {
    const int second = static_cast<int>(record.timeMs / 1000);
    if (second > duration || record.bytes.empty()) continue;
    auto& table = record.bytes[0] == 'M' ? expected.firstG : expected.firstGps;
    if (record.bytes[0] == 'M' || record.bytes[0] == 'G') table.emplace(second, record.bytes);
  }
  return expected;
}

class RecordingTelemetry : public testing::Test {
 protected:
  // Writes the recording, opens it with the parser and runs the pass over the video's length
  // (the player's duration; the parser's own counts a metadata track that runs longer).
  void Read(const cardgen::RecordingOptions& options) {
    path_ = dir_.filePath(QStringLiteral("240315_142530_I1.mp4"));
    QString error;
    ASSERT_TRUE(cardgen::WriteRecording(path_, options, &error)) << error.toStdString();
    ASSERT_EQ(parser_.Load(path_), 0);
    const int64_t videoMs = options.durationSec * 1000;
    ASSERT_GE(parser_.DurationMs(), videoMs);
    timeline_.ReadTelemetry(&parser_, videoMs, {QStringLiteral("001")});
  }

  QTemporaryDir dir_;
  QString path_;
  RecordingParser parser_;
  MetadataTimeline timeline_;
};

TEST_F(RecordingTelemetry, FillsTheTablesFromTheFilesRecords) {
  cardgen::RecordingOptions options;
  options.durationSec = 3;
  options.video = {{160, 96, 5}};
  options.audio = cardgen::AudioKind::kNone;
  options.south = true;
  options.west = true;
  options.talker = "GN";
  options.timeForm = cardgen::TimeForm::kThousandths;
  options.noFixStartSec = 1;  // second 1 has status V
  options.noFixLengthSec = 1;
  // Odd records the parser hands on as they are: over-long, binary, past the video's end.
  options.extraRecords = {{2500, "G" + std::string(3000, 'x')},
                          {2600, std::string("\x00\xff\x80G$", 5)},
                          {9000, "M\0\0\0\x20\x20\x20"}};
  Read(options);
  ASSERT_EQ(timeline_.Duration(), 3);
  EXPECT_EQ(timeline_.BookmarkFlags(), (std::vector<uint8_t>{0, 1, 0}));

  const Expected expected = FirstRecordsPerSecond(cardgen::MakeRecords(options), 3);
  ASSERT_EQ(expected.firstG.size(), 3u);
  for (const auto& [second, bytes] : expected.firstG) {
    const GSensorSample& sample = timeline_.GSamples()[second];
    EXPECT_EQ(sample.second, second);
    EXPECT_EQ(sample.x, static_cast<uint8_t>(bytes[4]));
    EXPECT_EQ(sample.y, static_cast<uint8_t>(bytes[5]));
    EXPECT_EQ(sample.z, static_cast<uint8_t>(bytes[6]));
    EXPECT_EQ(timeline_.GValues()[second], std::min(sample.x + sample.y + sample.z, 32));
  }
  const std::vector<GpsFix>& fixes = timeline_.GpsFixes();
  EXPECT_TRUE(fixes[0].valid);
  EXPECT_FALSE(fixes[1].valid);
  EXPECT_TRUE(fixes[2].valid);
  for (int second : {0, 2}) {
    EXPECT_LT(fixes[second].latitude, 0.0);
    EXPECT_LT(fixes[second].longitude, 0.0);
    EXPECT_EQ(timeline_.Speeds()[second], DecodeGpsRecord(expected.firstGps.at(second)).speedKmh);
  }
  // A status V sentence is skipped, not a break: the step from second 0 to 2 counts.
  double metres = 0.0;
  static const GeographicLib::Geodesic grs80(6378137.0, 1.0 / 298.257222101);
  grs80.Inverse(fixes[0].latitude, fixes[0].longitude, fixes[2].latitude, fixes[2].longitude,
                metres);
  EXPECT_NEAR(timeline_.DistanceMetres(), metres, 1e-3);
}

TEST_F(RecordingTelemetry, ReplaysARealReceiverLog) {
  cardgen::RecordingOptions options;
  options.durationSec = 3;
  options.video = {{160, 96, 5}, {96, 64, 5}};
  options.nmeaSentences = cardgen::ReadRmcSentences(QStringLiteral(ROADLOG_NMEA_DIR) +
                                                    "/ntpsec-gpsd__humminbird-M37.log");
  ASSERT_GE(options.nmeaSentences.size(), 3u);
  Read(options);
  ASSERT_EQ(timeline_.Duration(), 3);
  double metres = 0.0;
  static const GeographicLib::Geodesic grs80(6378137.0, 1.0 / 298.257222101);
  for (int second = 0; second < 3; ++second) {
    const GpsRecord decoded = DecodeGpsRecord("G" + options.nmeaSentences[second]);
    ASSERT_TRUE(decoded.fix.valid);
    EXPECT_EQ(timeline_.GpsFixes()[second].latitude, decoded.fix.latitude);
    EXPECT_EQ(timeline_.GpsFixes()[second].longitude, decoded.fix.longitude);
    EXPECT_LT(decoded.fix.longitude, -71.0);  // Connecticut River: west
    if (second > 0) {
      double step = 0.0;
      const GpsFix& before = timeline_.GpsFixes()[second - 1];
      grs80.Inverse(before.latitude, before.longitude, decoded.fix.latitude, decoded.fix.longitude,
                    step);
      metres += step;
    }
  }
  EXPECT_NEAR(timeline_.DistanceMetres(), metres, 1e-3);
}

TEST_F(RecordingTelemetry, FileWithoutMetadataGivesEmptyTables) {
  cardgen::RecordingOptions options;
  options.durationSec = 2;
  options.video = {{160, 96, 5}};
  options.metadataTrack = false;
  Read(options);
  EXPECT_EQ(timeline_.Duration(), 2);
  EXPECT_EQ(timeline_.GValues(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(timeline_.DistanceMetres(), 0.0);
  for (const GpsFix& fix : timeline_.GpsFixes()) EXPECT_FALSE(fix.valid);
}

// The one way a recording's telemetry is opened: its own parser, the bookmark texts, the trip.
TEST_F(RecordingTelemetry, OpensAFileWithItsBookmarksAndTrip) {
  cardgen::RecordingOptions options;
  options.durationSec = 3;
  options.video = {{160, 96, 5}};
  options.audio = cardgen::AudioKind::kNone;
  options.noFixLengthSec = 0;
  Read(options);

  ::RecordingTelemetry telemetry;
  ASSERT_TRUE(telemetry.Open(path_, QStringList{QStringLiteral("002"), QStringLiteral("2x")}));
  EXPECT_EQ(telemetry.Parser()->VideoStreams().size(), 1u);
  EXPECT_EQ(telemetry.Timeline().BookmarkFlags(), (std::vector<uint8_t>{0, 0, 1}));
  EXPECT_EQ(telemetry.Timeline().GValues(), timeline_.GValues());
  EXPECT_GT(telemetry.Trip().validFixes, 0);
  EXPECT_EQ(telemetry.Trip().validFixes, SummarizeTrip(timeline_).validFixes);
  EXPECT_EQ(telemetry.Trip().distanceKm, timeline_.DistanceMetres() / 1000.0);

  // Bookmarks that could not be read: the recording has no bookmark flags while open.
  telemetry.Read(&parser_, 3000, std::nullopt);
  EXPECT_FALSE(telemetry.Timeline().HasBookmarkFlags());
  EXPECT_EQ(telemetry.Parser(), nullptr);

  EXPECT_FALSE(telemetry.Open(dir_.filePath(QStringLiteral("missing.mp4"))));
  EXPECT_FALSE(telemetry.IsLoaded());
  EXPECT_EQ(telemetry.Timeline().Duration(), -1);
}

}  // namespace
