// roadlog-info --telemetry and --gpx on a generated card, checked against figures worked
// out separately from the records the generator put into each file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "NmeaLogs.h"
#include "cardgen/CardGen.h"

namespace {

struct Recording {
  cardgen::RecordingOptions options;
  ReferenceTrip expected;
};

std::pair<double, double> Position(const QJsonValue& value) {
  const QStringList parts = value.toString().split(u',');
  EXPECT_EQ(parts.size(), 2) << value.toString().toStdString();
  return parts.size() == 2 ? std::pair{parts[0].toDouble(), parts[1].toDouble()}
                           : std::pair{0.0, 0.0};
}

// Points of each trkseg: latitude, longitude, time.
std::vector<std::vector<std::tuple<double, double, QDateTime>>> GpxPoints(const QByteArray& gpx) {
  std::vector<std::vector<std::tuple<double, double, QDateTime>>> segments;
  QXmlStreamReader xml(gpx);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"trkseg") segments.emplace_back();
    if (xml.name() == u"trkpt")
      segments.back().emplace_back(xml.attributes().value("lat").toDouble(),
                                   xml.attributes().value("lon").toDouble(), QDateTime());
    if (xml.name() == u"time")
      std::get<2>(segments.back().back()) =
          QDateTime::fromString(xml.readElementText(), Qt::ISODateWithMs);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return segments;
}

