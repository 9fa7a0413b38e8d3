// Recordings the card generator writes in other cameras' layouts, read through the chooser
// and compared with the drive the generator meant (and, for GPMF, with ExifTool), and the
// sidecar files a user's card may hold in any state.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ExifToolPoints.h"
#include "cardgen/CardGen.h"
#include "playback/RecordingTelemetry.h"
#include "playback/formats/NmeaText.h"
#include "playback/formats/TelemetryFormat.h"

namespace {

// Drains the reader to its end and keeps the GPS items, dropping the other kinds. Items whose fix
// is not valid stay in the list, so a test that wants positions only filters them out itself.
std::vector<TelemetryItem> Fixes(TelemetryReader& reader) {
  std::vector<TelemetryItem> fixes;
  TelemetryItem item;
  while (reader.Next(&item))
    if (item.kind == TelemetryItem::Kind::kGps) fixes.push_back(item);
  return fixes;
}

// googletest builds a new fixture for each test, so the folder and the options start fresh there.
// Within one test options_ carries over between calls of Write, and MakeDrive(options_) describes
// the recording on disk only when it is called after Write.
class GeneratedFormats : public testing::Test {
 protected:
  // Every call writes to the same path and so replaces the recording before it. A failure is
  // reported with EXPECT, since ASSERT cannot be used in a function that returns a value; the
  // calling test therefore runs on. Options not set here, such as metadataTrack, keep what the
  // test gave them beforehand.
  QString Write(cardgen::TelemetryLayout layout, int seconds = 8) {
    options_.durationSec = seconds;
    options_.video = {{96, 64, 2}};
    options_.audio = cardgen::AudioKind::kNone;
    // Of 8 seconds, 6 keep a fix. In the recordings of 3 and 4 seconds that some tests ask for,
    // the tunnel would begin after the end, so every second has a position.
    options_.noFixStartSec = 5;  // seconds 5 and 6 in a tunnel
    options_.noFixLengthSec = 2;
    options_.layout = layout;
    // The sidecar tests give their files this same base name, which is what ties them to the
    // video.
    const QString path = dir_.filePath(QStringLiteral("240315_142530_I1.mp4"));
    QString error;
    EXPECT_TRUE(cardgen::WriteRecording(path, options_, &error)) << error.toStdString();
    return path;
  }

