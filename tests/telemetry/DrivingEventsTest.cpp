// The driving event detector on made-up G-sensor samples: which jolts are events, of which
// kind, and which are noise or junk.
#include <gtest/gtest.h>

#include "telemetry/DrivingEvents.h"

namespace {

// Ten samples a second of calm driving (tenths of g) for `seconds`, with jolts added: each
// at a time, `samples` samples long, x/y/z at their peak.
struct Jolt {
  int64_t timeMs;
  int samples;
  int x, y, z;
};

// Sample i lies at i * 100 ms and the end is excluded, so 60 seconds give 600 samples and 0
// seconds an empty list. Calm is a small ripple rather than zero: x runs through 0, 1, 2 and z
// through 1, 2.
std::vector<GSample> Drive(int seconds, std::initializer_list<Jolt> jolts) {
  std::vector<GSample> samples;
  for (int64_t t = 0; t < seconds * 1000; t += 100) {
    GSample s{t, int(t / 100 % 3), 1, int(t / 100 % 2) + 1};
    for (const Jolt& j : jolts) {
      // The end is exclusive: a jolt at 10000 with 3 samples touches 10000, 10100 and 10200. It is
      // added to the ripple, so an x of 20 comes out as 20 to 22.
      if (t >= j.timeMs && t < j.timeMs + j.samples * 100) {
        s.x += j.x;
        s.y += j.y;
        s.z += j.z;
      }
    }
    samples.push_back(s);
  }
  return samples;
}

// One reading a second, 50 ms past it. With a change at second 11 the new speed first shows at
// 11050 ms, just after a ten-sample jolt from 10000 has ended at 10900.
std::vector<SpeedSample> Speeds(int seconds, double from, int changeAtSec, double to) {
  std::vector<SpeedSample> speeds;
  for (int s = 0; s < seconds; ++s) speeds.push_back({s * 1000 + 50, s < changeAtSec ? from : to});
  return speeds;
}

// Braking, acceleration and plain speed change use the very same samples; only the speeds (60 to
// 20, 20 to 50, none) tell them apart.
TEST(DrivingEvents, FindsJoltsOfEachKindAndNotJunkOrCalm) {
  const struct {
    const char* what;
    std::vector<GSample> samples;
    std::vector<SpeedSample> speeds;
    std::vector<DrivingEventKind> kinds;
  } cases[] = {
      {"calm driving", Drive(60, {}), {}, {}},
      {"one junk sample, even a huge one", Drive(60, {{10000, 1, 200, 200, 200}}), {}, {}},
      {"a jolt below the thresholds", Drive(60, {{10000, 5, 4, 3, 0}}), {}, {}},
      {"impact", Drive(60, {{10000, 3, 20, 8, 6}}), {}, {DrivingEventKind::kImpact}},
      {"braking (speed falls)",
       Drive(60, {{10000, 10, 7, 1, 0}}),
       Speeds(60, 60, 11, 20),
       {DrivingEventKind::kHardBraking}},
      {"acceleration (speed rises)",
       Drive(60, {{10000, 10, 7, 1, 0}}),
       Speeds(60, 20, 11, 50),
       {DrivingEventKind::kHardAcceleration}},
      {"along the car without GPS",
       Drive(60, {{10000, 10, 7, 1, 0}}),
       {},
       {DrivingEventKind::kSpeedChange}},
      {"sharp turn", Drive(60, {{20000, 20, 1, 7, 0}}), {}, {DrivingEventKind::kSharpTurn}},
      {"two jolts far apart",
       Drive(60, {{10000, 3, 20, 0, 0}, {40000, 10, 0, 8, 0}}),
       {},
       {DrivingEventKind::kImpact, DrivingEventKind::kSharpTurn}},
      {"a turn and an impact close together are one impact",
       Drive(60, {{10000, 10, 0, 8, 0}, {12000, 3, 25, 0, 0}}),
       {},
       {DrivingEventKind::kImpact}},
      {"a jolt in the first samples",
       Drive(10, {{0, 3, 25, 0, 0}}),
       {},
       {DrivingEventKind::kImpact}},
      {"too few samples", Drive(0, {}), {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<DrivingEventKind> kinds;
    for (const DrivingEvent& e : FindDrivingEvents(c.samples, c.speeds)) kinds.push_back(e.kind);
    // Comparing whole lists also checks the number of events and their order in time.
    EXPECT_EQ(kinds, c.kinds) << c.what;
  }
}

TEST(DrivingEvents, AnEventSpansItsJoltAndPeaksAtItsStrongestSample) {
  std::vector<GSample> samples = Drive(30, {{10000, 6, 8, 0, 0}});
  // Index 103 is the sample at 10300 ms. The value replaces ripple and jolt, so the peak is
  // exactly 30 tenths, or 3.0 g.
  samples[103].x = 30;  // the jolt's peak, with a neighbour as strong so it is no junk
  samples[104].x = 30;
  const std::vector<DrivingEvent> events = FindDrivingEvents(samples, {});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].startMs, 10000);
  EXPECT_EQ(events[0].endMs, 10500);
  // Two samples share the peak value, so either time is accepted.
  EXPECT_GE(events[0].timeMs, 10300);
  EXPECT_LE(events[0].timeMs, 10400);
  EXPECT_NEAR(events[0].peakG, 3.0, 0.05);
}

TEST(DrivingEvents, ThresholdsAndMergingFollowTheSettings) {
  // The first jolt ends at 10400 and the second starts at 12500, a gap of 2100 ms. With the
  // ripple, x reaches 5 tenths in both.
  const std::vector<GSample> samples = Drive(60, {{10000, 5, 3, 0, 0}, {12500, 5, 3, 0, 0}});
  EXPECT_TRUE(FindDrivingEvents(samples, {}).empty());
  EventThresholds low;
  low.speedChangeG = 0.4;
  EXPECT_EQ(FindDrivingEvents(samples, {}, low).size(), 1u);  // merged: 2 s apart
  // A merge window shorter than the 2100 ms gap keeps the two jolts apart.
  low.mergeMs = 1000;
  EXPECT_EQ(FindDrivingEvents(samples, {}, low).size(), 2u);
}

// Events are compared by the second the player jumps to, not by their own time. Otherwise "next"
// at position 10 would find the event at 12.5 s again, which jumps to 10, and never move on.
TEST(DrivingEvents, NextAndPreviousGoByTheJumpSecond) {
  std::vector<DrivingEvent> events(3);
  events[0].timeMs = 1000;   // jumps to 0
  events[1].timeMs = 12500;  // jumps to 10
  events[2].timeMs = 40000;  // jumps to 38
  // Position is in seconds, direction is 1 for next and -1 for previous, and index -1 means there
  // is no such event.
  const struct {
    int position, direction, index;
  } cases[] = {
      {0, 1, 1},   {9, 1, 1},   {10, 1, 2},  {38, 1, -1},
      {38, -1, 1}, {11, -1, 1}, {10, -1, 0}, {0, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NeighbourEvent(events, c.position, c.direction), c.index)
        << c.position << " " << c.direction;
  }
}

}  // namespace
