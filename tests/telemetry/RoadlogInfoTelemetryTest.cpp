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

// Pairs what the generator is told to write with the figures the tool should report for it.
struct Recording {
  cardgen::RecordingOptions options;
  ReferenceTrip expected;
};

// Splits a "latitude,longitude" text. Any other shape fails the test and gives 0,0, so callers can
// go on without indexing missing parts.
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
    // The time is a child element read later, so the point starts with an invalid QDateTime. A
    // point without a time keeps it and is caught by the isValid check in the test.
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

// Builds a card with two good recordings, a damaged one and a FIFO, runs the program once and
// checks both of its outputs. The JSON must list all four files, while the GPX holds segments only
// for the two that can be read.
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
    // Each recording lasts 3 s, so the two start at 14:25:30 and 14:25:33. The damaged file and
    // the FIFO are named for :36 and :39, which makes time order the same as the row order used
    // below.
    options.start = start.addSecs(static_cast<qint64>(3 * i));
    const QString path =
        card + "/RECORD/" +
        cardgen::RecordingFileName(options.start, false, static_cast<int>(options.video.size()));
    QString error;
    ASSERT_TRUE(cardgen::WriteRecording(path, options, &error)) << error.toStdString();
    std::vector<std::string> gRecords;
    // The options that wrote the file produce its records again. Only the GPS records go into the
    // reference figures; the G-sensor ones are left out.
    for (const cardgen::Record& record : cardgen::MakeRecords(options))
      if (record.bytes[0] == 'G') gRecords.push_back(record.bytes);
    recordings[i].expected = ReferenceTripOf(gRecords);
    // A distance needs at least two fixes; with fewer, the comparison below would be zero against
    // zero.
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
  // The time limit turns a program stuck on opening the FIFO into a failed test.
  ASSERT_TRUE(info.waitForFinished(60000));
  // Files that cannot be read do not make the run fail; they only show as rows that are not
  // loadable.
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
    // One ten-thousandth of a minute is about 1.7e-6 degrees, so the tolerance of 3e-6 covers one
    // such step and little more.
    EXPECT_NEAR(firstLat, expected.firstLatitude, 3e-6);
    EXPECT_NEAR(firstLon, expected.firstLongitude, 3e-6);
    EXPECT_NEAR(lastLat, expected.lastLatitude, 3e-6);
    EXPECT_NEAR(lastLon, expected.lastLongitude, 3e-6);
  }
  // The signs show that the hemisphere letters survive: the first drive is in the west, the second
  // in the south.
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
    // A second without a fix gives no point: the southern recording has status V in second 1 and
    // so two points for its 3 s.
    ASSERT_EQ(segments[i].size(), static_cast<size_t>(expected.fixes));
    EXPECT_NEAR(std::get<0>(segments[i].front()), expected.firstLatitude, 3e-6);
    EXPECT_NEAR(std::get<1>(segments[i].back()), expected.lastLongitude, 3e-6);
    for (size_t p = 0; p < segments[i].size(); ++p) {
      const QDateTime& time = std::get<2>(segments[i][p]);
      ASSERT_TRUE(time.isValid());
      // The reference adds one time for each counted fix, so index p means the same fix on both
      // sides.
      EXPECT_EQ(time.toSecsSinceEpoch(), expected.utcSeconds[p]);
    }
  }
}

// The directory "missing" is never created, so the track file cannot be opened. The program has to
// say so on standard error and exit with 1, even though the card itself is empty.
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