  QTemporaryDir dir_;
  cardgen::RecordingOptions options_;
};

TEST_F(GeneratedFormats, GpmfTrackReadsAsExifToolReadsIt) {
  const QString path = Write(cardgen::TelemetryLayout::kGpmf);
  const auto reader = OpenTelemetryReader(path, nullptr);
  ASSERT_TRUE(reader);
  EXPECT_STREQ(reader->FormatName(), "gpmf");
  const std::vector<TelemetryItem> fixes = Fixes(*reader);
  // Stops the test on a wrong count, because the checks below index into the list.
  ASSERT_EQ(fixes.size(), 6u * 5u);  // 6 seconds with a fix, 5 samples each
  const std::vector<cardgen::DriveSecond> drive = cardgen::MakeDrive(options_);
  EXPECT_NEAR(fixes[0].gps.fix.latitude, drive[0].latitude, 1e-7);
  EXPECT_NEAR(fixes[0].gps.fix.speedKmh, drive[0].speedKmh, 0.01);
  // Five samples a second are 200 ms apart, so sample 5 falls at 5 * 200 = 1000 ms and sample 6 at
  // 1200 ms.
  EXPECT_EQ(fixes[5].timeMs, 1000);
  EXPECT_EQ(fixes[6].timeMs, 1200);

  // The skip comes after the checks against the generated drive, so those still run on a machine
  // without ExifTool.
  if (!HaveExifTool()) GTEST_SKIP() << "exiftool is not installed";
  const auto reference = ExifToolPoints(path);
  ASSERT_TRUE(reference.has_value());
  ASSERT_EQ(reference->size(), fixes.size());
  for (size_t i = 0; i < fixes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(fixes[i].gps.fix.latitude, (*reference)[i].latitude, 1e-6);
    EXPECT_NEAR(fixes[i].gps.fix.longitude, (*reference)[i].longitude, 1e-6);
    // Our speed is in km/h and the reference here in m/s: 36 km/h becomes 10. A point without a
    // speed counts as -1, which no real speed comes within 0.01 of, so a missing value fails
    // instead of passing unnoticed.
    EXPECT_NEAR(fixes[i].gps.fix.speedKmh / 3.6, (*reference)[i].speedMs.value_or(-1), 0.01);
    EXPECT_NEAR(*fixes[i].gps.fix.altitudeM, (*reference)[i].altitude.value_or(-1), 0.001);
    // A point has a time only when a GPSDateTime came just before it, so the points without one
    // are left out of this comparison.
    if ((*reference)[i].utcMs) {
      EXPECT_EQ(fixes[i].gps.fix.utcMs, *(*reference)[i].utcMs);
    }
  }
}

// Formats whose positions ExifTool reads too: every valid fix against ExifTool's point of
// the same order (positions within 1e-6 degrees, speed within 0.01 m/s, same UTC time).
TEST_F(GeneratedFormats, FreeGpsAndNmeaBoxesReadAsExifToolReadsThem) {
  if (!HaveExifTool()) GTEST_SKIP() << "exiftool is not installed";
  // (ExifTool shows the sentences of a timed-text track as text only: that layout is checked
  // against the generated drive below.)
  for (const auto layout :
       {cardgen::TelemetryLayout::kFreeGps, cardgen::TelemetryLayout::kNmeaBox}) {
    const QString path = Write(layout);
    const auto reader = OpenTelemetryReader(path, nullptr);
    ASSERT_TRUE(reader);
    SCOPED_TRACE(reader->FormatName());
    std::vector<TelemetryItem> fixes = Fixes(*reader);
    // The reference is expected to list valid positions only, so the records of the tunnel must go
    // before the two lists can be paired by index.
    std::erase_if(fixes, [](const TelemetryItem& item) { return !item.gps.fix.valid; });
    ASSERT_EQ(fixes.size(), 6u);  // 8 seconds, 2 in the tunnel
    const auto reference = ExifToolPoints(path);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(reference->size(), fixes.size());
    for (size_t i = 0; i < fixes.size(); ++i) {
      SCOPED_TRACE(i);
      // For these layouts speedMs holds km/h in spite of its name. Both sides are divided by 3.6
      // below, which keeps the tolerance at 0.01 m/s, about 0.036 km/h.
      const ExifToolPoint& theirs = (*reference)[i];
      EXPECT_NEAR(fixes[i].gps.fix.latitude, theirs.latitude, 1e-6);
      EXPECT_NEAR(fixes[i].gps.fix.longitude, theirs.longitude, 1e-6);
      // ExifTool gives these cameras' speeds in km/h.
      EXPECT_NEAR(fixes[i].gps.fix.speedKmh / 3.6, theirs.speedMs.value_or(-1) / 3.6, 0.01);
      ASSERT_TRUE(theirs.utcMs.has_value());
      EXPECT_EQ(fixes[i].gps.fix.utcMs, *theirs.utcMs);
    }
  }
}

TEST_F(GeneratedFormats, CammTrackReadsAsExifToolReadsIt) {
  const QString path = Write(cardgen::TelemetryLayout::kCamm);
  const auto reader = OpenTelemetryReader(path, nullptr);
  ASSERT_TRUE(reader);
  EXPECT_STREQ(reader->FormatName(), "camm");
  std::vector<TelemetryItem> fixes = Fixes(*reader);
  std::erase_if(fixes, [](const TelemetryItem& item) { return !item.gps.fix.valid; });
  ASSERT_EQ(fixes.size(), 6u);
  if (!HaveExifTool()) GTEST_SKIP() << "exiftool is not installed";
  // Not const, unlike in the tests above, because the points without a fix are taken out of it
  // below.
  auto reference = ExifToolPoints(path);
  ASSERT_TRUE(reference.has_value());
  // ExifTool lists the records without a fix too, at 0, 0.
  std::erase_if(*reference,
                [](const ExifToolPoint& p) { return p.latitude == 0 && p.longitude == 0; });
  ASSERT_EQ(reference->size(), fixes.size());
  for (size_t i = 0; i < fixes.size(); ++i) {
    SCOPED_TRACE(i);
    const ExifToolPoint& theirs = (*reference)[i];
    EXPECT_NEAR(fixes[i].gps.fix.latitude, theirs.latitude, 1e-6);
    EXPECT_NEAR(fixes[i].gps.fix.longitude, theirs.longitude, 1e-6);
    EXPECT_NEAR(fixes[i].gps.fix.speedKmh / 3.6, theirs.speedMs.value_or(-1), 0.01);
    // The reference time is in seconds and ours in whole milliseconds; the 1 ms allowance takes up
    // the rounding.
    EXPECT_NEAR(fixes[i].timeMs, theirs.sampleTime * 1000.0, 1.0);
    ASSERT_TRUE(theirs.utcMs.has_value());
    EXPECT_EQ(fixes[i].gps.fix.utcMs, *theirs.utcMs);
  }
}

// Opens each layout the way the player does, through RecordingTelemetry, and checks that the
// chooser picks the expected format and that the timeline shows the generated drive second by
// second, the tunnel included.
TEST_F(GeneratedFormats, EveryLayoutFillsTheSameSeconds) {
  struct Case {
    cardgen::TelemetryLayout layout;
    const char* format;
  };
  for (const Case& c : {Case{cardgen::TelemetryLayout::kRecorder, "recorder"},
                        Case{cardgen::TelemetryLayout::kGpmf, "gpmf"},
                        Case{cardgen::TelemetryLayout::kCamm, "camm"},
                        Case{cardgen::TelemetryLayout::kNmeaText, "nmea-text"},
                        Case{cardgen::TelemetryLayout::kFreeGps, "freegps"},
                        Case{cardgen::TelemetryLayout::kNmeaBox, "nmea-box"},
                        Case{cardgen::TelemetryLayout::kNmeaSidecar, "nmea-sidecar"},
                        Case{cardgen::TelemetryLayout::kGpxSidecar, "gpx"}}) {
    SCOPED_TRACE(c.format);
    // Clears the whole folder, not just the video: a sidecar left by one layout would otherwise
    // lie beside the next recording and could be read in its place.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    const QString path = Write(c.layout);
    RecordingTelemetry telemetry;
    ASSERT_TRUE(telemetry.Open(path));
    EXPECT_EQ(telemetry.Format(), QLatin1String(c.format));
    const MetadataTimeline& timeline = telemetry.Timeline();
    const std::vector<cardgen::DriveSecond> drive = cardgen::MakeDrive(options_);
    for (int s = 0; s < options_.durationSec; ++s) {
      SCOPED_TRACE(s);
      const GpsFix& fix = timeline.GpsFixes()[s];
      // Checked in both directions: a second in the tunnel must show no fix, and a second outside
      // it must not lose its own.
      ASSERT_EQ(fix.valid, drive[s].fix);
      if (!fix.valid) continue;
      // NMEA text rounds to 0.0001 minute, GPX to 1e-7 degrees, freeGPS keeps DDDMM.MMMM
      // in a 32-bit float (about 0.5 m).
      EXPECT_NEAR(fix.latitude, drive[s].latitude, 1e-5);
      // The float sets this tolerance. A longitude such as 12701.6560 lies between 8192 and 16384,
      // where 32-bit floats are 1/1024 minute apart, so rounding can be off by 1/2048 minute,
      // about 8.1e-6 degrees, just inside 1e-5.
      EXPECT_NEAR(fix.longitude, drive[s].longitude, 1e-5);
      EXPECT_NEAR(fix.speedKmh, drive[s].speedKmh, 0.2);
    }
    const bool hasGSensor = c.layout == cardgen::TelemetryLayout::kRecorder ||
                            c.layout == cardgen::TelemetryLayout::kGpmf ||
                            c.layout == cardgen::TelemetryLayout::kCamm ||
                            c.layout == cardgen::TelemetryLayout::kNmeaBox;
    const int largestG = *std::max_element(timeline.GValues().begin(), timeline.GValues().end());
    // Layouts without an accelerometer must leave the graph at zero, so values made up for them
    // fail as surely as values lost from the others.
    EXPECT_EQ(largestG > 0, hasGSensor);
  }
}

TEST_F(GeneratedFormats, SidecarsThatAreNoTrackGiveAnEmptyMapAndTheRecordingStillOpens) {
  options_.metadataTrack = false;  // a camera whose only track is the file beside the video
  const QString path = Write(cardgen::TelemetryLayout::kRecorder, 3);
  const QString nmea = dir_.filePath(QStringLiteral("240315_142530_I1.nmea"));
  struct Case {
    const char* what;
    // Puts the sidecar in place and returns false when that fails, so a broken setup is not taken
    // for a passing case.
    std::function<bool()> make;
  };
  const QString elsewhere = dir_.filePath(QStringLiteral("fifo"));
  const std::vector<Case> cases{
      {"binary junk",
       [&] {
         QFile f(nmea);
         QByteArray junk;
         // The multiplier is odd, so any 256 bytes in a row hold each byte value once (0, 239, 222
         // and so on), dollar signs and line ends among them. The junk is the same on every run.
         for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 7919) & 0xff));
         return f.open(QIODevice::WriteOnly) && f.write(junk) == junk.size();
       }},
      {"a FIFO", [&] { return mkfifo(QFile::encodeName(nmea).constData(), 0600) == 0; }},
      {"a link to a FIFO",
       [&] {
         // The sidecar's name is now a symbolic link, so the FIFO shows only when the link is
         // followed. Opening a FIFO for reading waits until something opens it for writing, and
         // nothing here does.
         return mkfifo(QFile::encodeName(elsewhere).constData(), 0600) == 0 &&
                QFile::link(elsewhere, nmea);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // mkfifo and QFile::link both fail on a name that exists, so each case starts without either
    // file. Removing the link leaves its target, which is why the target is removed by itself.
    QFile::remove(nmea);
    QFile::remove(elsewhere);
    ASSERT_TRUE(c.make());
    RecordingTelemetry telemetry;
    ASSERT_TRUE(telemetry.Open(path));  // would hang here on opening a FIFO
    EXPECT_EQ(telemetry.Trip().validFixes, 0);
    // The length still comes out as the video's 3 seconds although no position was read.
    EXPECT_EQ(telemetry.Timeline().Duration(), 3);
  }
}

