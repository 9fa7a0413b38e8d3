/*
 * Folds the telemetry of a drive's recordings into one set of totals: distance, speeds and events.
 * DriveRecordingOf fills one recording's part from its timeline, and FoldDrive walks the stops and
 * parts in step, leaving out event recordings that a normal one already covers. Between
 * neighbouring recordings it adds the stretch from the last valid fix of one to the first valid
 * fix of the next, provided they follow on closely.
 */
#include "telemetry/DriveTelemetry.h"

#include <algorithm>
#include <optional>

#include "library/Drives.h"
#include "telemetry/GeodesicDistance.h"
#include "telemetry/MetadataTimeline.h"

namespace {

// A fix and its time on the camera's clock (ms since the epoch).
struct TimedFix {
  GpsFix fix;
  int64_t atMs = 0;
};

// Walks inward from one end to the nearest valid fix. The index is the second: with 60 fixes, the
// backward search starts at 59, timed 59000 ms after the recording's start. Empty when no fix is
// valid.
std::optional<TimedFix> EdgeFix(const DriveStop& stop, const DriveRecordingTelemetry& part,
                                bool first) {
  const int count = static_cast<int>(part.fixes.size());
  for (int i = 0; i < count; ++i) {
    const int second = first ? i : count - 1 - i;
    const GpsFix& fix = part.fixes[static_cast<size_t>(second)];
    if (fix.valid) return TimedFix{fix, stop.start.toMSecsSinceEpoch() + second * 1000LL};
  }
  return std::nullopt;
}

}  // namespace

DriveRecordingTelemetry DriveRecordingOf(int recordIndex, const MetadataTimeline& timeline) {
  DriveRecordingTelemetry part;
  part.recordIndex = recordIndex;
  // FoldDrive counts a part without this flag as skipped and takes nothing from it.
  part.read = true;
  part.fixes = timeline.GpsFixes();
  part.speeds = timeline.Speeds();
  part.gValues = timeline.GValues();
  part.distanceMetres = timeline.DistanceMetres();
  part.events = timeline.Events();
  return part;
}

bool RepeatsNormalRecording(const std::vector<DriveStop>& stops, size_t index) {
  const DriveStop& e = stops[index];
  if (!e.event || !e.start.isValid()) return false;
  const QDateTime end = e.start.addMSecs(std::max<int64_t>(e.lengthMs, 0));
  for (const DriveStop& m : stops) {
    if (m.event || m.lengthMs < 0 || !m.start.isValid()) continue;
    // One normal recording must cover the whole event: 20 s from 10:00:20 lie inside a minute from
    // 10:00:00, but 20 s from 10:00:50 run past it and are counted.
    if (m.start <= e.start && m.start.addMSecs(m.lengthMs) >= end) return true;
  }
  return false;
}

DriveTelemetry FoldDrive(const std::vector<DriveStop>& stops,
                         const std::vector<const DriveRecordingTelemetry*>& parts) {
  DriveTelemetry drive;
  drive.total = static_cast<int>(stops.size());
  double metres = 0;
  int64_t speedSum = 0;
  int64_t speedCount = 0;
  // The last recording counted and its last fix: where the next one may join on.
  const DriveStop* previousStop = nullptr;
  std::optional<TimedFix> previousEnd;
  for (size_t i = 0; i < stops.size() && i < parts.size(); ++i) {
    const DriveRecordingTelemetry* part = parts[i];
    if (!part) {
      previousStop = nullptr;  // not read yet: nothing joins across it
      continue;
    }
    // Counts skipped and repeated recordings too, so it tells how far reading has come, not how
    // many were summed.
    ++drive.read;
    if (!part->read) {
      ++drive.skipped;
      previousStop = nullptr;
      continue;
    }
    const DriveStop& stop = stops[i];
    // previousStop stays as it was, so the normal recordings on either side of a repeated event
    // can still join.
    if (RepeatsNormalRecording(stops, i)) continue;
    metres += part->distanceMetres;
    for (int speed : part->speeds) {
      // Standing still does not lower the average: 0, 40 and 60 give 50.
      if (speed <= 0) continue;
      speedSum += speed;
      ++speedCount;
      drive.maximumSpeedKmh = std::max(drive.maximumSpeedKmh, speed);
    }
    for (const DrivingEvent& event : part->events)
      drive.events.push_back({static_cast<int>(i), event});

    const std::optional<TimedFix> firstFix = EdgeFix(stop, *part, true);
    if (previousStop && previousEnd && firstFix &&
        drives::Continues(previousStop->start, previousStop->lengthMs, stop.start) &&
        firstFix->atMs - previousEnd->atMs <= kDriveGapToleranceMs + 1000 &&
        firstFix->atMs > previousEnd->atMs) {
      metres += GeodesicDistance(previousEnd->fix.latitude, previousEnd->fix.longitude,
                                 firstFix->fix.latitude, firstFix->fix.longitude);
    }
    previousStop = &stop;
    // Empty when this recording has no valid fix, and then the next one adds no joining stretch.
    previousEnd = EdgeFix(stop, *part, false);
  }
  drive.distanceKm = metres / 1000.0;
  if (speedCount > 0) drive.averageSpeedKmh = static_cast<int>(speedSum / speedCount);
  return drive;
}
