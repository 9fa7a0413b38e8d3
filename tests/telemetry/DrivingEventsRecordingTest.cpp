// Driving events found in real recordings: generated drives with known jolts, read by the
// project's parser, and an action camera's accelerometer.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cardgen/CardGen.h"
#include "playback/RecordingTelemetry.h"

namespace {

std::vector<DrivingEvent> EventsOf(const QString& path, const EventThresholds& thresholds = {}) {
  RecordingTelemetry telemetry;
  telemetry.SetEventThresholds(thresholds);
  EXPECT_TRUE(telemetry.Open(path)) << path.toStdString();
  return telemetry.Timeline().Events();
}

TEST(DrivingEventsRecording, FindsTheJoltsOfAGeneratedDriveAndNothingElse) {
  QTemporaryDir dir;
  cardgen::RecordingOptions options;
  options.durationSec = 60;
  options.video = {{64, 48, 2}};
  options.audio = cardgen::AudioKind::kNone;
  const QString calm = dir.filePath(QStringLiteral("240315_142530_I1.mp4"));
  ASSERT_TRUE(cardgen::WriteRecording(calm, options));
  // The simulated minute of traffic cruises, brakes to a light, turns, pulls away and
  // creeps along; once it stops from 30 km/h within a second (37 s), which is hard braking.
  const std::vector<DrivingEvent> traffic = EventsOf(calm);
  ASSERT_EQ(traffic.size(), 1u);
  EXPECT_EQ(traffic[0].kind, DrivingEventKind::kHardBraking);
  EXPECT_NEAR(traffic[0].timeMs, 37000, 1000);

  options.bumps = {
      {10000, 0, 150, 150, 150},  // junk: one sample
      {20000, 300, 22, 8, 5},     // a collision
      {50000, 1000, 0, 8, 0},     // a swerve
  };
  const QString jolted = dir.filePath(QStringLiteral("240315_142630_I1.mp4"));
  ASSERT_TRUE(cardgen::WriteRecording(jolted, options));
  const std::vector<DrivingEvent> events = EventsOf(jolted);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, DrivingEventKind::kImpact);
  EXPECT_NEAR(events[0].timeMs, 20000, 200);
  EXPECT_GT(events[0].peakG, 1.5);
  EXPECT_EQ(events[1].kind, DrivingEventKind::kHardBraking);
  EXPECT_EQ(events[2].kind, DrivingEventKind::kSharpTurn);
  EXPECT_NEAR(events[2].timeMs, 50300, 400);
}

TEST(DrivingEventsRecording, ReadsAnActionCamerasAccelerometer) {
  // 13 s of a drone's flight at 200 samples a second, on our scale by AccelerationScale: a
  // calm flight, whose firmest push (about 0.5 g, from 11.9 s on) is no driving incident but
  // is found once the threshold is below it.
  const QString karma = QStringLiteral(ROADLOG_TESTDATA_DIR "/gopro/karma.mp4");
  EXPECT_TRUE(EventsOf(karma).empty());
  EventThresholds low;
  low.speedChangeG = 0.4;
  const std::vector<DrivingEvent> events = EventsOf(karma, low);
  ASSERT_EQ(events.size(), 1u);  // its samples above the threshold make one event
  EXPECT_EQ(events[0].kind, DrivingEventKind::kSpeedChange);  // GPS speed barely changes
  EXPECT_NEAR(events[0].startMs, 11950, 100);
  EXPECT_NEAR(events[0].peakG, 0.55, 0.1);
}

}  // namespace