// The freeGPS offset table of a generated file, rewritten the ways damaged or unfamiliar
// files have it: each must open, play and show only the drive's own positions or none.
TEST_F(GeneratedFormats, OurRecordingsKeepTheirOwnTrackWhateverLiesBesideThem) {
  const QString path = Write(cardgen::TelemetryLayout::kRecorder, 3);
  // The point at 1, 2 is far from the drive's start near 37.4979, so reading this file instead of
  // the recording's own track would show at once.
  QFile gpx(dir_.filePath(QStringLiteral("240315_142530_I1.gpx")));
  ASSERT_TRUE(gpx.open(QIODevice::WriteOnly));
  gpx.write(
      "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2024-03-15T14:25:30Z</time>"
      "</trkpt></trkseg></trk></gpx>");
  gpx.close();
  RecordingTelemetry telemetry;
  ASSERT_TRUE(telemetry.Open(path));
  EXPECT_EQ(telemetry.Format(), QStringLiteral("recorder"));
  EXPECT_NEAR(telemetry.Timeline().GpsFixes()[0].latitude, 37.4979, 1e-4);
}

TEST_F(GeneratedFormats, FreeGpsTablesThatLieShowNoWrongPosition) {
  const QString path = Write(cardgen::TelemetryLayout::kFreeGps, 4);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray original = file.readAll();
  file.close();
  // The length is passed because the zeros would otherwise end the string. From the count at this
  // position, entry i has its offset at +4 + 8 * i and its size at +8 + 8 * i, all big-endian:
  // entry 2 uses +20 and +24.
  const qsizetype table = original.indexOf(QByteArray("gps \0\0\0\0", 8)) + 8;  // the count
  // A search that finds nothing gives -1 + 8 = 7 and stops here, before the position is used to
  // read or overwrite bytes.
  ASSERT_GT(table, 8);
  const qsizetype firstBlock = qFromBigEndian<quint32>(original.constData() + table + 4);
  // Overwrites four bytes in place; the length stays the same, so nothing else in the file moves.
  const auto put32 = [](QByteArray& bytes, qsizetype at, quint32 value) {
    qToBigEndian<quint32>(value, bytes.data() + at);
  };
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
    // Whether opening must leave a note for the user; damaged tables are expected to leave none.
    bool unsupported;
  };
  const std::vector<Case> cases{
      {"offsets past the end",
       [&](QByteArray& b) {
         // Added to such an offset in 32 bits, a size wraps round to a small number (0xfffffff0 +
         // 16 gives 0), so a check on that sum would wrongly pass.
         for (int i = 0; i < 4; ++i) put32(b, table + 4 + 8 * i, 0xfffffff0u);
       },
       false},
      {"sizes of 4 GB",
       [&](QByteArray& b) {
         for (int i = 0; i < 4; ++i) put32(b, table + 8 + 8 * i, 0xffffffffu);
       },
       false},
      {"sizes of zero",
       [&](QByteArray& b) {
         for (int i = 0; i < 4; ++i) put32(b, table + 8 + 8 * i, 0);
       },
       false},
      {"a count far beyond the table", [&](QByteArray& b) { put32(b, table, 0xffffffffu); }, false},
      {"offsets at the table itself",
       [&](QByteArray& b) {
         // Each block would then begin inside the file but at the table, with the "gps " tag 8
         // bytes in, where no position is stored.
         for (int i = 0; i < 4; ++i) put32(b, table + 4 + 8 * i, static_cast<quint32>(table - 16));
       },
       false},
      {"enciphered blocks",
       [&](QByteArray& b) {
         static const char kXor[] = "\xaa\xaa\xf2\xe1\xf0\xee\x54\x54";
         // Eight bytes replace eight, so the blocks after this one keep their places, 0x8000
         // apart. All four are changed, leaving no second in readable form.
         for (int i = 0; i < 4; ++i) b.replace(firstBlock + 0x8000 * i + 18, 8, kXor, 8);
       },
       true},
      {"an unknown layout",
       [&](QByteArray& b) {
         for (int i = 0; i < 4; ++i) b[firstBlock + 0x8000 * i + 0x48] = 'Q';
       },
       true},
  };
  const std::vector<cardgen::DriveSecond> drive = cardgen::MakeDrive(options_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray damaged = original;
    c.damage(damaged);
    // WriteOnly truncates the file, and each case starts from a copy of the original, so damage
    // does not add up over the cases.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    RecordingTelemetry telemetry;
    ASSERT_TRUE(telemetry.Open(path));
    EXPECT_EQ(telemetry.Note().isEmpty(), !c.unsupported);
    const auto& fixes = telemetry.Timeline().GpsFixes();
    for (size_t s = 0; s < fixes.size(); ++s) {
      // A second without a position is an accepted result here; only a position that differs from
      // the drive's fails.
      if (!fixes[s].valid) continue;
      ASSERT_LT(s, drive.size());
      EXPECT_NEAR(fixes[s].latitude, drive[s].latitude, 1e-5);
    }
  }
}