TEST(RoadlogInfoTelemetry, ReportsTripsAndWritesTheirTrack) {
  QTemporaryDir dir;
  const QString card = dir.filePath(QStringLiteral("card"));
  const QDateTime start(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  ASSERT_TRUE(QDir().mkpath(card + QStringLiteral("/RECORD")));

  std::vector<Recording> recordings(2);
  // A real receiver's drive in the western hemisphere, one camera, AAC.
  recordings[0].options.nmeaSentences =
      cardgen::ReadRmcSentences(QStringLiteral(ROADLOG_NMEA_DIR) + "/ntpsec-gpsd__ublox-8.log");
  recordings[0].options.driveOffsetSec = 20;
  // The simulated route in the south, two cameras, PCM, a second without fix.
  recordings[1].options.video = {{160, 96, 5}, {96, 64, 5}};
  recordings[1].options.audio = cardgen::AudioKind::kPcm;
  recordings[1].options.south = true;
  recordings[1].options.talker = "GN";
  recordings[1].options.noFixStartSec = 1;
  recordings[1].options.noFixLengthSec = 1;
  for (size_t i = 0; i < recordings.size(); ++i) {
    cardgen::RecordingOptions& options = recordings[i].options;
    options.durationSec = 3;
    options.video.front().fps = 5;
    options.start = start.addSecs(static_cast<qint64>(3 * i));
    const QString path =
        card + "/RECORD/" +
        cardgen::RecordingFileName(options.start, false, static_cast<int>(options.video.size()));
    QString error;
    ASSERT_TRUE(cardgen::WriteRecording(path, options, &error)) << error.toStdString();
    std::vector<std::string> gRecords;
    for (const cardgen::Record& record : cardgen::MakeRecords(options))
      if (record.bytes[0] == 'G') gRecords.push_back(record.bytes);
    recordings[i].expected = ReferenceTripOf(gRecords);
    ASSERT_GE(recordings[i].expected.fixes, 2);
  }
  // A recording cut off before its index was written.
  QFile broken(card + "/RECORD/240315_142536_I1.mp4");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(QByteArray(4096, '\x01'));
  broken.close();
  // A FIFO named like a recording: opening it would wait for a writer for ever.
  ASSERT_EQ(::mkfifo(QFile::encodeName(card + "/RECORD/240315_142539_I1.mp4").constData(), 0600),
            0);

  const QString gpxPath = dir.filePath(QStringLiteral("track.gpx"));
  QProcess info;
  info.start(QStringLiteral(ROADLOG_INFO_EXE), {"--json", "--gpx", gpxPath, card});
  ASSERT_TRUE(info.waitForFinished(60000));
  ASSERT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(info.readAllStandardOutput())
                              .object()
                              .value(QStringLiteral("recordings"))
                              .toArray();
  ASSERT_EQ(rows.size(), 4);

  for (size_t i = 0; i < recordings.size(); ++i) {
    SCOPED_TRACE(i);
    const QJsonObject row = rows[static_cast<int>(i)].toObject();
    const ReferenceTrip& expected = recordings[i].expected;
    EXPECT_TRUE(row.value("loadable").toBool());
    EXPECT_EQ(row.value("duration").toInt(), 3);
    EXPECT_EQ(row.value("videoStreams").toInt(),
              static_cast<int>(recordings[i].options.video.size()));
    EXPECT_EQ(row.value("audio").toString(), i == 0 ? "compressed" : "pcm");
    // Fixes are resolved to 0.0001 minute (0.2 m) and the figure rounded to metres.
    EXPECT_NEAR(row.value("distanceKm").toDouble(), expected.metres / 1000.0, 0.0015);
    EXPECT_EQ(row.value("averageSpeed").toInt(), expected.averageKmh);
    EXPECT_EQ(row.value("maximumSpeed").toInt(), expected.maximumKmh);
    const auto [firstLat, firstLon] = Position(row.value("firstPosition"));
    const auto [lastLat, lastLon] = Position(row.value("lastPosition"));
    EXPECT_NEAR(firstLat, expected.firstLatitude, 3e-6);
    EXPECT_NEAR(firstLon, expected.firstLongitude, 3e-6);
    EXPECT_NEAR(lastLat, expected.lastLatitude, 3e-6);
    EXPECT_NEAR(lastLon, expected.lastLongitude, 3e-6);
  }
  EXPECT_LT(Position(rows[0].toObject().value("firstPosition")).second, -121.0);
  EXPECT_LT(Position(rows[1].toObject().value("firstPosition")).first, 0.0);
  for (const int broken : {2, 3}) {
    const QJsonObject brokenRow = rows[broken].toObject();
    EXPECT_FALSE(brokenRow.value("loadable").toBool());
    EXPECT_EQ(brokenRow.value("distanceKm").toString(), QString());
  }

  QFile gpxFile(gpxPath);
  ASSERT_TRUE(gpxFile.open(QIODevice::ReadOnly));
  const auto segments = GpxPoints(gpxFile.readAll());
  ASSERT_EQ(segments.size(), 2u);  // the unreadable recording has no segment
  for (size_t i = 0; i < segments.size(); ++i) {
    SCOPED_TRACE(i);
    const ReferenceTrip& expected = recordings[i].expected;
    ASSERT_EQ(segments[i].size(), static_cast<size_t>(expected.fixes));
    EXPECT_NEAR(std::get<0>(segments[i].front()), expected.firstLatitude, 3e-6);
    EXPECT_NEAR(std::get<1>(segments[i].back()), expected.lastLongitude, 3e-6);
    for (size_t p = 0; p < segments[i].size(); ++p) {
      const QDateTime& time = std::get<2>(segments[i][p]);
      ASSERT_TRUE(time.isValid());
      EXPECT_EQ(time.toSecsSinceEpoch(), expected.utcSeconds[p]);
    }
  }
}

TEST(RoadlogInfoTelemetry, ReportsAnUnwritableTrackFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("card")));
  QProcess info;
  info.start(QStringLiteral(ROADLOG_INFO_EXE),
             {"--gpx", dir.filePath(QStringLiteral("missing/track.gpx")), dir.filePath("card")});
  ASSERT_TRUE(info.waitForFinished(30000));
  EXPECT_EQ(info.exitCode(), 1);
  EXPECT_TRUE(info.readAllStandardError().contains("cannot write"));
}

}  // namespace
