/*
 * Exports GPS fixes as a GPX track and checks the bytes two ways: read back with Qt's XML reader,
 * and converted by the gpsbabel program. The fixture replays two receiver logs through a
 * MetadataTimeline, turns each timeline into a segment and writes both into one document. One test
 * compares that document with sentences decoded directly, the other compares gpsbabel's rows with
 * the segments' fixes. The trip summary test shares the replay helper but feeds it handwritten
 * sentences.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "FakeRecordSource.h"
#include "NmeaLogs.h"
#include "telemetry/GpsRecord.h"
#include "telemetry/GpxWriter.h"
#include "telemetry/MetadataTimeline.h"
#include "telemetry/TripSummary.h"

namespace {

struct Point {
  double latitude, longitude;
  QString time;
  double speed;
};

// Reads the points of every segment back with Qt's XML reader; fails on malformed XML.
std::vector<std::vector<Point>> ReadGpx(const QByteArray& gpx) {
  std::vector<std::vector<Point>> segments;
  QXmlStreamReader xml(gpx);
  const QString gpxNs = QStringLiteral("http://www.topografix.com/GPX/1/1");
  while (!xml.atEnd()) {
    // Only start tags matter here; text and end tags are passed over.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"gpx") {
      EXPECT_EQ(xml.namespaceUri(), gpxNs);
      EXPECT_EQ(xml.attributes().value("version"), u"1.1");
    } else if (xml.name() == u"trkseg") {
      segments.emplace_back();
    } else if (xml.name() == u"trkpt") {
      EXPECT_EQ(xml.namespaceUri(), gpxNs);
      // The empty time and the speed of -1 are placeholders. A point written without its time or
      // speed keeps them, and the comparison in the test then fails.
      segments.back().push_back({xml.attributes().value("lat").toDouble(),
                                 xml.attributes().value("lon").toDouble(), QString(), -1});
    } else if (xml.name() == u"time") {
      // Relies on time elements standing only inside a trkpt, because the value goes to the latest
      // point of the latest segment.
      segments.back().back().time = xml.readElementText();
    } else if (xml.name() == u"speed") {
      EXPECT_EQ(xml.namespaceUri(), u"http://www.garmin.com/xmlschemas/TrackPointExtension/v2");
      segments.back().back().speed = xml.readElementText().toDouble();
    }
  }
  // The loop also ends at a parse error, so only this check tells a complete document from a
  // broken one.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return segments;
}

// Puts record i at i * 1000 ms and gives a length of one second per record, so four records fill
// entries 0 to 3 of a 4 s timeline. The source dies here; the returned timeline is used without
// it.
MetadataTimeline Replay(const std::vector<std::string>& records) {
  FakeRecordSource source;
  for (size_t i = 0; i < records.size(); ++i)
    source.Add(static_cast<uint32_t>(i * 1000), records[i]);
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&source, static_cast<int64_t>(records.size()) * 1000, {});
  return timeline;
}

// Two drives of real receivers (one west, one south), replayed one sentence a second.
class GpxExport : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* log : {"ntpsec-gpsd__magellan-ec10.log", "ntpsec-gpsd__sl869.log"}) {
      // Records and segments are pushed in the same order, so one index means the same drive in
      // both members and in the GPX.
      records_.push_back(RmcRecords(log));
      MetadataTimeline timeline = Replay(records_.back());
      segments_.push_back(GpxSegmentFromTimeline(QString::fromLatin1(log), timeline));
    }
    gpx_ = WriteGpx(QStringLiteral("Card <one> & \"two\""), segments_);
  }
  std::vector<std::vector<std::string>> records_;
  std::vector<GpxSegment> segments_;
  QByteArray gpx_;
};

TEST_F(GpxExport, WritesAPointPerValidFixWithTimeAndSpeed) {
  const auto read = ReadGpx(gpx_);
  ASSERT_EQ(read.size(), 2u);
  for (size_t segment = 0; segment < read.size(); ++segment) {
    // The expected points, straight from the sentences that carry a position.
    std::vector<GpsRecord> expected;
    for (const std::string& record : records_[segment]) {
      // Decoding the raw sentence bypasses the timeline, so a fix lost or added on the way to the
      // GPX changes the count.
      GpsRecord decoded = DecodeGpsRecord(record);
      if (decoded.fix.valid) expected.push_back(decoded);
    }
    ASSERT_EQ(read[segment].size(), expected.size());
    // Keeps the loop below from passing on an almost empty log.
    ASSERT_GT(expected.size(), 5u);
    for (size_t i = 0; i < expected.size(); ++i) {
      const Point& point = read[segment][i];
      EXPECT_NEAR(point.latitude, expected[i].fix.latitude, 1e-8);
      EXPECT_NEAR(point.longitude, expected[i].fix.longitude, 1e-8);
      // The track holds metres per second: 36 km/h has to read back as 10.
      EXPECT_NEAR(point.speed, expected[i].fix.speedKmh / 3.6, 0.001);
      QDateTime time = QDateTime::fromString(point.time, Qt::ISODateWithMs);
      ASSERT_TRUE(time.isValid()) << point.time.toStdString();
      EXPECT_EQ(time.timeSpec(), Qt::UTC);
      EXPECT_EQ(time.toMSecsSinceEpoch(), expected[i].fix.utcMs);
    }
  }
  // The western drive has negative longitudes, the southern one negative latitudes.
  EXPECT_LT(read[0][0].longitude, -121.0);
  EXPECT_LT(read[1][0].latitude, -33.0);
  // Texts are escaped.
  EXPECT_TRUE(gpx_.contains("Card &lt;one&gt; &amp; \"two\"") ||
              gpx_.contains("Card &lt;one&gt; &amp; &quot;two&quot;"));
}

TEST_F(GpxExport, IsReadByACommonGpsTool) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("track.gpx"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(gpx_);
  // Closing flushes the buffered bytes, which the separate gpsbabel process has to find on disk.
  file.close();

  QProcess gpsbabel;
  // Converts the tracks to CSV on standard output, with times in UTC to match utcMs.
  gpsbabel.start(QStringLiteral("gpsbabel"),
                 {"-t", "-i", "gpx", "-f", path, "-o", "unicsv,utc=0", "-F", "-"});
  ASSERT_TRUE(gpsbabel.waitForFinished(20000)) << "gpsbabel is not installed or hangs";
  ASSERT_EQ(gpsbabel.exitCode(), 0) << gpsbabel.readAllStandardError().toStdString();
  const QStringList lines = QString::fromUtf8(gpsbabel.readAllStandardOutput())
                                .remove('\r')
                                .split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first().toStdString(), "No,Latitude,Longitude,Date,Time");
  // The CSV rows carry no segment boundary, so the fixes of all segments are joined in the order
  // they were written.
  std::vector<GpsFix> all;
  for (const GpxSegment& segment : segments_)
    all.insert(all.end(), segment.fixes.begin(), segment.fixes.end());
  ASSERT_EQ(static_cast<size_t>(lines.size() - 1), all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    // Row 0 is the header, hence the shift by one.
    const QStringList columns = lines[static_cast<int>(i) + 1].split(',');
    ASSERT_EQ(columns.size(), 5);
    EXPECT_NEAR(columns[1].toDouble(), all[i].latitude, 1e-6);
    EXPECT_NEAR(columns[2].toDouble(), all[i].longitude, 1e-6);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(all[i].utcMs, Qt::UTC);
    EXPECT_EQ(columns[3], time.toString(QStringLiteral("yyyy/MM/dd")));
    // Compares whole seconds only; anything printed after HH:mm:ss is cut off.
    EXPECT_EQ(columns[4].left(8), time.toString(QStringLiteral("HH:mm:ss")));
  }
}

// Of the four records only the middle two count: the first has status V, the last has status A but
// no coordinates. The southern latitude 3544.0321 becomes -(35 + 44.0321 / 60) = -35.733868. The
// two fixes lie 0.006 minutes apart, about 11.09 m. Speeds are cut to whole km/h before averaging:
// 10 knots gives 18 and 30 knots gives 55, so the average is 73 / 2 = 36.
TEST(TripSummary, GivesFiguresAndFirstAndLastValidPosition) {
  std::vector<std::string> records = {
      "G$GPRMC,000000,V,3544.0321,N,13939.4594,E,10.0,0,010126,,",
      "G$GPRMC,000001,A,3544.0321,S,05839.4594,W,10.0,0,010126,,",
      "G$GPRMC,000002,A,3544.0381,S,05839.4594,W,30.0,0,010126,,",
      "G$GPRMC,000003,A,,,,,0,0,010126,,",
  };
  const TripSummary summary = SummarizeTrip(Replay(records));
  EXPECT_EQ(summary.durationSeconds, 4);
  EXPECT_EQ(summary.validFixes, 2);
  EXPECT_NEAR(summary.firstFix.latitude, -35.733868333, 1e-8);
  EXPECT_NEAR(summary.lastFix.latitude, -35.733968333, 1e-8);
  EXPECT_NEAR(summary.lastFix.longitude, -58.65765667, 1e-7);
  EXPECT_NEAR(summary.distanceKm, 0.01109, 0.00002);
  EXPECT_EQ(summary.averageSpeedKmh, (18 + 55) / 2);
  EXPECT_EQ(summary.maximumSpeedKmh, 55);

  // With only the status V record there is no position at all, and both end fixes stay invalid.
  const TripSummary none = SummarizeTrip(Replay({records[0]}));
  EXPECT_EQ(none.validFixes, 0);
  EXPECT_FALSE(none.firstFix.valid);
  EXPECT_FALSE(none.lastFix.valid);
}

}  // namespace
