// GPMF (action cameras' `gpmd` tracks) read from a real recording and compared with ExifTool.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "ExifToolPoints.h"
#include "playback/formats/GpmfPayload.h"
#include "playback/formats/TelemetryFormat.h"

namespace {

// The build defines ROADLOG_TESTDATA_DIR as a string literal, which the compiler joins with the
// rest of the path.
const QString kKarma = QStringLiteral(ROADLOG_TESTDATA_DIR "/gopro/karma.mp4");

// Uses up the reader and drops items of other kinds, so a test that wants a second kind has to
// open the file again.
std::vector<TelemetryItem> AllItems(TelemetryReader& reader, TelemetryItem::Kind kind) {
  std::vector<TelemetryItem> items;
  TelemetryItem item;
  while (reader.Next(&item))
    if (item.kind == kind) items.push_back(item);
  return items;
}

// Every fix against ExifTool's point of the same order: same count, positions within 1e-6
// degrees, speed within 0.01 m/s, UTC within 2 ms wherever ExifTool dates the point.
void ExpectSameAsExifTool(const QString& path, const std::vector<TelemetryItem>& fixes) {
  const auto reference = ExifToolPoints(path);
  // A failed ASSERT leaves only this function; the calling test goes on with its next statement.
  ASSERT_TRUE(reference.has_value());
  ASSERT_EQ(fixes.size(), reference->size());
  for (size_t i = 0; i < fixes.size(); ++i) {
    SCOPED_TRACE(i);
    const GpsFix& ours = fixes[i].gps.fix;
    const ExifToolPoint& theirs = (*reference)[i];
    ASSERT_TRUE(ours.valid);
    EXPECT_NEAR(ours.latitude, theirs.latitude, 1e-6);
    EXPECT_NEAR(ours.longitude, theirs.longitude, 1e-6);
    if (theirs.speedMs) {
      EXPECT_NEAR(ours.speedKmh / 3.6, *theirs.speedMs, 0.01);
    }
    if (theirs.altitude) {
      // A missing altitude becomes a value far out of range, so it shows as a failed comparison
      // and an empty optional is never read.
      EXPECT_NEAR(ours.altitudeM.value_or(-1e9), *theirs.altitude, 0.001);
    }
    if (theirs.utcMs) {
      EXPECT_NEAR(static_cast<double>(ours.utcMs), *theirs.utcMs, 2.0);
    }
    // Only a lower limit, since the sample time is that of the whole payload and the fixes within
    // it may come later. One millisecond is allowed for rounding.
    EXPECT_GE(fixes[i].timeMs, std::llround(theirs.sampleTime * 1000.0) - 1);
  }
}

TEST(Gpmf, RealRecordingReadsAsExifToolReadsIt) {
  if (!HaveExifTool()) GTEST_SKIP() << "exiftool is not installed";
  std::unique_ptr<TelemetryReader> reader = OpenTelemetryReader(kKarma, nullptr);
  ASSERT_TRUE(reader);
  EXPECT_STREQ(reader->FormatName(), "gpmf");
  const std::vector<TelemetryItem> fixes = AllItems(*reader, TelemetryItem::Kind::kGps);
  ASSERT_GT(fixes.size(), 40u);
  ExpectSameAsExifTool(kKarma, fixes);
  // Strictly later each time, so two fixes of one payload may not share a time either.
  for (size_t i = 1; i < fixes.size(); ++i) EXPECT_GT(fixes[i].timeMs, fixes[i - 1].timeMs);
}

TEST(Gpmf, AccelerationsComeOnTheGraphsScale) {
  std::unique_ptr<TelemetryReader> reader = OpenTelemetryReader(kKarma, nullptr);
  ASSERT_TRUE(reader);
  const auto samples = AllItems(*reader, TelemetryItem::Kind::kGSensor);
  ASSERT_GT(samples.size(), 1000u);  // about 200 a second for 12 s
  // A drone hovering and flying: gravity taken away, tenths of g stay small on average.
  double sum = 0;
  for (const TelemetryItem& s : samples) {
    for (int v : {s.gSensor.x, s.gSensor.y, s.gSensor.z}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 255);
      sum += v;
    }
  }
  // The sum covers three axes but is divided by the number of samples, so the limit applies to x +
  // y + z: a sample of 2, 3 and 4 counts as 9.
  EXPECT_LT(sum / samples.size(), 10.0);
}

TEST(Gpmf, RawPayloadsOfOtherModelsGiveTheirGps5Fixes) {
  // These files hold a bare payload with no video file around it, so they go straight to the
  // parser and need no reader.
  for (const char* name : {"hero5.raw", "hero6.raw"}) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(ROADLOG_TESTDATA_DIR "/gopro/") + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The view does not own its data, so bytes has to stay alive and unchanged while the parser
    // runs.
    const GpmfPayload payload = ParseGpmfPayload(std::string_view(bytes.constData(), bytes.size()));
    ASSERT_TRUE(payload.wellFormed);
    ASSERT_FALSE(payload.fixes.empty());
    EXPECT_FALSE(payload.accelerations.empty());
    for (const GpmfFix& fix : payload.fixes) {
      EXPECT_TRUE(fix.baseUtcMs.has_value());
      EXPECT_LE(std::abs(fix.latitude), 90.0);
      EXPECT_LT(fix.fraction, 1.0);
    }
  }
}

}  // namespace