TEST(NmeaSidecar, LinesCutShortGiveNothing) {
  // The texts end right after the dollar sign, inside the sentence name and after its first comma;
  // the last has several short lines with both kinds of line end.
  for (const char* text : {"[5]$", "$GP", "12 $GPRM", "$GPRMC,", "\n$\n$G\r\n"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(ReadNmeaText(text).empty());
  }
}

TEST(NmeaSidecar, LinesWithoutPrefixArePlacedByTheirUtcTime) {
  QTemporaryDir dir;
  cardgen::RecordingOptions options;
  options.durationSec = 3;
  options.video = {{96, 64, 2}};
  options.audio = cardgen::AudioKind::kNone;
  options.metadataTrack = false;
  const QString path = dir.filePath(QStringLiteral("clip.mp4"));
  ASSERT_TRUE(cardgen::WriteRecording(path, options));
  // The extension is in capitals here, so the lookup must find it in that form too.
  QFile sidecar(dir.filePath(QStringLiteral("clip.GPS")));
  ASSERT_TRUE(sidecar.open(QIODevice::WriteOnly));
  sidecar.write(
      "$GPGGA,142530.00,3729.8740,N,12701.6560,E,1,08,0.9,30.0,M,,,,*00\n"
      "$GPRMC,142530.00,A,3729.8740,N,12701.6560,E,30.6,259.6,150324,,,A*67\n"
      "$GPRMC,142532.00,A,3729.8640,S,12701.6560,W,10.0,259.6,150324,,,A*6F\n");
  sidecar.close();
  RecordingTelemetry telemetry;
  ASSERT_TRUE(telemetry.Open(path));
  EXPECT_EQ(telemetry.Format(), QStringLiteral("nmea-sidecar"));
  const auto& fixes = telemetry.Timeline().GpsFixes();
  ASSERT_TRUE(fixes[0].valid);
  // 3729.8740 is 37 degrees and 29.8740 minutes: 37 + 29.8740 / 60 = 37.49790.
  EXPECT_NEAR(fixes[0].latitude, 37.49790, 1e-5);
  EXPECT_FALSE(fixes[1].valid);  // no sentence for that second
  ASSERT_TRUE(fixes[2].valid);   // two seconds after the first sentence
  // South and west turn the sign: 3729.8640 S gives -(37 + 29.8640 / 60) = -37.49773, and
  // 12701.6560 W gives -127.02760.
  EXPECT_NEAR(fixes[2].latitude, -37.49773, 1e-5);
  EXPECT_NEAR(fixes[2].longitude, -127.02760, 1e-5);
}

TEST(NmeaSidecar, ADashcamsMomentSharesItsTrackAndAccelerometerFilesBetweenItsCameras) {
  QTemporaryDir dir;
  cardgen::CardOptions card;
  card.count = 1;
  card.recording.durationSec = 3;
  card.recording.video = {{96, 64, 2}, {96, 64, 2}};
  card.recording.metadataTrack = false;
  const QStringList files =
      cardgen::WriteLayoutCard(dir.path(), cardgen::CardLayoutKind::kDatedRecord, card);
  ASSERT_EQ(files.size(), 2);  // "…_NF.mp4" and "…_NR.mp4" beside "…_N.gps"
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    RecordingTelemetry telemetry;
    ASSERT_TRUE(telemetry.Open(path));
    EXPECT_EQ(telemetry.Format(), QStringLiteral("nmea-sidecar"));
    EXPECT_TRUE(telemetry.Timeline().GpsFixes()[0].valid);
    // The accelerometer file of the moment gives the G-sensor values.
    const std::vector<int>& g = telemetry.Timeline().GValues();
    EXPECT_GT(*std::max_element(g.begin(), g.end()), 0);
  }
  // Kept as the reference for the G-sensor values of the card without GPS below, which is
  // generated from the same options apart from gps.
  RecordingTelemetry both;
  ASSERT_TRUE(both.Open(files.front()));

  // A camera without GPS writes the accelerometer file alone: the same G-sensor graph, no
  // position.
  QTemporaryDir noGpsDir;
  card.recording.gps = false;
  const QStringList noGps =
      cardgen::WriteLayoutCard(noGpsDir.path(), cardgen::CardLayoutKind::kDatedRecord, card);
  ASSERT_EQ(noGps.size(), 2);
  EXPECT_FALSE(
      QFileInfo::exists(noGpsDir.filePath(QStringLiteral("Record/20240315_142530_N.gps"))));
  for (const QString& path : noGps) {
    SCOPED_TRACE(path.toStdString());
    RecordingTelemetry telemetry;
    ASSERT_TRUE(telemetry.Open(path));
    EXPECT_EQ(telemetry.Format(), QStringLiteral("3gf-sidecar"));
    // The whole graph is compared, not just its peak: the accelerometer file must give the same
    // values whether or not a track lies beside it.
    EXPECT_EQ(telemetry.Timeline().GValues(), both.Timeline().GValues());
    for (const GpsFix& fix : telemetry.Timeline().GpsFixes()) EXPECT_FALSE(fix.valid);
    EXPECT_EQ(telemetry.Trip().distanceKm, 0.0);
  }

  // Without the accelerometer file the track has positions only.
  QFile::remove(dir.filePath(QStringLiteral("Record/20240315_142530_N.3gf")));
  // Opened anew, after the removal, on the first card; the card without GPS was written to a
  // folder of its own.
  RecordingTelemetry telemetry;
  ASSERT_TRUE(telemetry.Open(files.front()));
  const std::vector<int>& g = telemetry.Timeline().GValues();
  EXPECT_EQ(*std::max_element(g.begin(), g.end()), 0);
}

}  // namespace
