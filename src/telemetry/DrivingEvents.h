#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// Driving events found in a recording's G-sensor samples: hard braking, hard acceleration,
// sharp turns and impacts. Samples are on the graph's scale (absolute tenths of g per axis:
// X along the vehicle, Y across it, Z vertical without gravity), so the sensor alone cannot
// tell braking from accelerating; the GPS speed around the peak does, when there is one.

enum class DrivingEventKind {
  kHardBraking,
  kHardAcceleration,
  kSpeedChange,  // hard braking or acceleration, without a speed to tell which
  kSharpTurn,
  kImpact,
};

// The detector's thresholds (settings, section [EVENTS] of roadlog.ini).
struct EventThresholds {
  // Along the vehicle: braking from 50 km/h to a stop in under 3 s. Everyday braking and
  // pulling away stay under it.
  double speedChangeG = 0.55;
  // Across the vehicle: a tight turn taken fast (about 30 km/h through a 12 m radius).
  double turnG = 0.55;
  // Any direction: far beyond what driving does; a kerb strike, a pothole, a collision.
  double impactG = 1.5;
  // Peaks this close together are one event (a collision shakes the car for a while).
  int mergeMs = 3000;
};

struct DrivingEvent {
  DrivingEventKind kind = DrivingEventKind::kImpact;
  int64_t timeMs = 0;   // of the peak, from the start of the recording
  int64_t startMs = 0;  // the stretch above the thresholds
  int64_t endMs = 0;
  double peakG = 0;  // the G-sensor magnitude at the peak
};

struct GSample {
  int64_t timeMs = 0;
  int x = 0;  // tenths of g
  int y = 0;
  int z = 0;
};

struct SpeedSample {
  int64_t timeMs = 0;
  double kmh = 0;
};

// The events of one recording, in time order. Samples must be in time order; speeds may be
// empty. A single sample far off its neighbours is junk, never an event: every axis is
// taken as the median of each sample and its two neighbours before the thresholds apply.
std::vector<DrivingEvent> FindDrivingEvents(std::span<const GSample> samples,
                                            std::span<const SpeedSample> speeds,
                                            const EventThresholds& thresholds = {});

// Short English name of a kind, as listings print it: "hard-braking", "hard-acceleration",
// "speed-change", "sharp-turn", "impact".
const char* EventKindName(DrivingEventKind kind);

// The second playback jumps to for an event: a little before its peak, so the lead-up shows.
int EventJumpSecond(const DrivingEvent& event);

// The index of the event whose jump second comes after (direction 1) or before (-1) the
// position's second, or -1.
int NeighbourEvent(const std::vector<DrivingEvent>& events, int positionSecond, int direction);
