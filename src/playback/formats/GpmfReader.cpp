/*
 * Reads a GPMF track payload by payload and builds one list of telemetry items. The first loop
 * parses and only collects fixes, accelerations and clock pairs, placing them on the recording's
 * timeline; the items are built after it. That order matters, because acceleration means and the
 * system clock mapping both need data from the whole track.
 */
#include "playback/formats/GpmfReader.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "playback/formats/AccelerationScale.h"
#include "playback/formats/GpmfPayload.h"
#include "playback/formats/ListedTelemetry.h"

namespace {

// A payload holds a second or so of sensor data, tens of kilobytes; larger is not GPMF.
constexpr uint32_t kMaxPayloadBytes = 4 * 1024 * 1024;
constexpr double kKmhPerMs = 3.6;

// UTC of a system-clock time from the nearest earlier SYST pair (or the first one).
std::optional<int64_t> SystemClockUtc(double systemS,
                                      const std::vector<std::pair<double, int64_t>>& clock) {
  if (clock.empty() || !std::isfinite(systemS)) return std::nullopt;
  // Needs clock sorted by system time. The search finds the first pair later than systemS, and the
  // one before it is used, so an exact match counts as earlier.
  auto after = std::upper_bound(clock.begin(), clock.end(), systemS,
                                [](double s, const auto& pair) { return s < pair.first; });
  const auto& pair = after == clock.begin() ? *after : *(after - 1);
  // Given the pair (100.0, 5000), 101.5 maps to 6500. A time before the first pair is carried
  // backwards, so 99.0 maps to 4000.
  return pair.second + static_cast<int64_t>(std::llround((systemS - pair.first) * 1000.0));
}

}  // namespace

std::unique_ptr<TelemetryReader> ReadGpmfTrack(const QString& path, const Mp4Track& track) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  struct Timed {
    GpmfFix fix;
    int64_t timeMs;
    // Stays 0 when the fix has no base time, and is read only when it has one.
    int64_t payloadUtcMs;
  };
  std::vector<Timed> fixes;
  std::vector<Acceleration> accelerations;
  std::vector<std::pair<double, int64_t>> clock;
  for (const Mp4Sample& sample : track.samples) {
    if (sample.size > kMaxPayloadBytes || !file.seek(sample.offset)) continue;
    const QByteArray bytes = file.read(sample.size);
    const GpmfPayload payload = ParseGpmfPayload(std::string_view(bytes.constData(), bytes.size()));
    const auto at = [&sample](double fraction) {
      // A fraction of 0.5 in a payload starting at 2000 and lasting 1000 ms lands at 2500.
      return sample.timeMs + static_cast<int64_t>(std::llround(fraction * sample.durationMs));
    };
    for (const GpmfFix& fix : payload.fixes) {
      // The payload's UTC stands for its start, so a fix is moved on by the same offset as on the
      // timeline.
      const int64_t offset = at(fix.fraction) - sample.timeMs;
      fixes.push_back({fix, at(fix.fraction), fix.baseUtcMs ? *fix.baseUtcMs + offset : 0});
    }
    for (const GpmfAcceleration& a : payload.accelerations)
      accelerations.push_back({at(a.fraction), {a.axes[0], a.axes[1], a.axes[2]}});
    clock.insert(clock.end(), payload.systemClock.begin(), payload.systemClock.end());
  }
  // Payloads append their pairs in file order, while SystemClockUtc searches by time.
  std::sort(clock.begin(), clock.end());

  std::vector<TelemetryItem> items = ToGraphScale(accelerations);
  for (const Timed& timed : fixes) {
    const GpmfFix& f = timed.fix;
    TelemetryItem item;
    item.kind = TelemetryItem::Kind::kGps;
    item.timeMs = timed.timeMs;
    // No lock (GPSF 0 or 1) or a receiver's zero position: no fix for that moment.
    const bool locked = f.fixMode == -1 ? !(f.latitude == 0 && f.longitude == 0) : f.fixMode >= 2;
    // Without a lock the item is still added, but carries no position.
    item.gps.checksPassed = locked;
    if (locked) {
      GpsFix& fix = item.gps.fix;
      fix.valid = true;
      fix.latitude = f.latitude;
      fix.longitude = f.longitude;
      fix.altitudeM = f.altitudeM;
      fix.courseDeg = f.courseDeg;
      fix.dilution = f.dilution;
      fix.speedKmh = std::max(0.0, f.speedMs * kKmhPerMs);
      item.gps.speedKmh = static_cast<int>(std::min(fix.speedKmh, 1e6));
      // A time of the fix's own comes first, then the payload's, then the system clock. If the
      // track held no clock pairs, the fix keeps its position and is marked as having no time.
      if (f.utcMs) {
        fix.utcMs = *f.utcMs;
      } else if (f.baseUtcMs) {
        fix.utcMs = timed.payloadUtcMs;
      } else if (f.systemTimeS) {
        fix.utcMs = SystemClockUtc(*f.systemTimeS, clock).value_or(GpsFix::kNoTime);
      }
    }
    items.push_back(item);
  }
  return std::make_unique<ListedTelemetry>("gpmf", std::move(items));
}
