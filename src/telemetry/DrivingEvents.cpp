#include "telemetry/DrivingEvents.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTenthsPerG = 10.0;
// How far before and after a peak the speed is compared, and the change that tells braking
// from accelerating (GPS speeds wobble by a few km/h).
constexpr int64_t kSpeedLookMs = 1500;
constexpr double kSpeedChangeKmh = 3.0;
// A jump to an event starts this long before its peak.
constexpr int64_t kEventLeadMs = 2000;

int Median3(int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

double Magnitude(const GSample& s) {
  return std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z) / kTenthsPerG;
}

// The speed nearest to a time, or NaN when none is within the look-around.
double SpeedNear(std::span<const SpeedSample> speeds, int64_t timeMs) {
  const auto after = std::lower_bound(speeds.begin(), speeds.end(), timeMs,
                                      [](const SpeedSample& s, int64_t t) { return s.timeMs < t; });
  double best = NAN;
  int64_t bestDistance = kSpeedLookMs;
  for (auto it : {after, after == speeds.begin() ? speeds.end() : after - 1}) {
    if (it == speeds.end()) continue;
    const int64_t distance = std::llabs(it->timeMs - timeMs);
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = it->kmh;
    }
  }
  return best;
}

DrivingEventKind SpeedChangeKind(std::span<const SpeedSample> speeds, int64_t startMs,
                                 int64_t endMs) {
  const double before = SpeedNear(speeds, startMs - kSpeedLookMs / 2);
  const double after = SpeedNear(speeds, endMs + kSpeedLookMs / 2);
  if (std::isnan(before) || std::isnan(after)) return DrivingEventKind::kSpeedChange;
  if (after - before <= -kSpeedChangeKmh) return DrivingEventKind::kHardBraking;
  if (after - before >= kSpeedChangeKmh) return DrivingEventKind::kHardAcceleration;
  return DrivingEventKind::kSpeedChange;
}

int SquaredTenths(const GSample& s) { return s.x * s.x + s.y * s.y + s.z * s.z; }

// Whether a filtered sample passes a threshold; *impact tells whether it is the impact one.
// Compared in squared tenths of g, so the hour-long pass takes no square roots.
struct Limits {
  explicit Limits(const EventThresholds& t)
      : along(t.speedChangeG * kTenthsPerG),
        across(t.turnG * kTenthsPerG),
        impactSquared(t.impactG * kTenthsPerG * t.impactG * kTenthsPerG) {}
  bool Passed(const GSample& s, bool* impact) const {
    *impact = SquaredTenths(s) >= impactSquared;
    return *impact || s.x >= along || s.y >= across;
  }
  double along;
  double across;
  double impactSquared;
};

}  // namespace

std::vector<DrivingEvent> FindDrivingEvents(std::span<const GSample> samples,
                                            std::span<const SpeedSample> speeds,
                                            const EventThresholds& thresholds) {
  std::vector<DrivingEvent> events;
  const size_t n = samples.size();
  if (n < 3) return events;
  std::vector<GSample> filtered(n);
  for (size_t i = 0; i < n; ++i) {
    // The first and last samples have one neighbour, which then counts twice.
    const GSample& b = samples[i];
    const GSample& a = samples[i == 0 ? 1 : i - 1];
    const GSample& c = samples[i + 1 == n ? n - 2 : i + 1];
    filtered[i] = {b.timeMs, Median3(a.x, b.x, c.x), Median3(a.y, b.y, c.y),
                   Median3(a.z, b.z, c.z)};
  }

  // Stretches where some threshold is passed; each becomes an event at its strongest sample.
  const Limits limits(thresholds);
  bool impact = false;
  for (size_t i = 0; i < n;) {
    if (!limits.Passed(filtered[i], &impact)) {
      ++i;
      continue;
    }
    DrivingEvent event;
    event.startMs = filtered[i].timeMs;
    size_t peak = i;
    bool anyImpact = false;
    for (; i < n && limits.Passed(filtered[i], &impact); ++i) {
      anyImpact = anyImpact || impact;
      if (SquaredTenths(filtered[i]) > SquaredTenths(filtered[peak])) peak = i;
    }
    event.endMs = filtered[i - 1].timeMs;
    event.timeMs = filtered[peak].timeMs;
    event.peakG = Magnitude(filtered[peak]);
    const GSample& p = filtered[peak];
    if (anyImpact) {
      event.kind = DrivingEventKind::kImpact;
    } else if (p.x / kTenthsPerG >= thresholds.speedChangeG && p.x >= p.y) {
      event.kind = SpeedChangeKind(speeds, event.startMs, event.endMs);
    } else if (p.y / kTenthsPerG >= thresholds.turnG) {
      event.kind = DrivingEventKind::kSharpTurn;
    } else {
      event.kind = SpeedChangeKind(speeds, event.startMs, event.endMs);
    }

    if (!events.empty() && event.startMs - events.back().endMs <= thresholds.mergeMs) {
      DrivingEvent& last = events.back();
      last.endMs = event.endMs;
      const bool stronger = event.peakG > last.peakG;
      if (stronger) {
        last.timeMs = event.timeMs;
        last.peakG = event.peakG;
      }
      // An impact stays an impact; otherwise the stronger peak names the event.
      if (event.kind == DrivingEventKind::kImpact ||
          (stronger && last.kind != DrivingEventKind::kImpact)) {
        last.kind = event.kind;
      }
    } else {
      events.push_back(event);
    }
  }
  return events;
}

const char* EventKindName(DrivingEventKind kind) {
  switch (kind) {
    case DrivingEventKind::kHardBraking:
      return "hard-braking";
    case DrivingEventKind::kHardAcceleration:
      return "hard-acceleration";
    case DrivingEventKind::kSpeedChange:
      return "speed-change";
    case DrivingEventKind::kSharpTurn:
      return "sharp-turn";
    case DrivingEventKind::kImpact:
      return "impact";
  }
  return "";
}

int EventJumpSecond(const DrivingEvent& event) {
  return static_cast<int>(std::max<int64_t>(0, event.timeMs - kEventLeadMs) / 1000);
}

int NeighbourEvent(const std::vector<DrivingEvent>& events, int positionSecond, int direction) {
  const int count = static_cast<int>(events.size());
  if (direction > 0) {
    for (int i = 0; i < count; ++i)
      if (EventJumpSecond(events[i]) > positionSecond) return i;
  } else {
    for (int i = count - 1; i >= 0; --i)
      if (EventJumpSecond(events[i]) < positionSecond) return i;
  }
  return -1;
}
