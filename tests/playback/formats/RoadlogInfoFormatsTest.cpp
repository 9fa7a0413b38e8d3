// roadlog-info --telemetry --json --gpx on a card holding the real GPMF sample and a
// generated recording of each other layout: the GPX points are ExifTool's points.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>

#include "ExifToolPoints.h"
#include "cardgen/CardGen.h"

namespace {

struct GpxPoint {
  double latitude = 0, longitude = 0;
  int64_t utcMs = 0;
  // Stays at -1 when the point has no speed element, so a missing speed cannot pass for standing
  // still.
  double speedMs = -1;
};

// Returns one list per trkseg, in document order. It relies on the nesting: a trkpt goes to the
// latest segment and a time or speed to the latest point, so a time element ahead of the first
// point would have nowhere to go.
std::vector<std::vector<GpxPoint>> GpxSegments(const QByteArray& gpx) {
  std::vector<std::vector<GpxPoint>> segments;
  QXmlStreamReader xml(gpx);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"trkseg") segments.emplace_back();
    if (xml.name() == u"trkpt")
      segments.back().push_back(
          {xml.attributes().value("lat").toDouble(), xml.attributes().value("lon").toDouble()});
    if (xml.name() == u"time")
      segments.back().back().utcMs =
          QDateTime::fromString(xml.readElementText(), Qt::ISODateWithMs).toMSecsSinceEpoch();
    if (xml.name() == u"speed") segments.back().back().speedMs = xml.readElementText().toDouble();
  }
  // The loop also ends when the XML is broken, so this is what tells a complete document from one
  // that was cut off.
  EXPECT_FALSE(xml.hasError());
  return segments;
}

TEST(RoadlogInfoFormats, TrackPointsAreExifToolsPoints) {
  if (!HaveExifTool()) GTEST_SKIP() << "exiftool is not installed";
  QTemporaryDir dir;
  const QString card = dir.filePath(QStringLiteral("card"));
  ASSERT_TRUE(QDir().mkpath(card));
  // Named as our recordings are, so the card's scan lists them; one a minute apart.
  std::vector<QString> files;
  // The order of this list matters: rows, formats and GPX segments are all matched to it by index.
  // The date in this name precedes those of the generated files, so sorting by name or by time
  // keeps it first.
  files.push_back(card + QStringLiteral("/170417_192757_I1.mp4"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ROADLOG_TESTDATA_DIR "/gopro/karma.mp4"), files[0]));
  int minute = 0;
  for (const auto layout :
       {cardgen::TelemetryLayout::kGpmf, cardgen::TelemetryLayout::kCamm,
        cardgen::TelemetryLayout::kFreeGps, cardgen::TelemetryLayout::kNmeaBox}) {
    cardgen::RecordingOptions options;
    options.durationSec = 6;
    options.video = {{96, 64, 2}};
    options.audio = cardgen::AudioKind::kNone;
    options.layout = layout;
    options.start = QDateTime(QDate(2024, 3, 15), QTime(14, 25 + minute, 0), Qt::UTC);
    // Has to agree with the start time set above. With minute at 0 the name holds 142500 for
    // 14:25:00, and with minute at 1 it holds 142600; the increment takes effect only for the next
    // file.
    files.push_back(card + QStringLiteral("/240315_14%1_I1.mp4").arg(2500 + 100 * minute++));
    ASSERT_TRUE(cardgen::WriteRecording(files.back(), options));
  }

  const QString gpxPath = dir.filePath(QStringLiteral("track.gpx"));
  QProcess info;
  info.start(QStringLiteral(ROADLOG_INFO_EXE),
             {QStringLiteral("--json"), QStringLiteral("--telemetry"), QStringLiteral("--gpx"),
              gpxPath, card});
  ASSERT_TRUE(info.waitForFinished(60000));
  ASSERT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
  const QJsonArray rows =
      QJsonDocument::fromJson(info.readAllStandardOutput()).object().value("recordings").toArray();
  // Also protects the loop below, which uses the row number as an index into formats.
  ASSERT_EQ(rows.size(), static_cast<int>(files.size()));
  const QStringList formats{"gpmf", "gpmf", "camm", "freegps", "nmea-box"};
  for (int i = 0; i < rows.size(); ++i) {
    const QJsonObject row = rows[i].toObject();
    EXPECT_EQ(row.value("telemetryFormat").toString(), formats[i]);
    EXPECT_GT(row.value("distanceKm").toDouble(), 0.0);
    EXPECT_TRUE(row.value("telemetryNote").toString().isEmpty());
  }

  QFile gpx(gpxPath);
  ASSERT_TRUE(gpx.open(QIODevice::ReadOnly));
  const auto segments = GpxSegments(gpx.readAll());
  // Each recording must have a segment of its own, since segment f is compared with file f.
  ASSERT_EQ(segments.size(), files.size());
  for (size_t f = 0; f < files.size(); ++f) {
    SCOPED_TRACE(formats[static_cast<int>(f)].toStdString());
    const auto reference = ExifToolPoints(files[f]);
    ASSERT_TRUE(reference.has_value());
    ASSERT_FALSE(segments[f].empty());
    // One point a second: each is the ExifTool point of the same UTC time.
    for (const GpxPoint& point : segments[f]) {
      // Points are matched by time because ExifTool may list several a second. Undated points
      // cannot match, and the latitude check leaves out records without a fix, which it lists at
      // 0, 0.
      const auto same =
          std::find_if(reference->begin(), reference->end(), [&](const ExifToolPoint& p) {
            return p.utcMs && std::abs(*p.utcMs - point.utcMs) <= 2 && p.latitude != 0;
          });
      ASSERT_NE(same, reference->end()) << point.utcMs;
      EXPECT_NEAR(point.latitude, same->latitude, 1e-6);
      EXPECT_NEAR(point.longitude, same->longitude, 1e-6);
      // The first three files, two GPMF and one CAMM, have reference speeds in m/s. For the other
      // two the reference is in km/h, so 36 there has to match 10 in the GPX.
      if (same->speedMs && f < 3) EXPECT_NEAR(point.speedMs, *same->speedMs, 0.01);
      if (same->speedMs && f >= 3) EXPECT_NEAR(point.speedMs, *same->speedMs / 3.6, 0.01);
    }
  }
}

}  // namespace
