#pragma once

#include <QDateTime>
#include <cstdint>
#include <vector>

#include "telemetry/DrivingEvents.h"
#include "telemetry/GpsFix.h"

class MetadataTimeline;

// The telemetry of one recording of a drive, as the drive's figures, route, events and graph
// are folded from it: the per-second fixes, speeds and G values and the recording's own
// totals.
struct DriveRecordingTelemetry {
  int recordIndex = -1;
  bool read = false;          // false: the file could not be read as a recording
  std::vector<GpsFix> fixes;  // per second
  std::vector<int> speeds;    // km/h per second
  std::vector<int> gValues;   // the G-sensor graph's value per second
  double distanceMetres = 0;  // the recording's own distance (its fixes, chained)
  std::vector<DrivingEvent> events;
};

// The part of one recording read from its timeline.
DriveRecordingTelemetry DriveRecordingOf(int recordIndex, const MetadataTimeline& timeline);

// A recording of a drive as the fold sees it: where it starts on the camera's clock, how long
// it runs (-1: not known) and whether it is an event recording.
struct DriveStop {
  int recordIndex = -1;
  QDateTime start;
  int64_t lengthMs = -1;
  bool event = false;
};

// A driving event of a drive: the recording it is in (its place among the drive's
// recordings) and the event, timed from that recording's start.
struct DriveEventMark {
  int member = 0;
  DrivingEvent event;
};

// A drive's figures over the recordings read so far.
struct DriveTelemetry {
  int total = 0;    // recordings of the drive
  int read = 0;     // read, readable or not
  int skipped = 0;  // of those, the ones that could not be read
  double distanceKm = 0;
  int averageSpeedKmh = 0;  // over the seconds with a speed above 0, as a recording's average
  int maximumSpeedKmh = 0;
  std::vector<DriveEventMark> events;  // in drive order
  bool Complete() const { return total > 0 && read == total; }
};

// Folds the parts read so far into the drive's figures. `parts[i]` belongs to `stops[i]`;
// null: not read yet. A recording's own distance counts as it is; two recordings are
// joined by the straight line between the last fix of one and the first of the next only
// when the next continues the other (drives::Continues) and the two fixes lie within the
// drive gap tolerance (plus the second between them) on the camera's clock. An event
// recording whose moment a normal recording of the drive also holds counts once: its
// distance, speeds and events are left out.
DriveTelemetry FoldDrive(const std::vector<DriveStop>& stops,
                         const std::vector<const DriveRecordingTelemetry*>& parts);

// Whether stops[index] is an event recording whose whole time a normal recording of the
// drive also covers (the camera wrote the same moment twice).
bool RepeatsNormalRecording(const std::vector<DriveStop>& stops, size_t index);