namespace {

// Runs the program with its settings directory moved to configHome, so the settings of the user
// running the tests have no influence. Failures are reported with EXPECT because ASSERT cannot be
// used in a function that returns a value; the output is returned either way.
QByteArray RunInfo(const QStringList& arguments, const QString& configHome) {
  QProcess process;
  // Starts from a copy of the current environment, since setting one on the process replaces it
  // entirely and would lose entries such as PATH.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(ROADLOG_INFO_EXE), arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

TEST(RoadlogInfoEvents, ListsDrivesWithTheirEventsInTheSettingsThresholds) {
  QTemporaryDir dir;
  const QString card = dir.filePath(QStringLiteral("card"));
  // Two recordings of one drive with a collision in the second, a gap, then a drive of one.
  cardgen::RecordingOptions options;
  options.video = {{64, 48, 2}};
  options.audio = cardgen::AudioKind::kNone;
  options.durationSec = 20;
  const QDateTime start(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  // Each entry is a start in seconds and the jolts to add. The first two files cover 0 to 40 s
  // without a break; the third starts at 300 s, after 260 s of nothing, and so forms a second
  // drive.
  const std::pair<int, std::vector<cardgen::GBump>> files[] = {
      {0, {}}, {20, {{5000, 300, 22, 8, 5}}}, {300, {}}};
  for (const auto& [offset, bumps] : files) {
    options.start = start.addSecs(offset);
    // The offset equals the start, so the simulated traffic runs on from one file to the next
    // instead of starting over in each.
    options.driveOffsetSec = offset;
    options.bumps = bumps;
    ASSERT_TRUE(QDir().mkpath(card));
    ASSERT_TRUE(cardgen::WriteRecording(
        card + u'/' + cardgen::RecordingFileName(options.start, false, 1), options));
  }

  // Nothing exists at this path yet, so the first run works with the default thresholds.
  const QString config = dir.filePath(QStringLiteral("config"));
  const QJsonObject json =
      QJsonDocument::fromJson(RunInfo({"--events", "--json", "--units", "mi", card}, config))
          .object();
  // JSON stays metric even though miles were asked for; the unit option shows only in the text
  // output further down.
  EXPECT_EQ(json["units"].toString(), QStringLiteral("metric"));
  const QJsonArray drives = json["drives"].toArray();
  ASSERT_EQ(drives.size(), 2);
  EXPECT_EQ(drives[0]["recordings"].toArray().size(), 2);
  // Two files of 20 s each, measured as one drive.
  EXPECT_NEAR(drives[0]["lengthSeconds"].toDouble(), 40, 0.5);
  EXPECT_EQ(drives[0]["start"].toString(), QStringLiteral("2024-03-15 14:25:30"));
  // The simulated traffic brakes hard at 37 s of every minute of the drive: in the second
  // file (17 s in); the collision 5 s into it.
  const QJsonArray events = drives[0]["events"].toArray();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0]["kind"].toString(), QStringLiteral("impact"));
  // The start at 14:25:30, plus 20 s for the first file and 5 s into the second. The braking at 37
  // s of the drive comes later, so it is second in the list.
  EXPECT_EQ(events[0]["time"].toString(), QStringLiteral("14:25:55"));
  EXPECT_EQ(events[1]["kind"].toString(), QStringLiteral("hard-braking"));
  // The lone file covers seconds 300 to 320 of the drive, which is 0 to 20 within a minute and
  // never reaches the braking at 37.
  EXPECT_TRUE(drives[1]["events"].toArray().isEmpty());
  const double km = drives[0]["distanceKm"].toDouble();
  // Also keeps the comparison in miles at the end from being made on a zero distance.
  EXPECT_GT(km, 0.1);

  // Text in miles; thresholds from the viewer's settings, here too high for any jolt.
  ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/roadlog")));
  QFile ini(config + QStringLiteral("/roadlog/roadlog.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[DRIVES]\nIMPACT_G=5\nSPEED_CHANGE_G=3\nTURN_G=3\n");
  // The program runs as a separate process, so the settings have to be flushed to disk before it
  // starts.
  ini.close();
  const QStringList lines = QString::fromUtf8(RunInfo({"--events", "--units", "mi", card}, config))
                                .split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();  // two drives, no events
  const QStringList first = lines[0].split(u'\t');
  // A drive is one line of tab-separated columns; the fifth holds its number of recordings and the
  // sixth its distance.
  ASSERT_EQ(first.size(), 6);
  EXPECT_EQ(first[0], QStringLiteral("drive"));
  EXPECT_EQ(first[4], QStringLiteral("2"));
  // The expected text is derived from the distance of the JSON run, so both outputs must agree:
  // 0.5 km would read "0.31 mi".
  EXPECT_EQ(first[5], QStringLiteral("%1 mi").arg(km / 1.609344, 0, 'f', 2));
}

}  // namespace
