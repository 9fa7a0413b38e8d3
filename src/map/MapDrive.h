#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/DriveSettings.h"
#include "telemetry/DriveTelemetry.h"
#include "telemetry/DrivingEvents.h"
#include "telemetry/GpsFix.h"

// The drive of the open recording as the maps show it beside that recording's own route:
// each recording's per-second fixes (empty while not read) and the drive's events.
struct MapDrive {
  struct Recording {
    int recordIndex = -1;
    std::vector<GpsFix> fixes;  // per second
  };
  struct Event {
    int member = 0;  // the recording it is in
    DrivingEvent event;
  };
  std::vector<Recording> recordings;  // in drive order
  int openMember = -1;                // the open recording's place; its route is drawn apart
  std::vector<Event> events;
  QString note;  // the drive's figures or the reading's progress, shown over the map
};

// The maps redraw a drive read in the background at most this often: a drive of an hour
// arrives as dozens of recordings a few milliseconds apart, and each redraw hands the whole
// route to two pages (about 2.5 ms for an hour's route on the window thread).
inline constexpr int kDriveRedrawMs = 100;

// A place of the drive: a recording (record index) and its second.
struct MapDrivePlace {
  int recordIndex = -1;
  int second = 0;
  bool operator==(const MapDrivePlace&) const = default;
};

// What the maps say of a drive, in the unit: while its recordings are read, how many of
// them are ("Reading the drive: 12 of 60 recordings"); then its distance, average and
// maximum speed ("Drive 37.9 km, average / max 45 / 82 km/h"), and how many recordings
// could not be read, if any. Translated (context "MapWindows").
QString DriveNoteText(const DriveTelemetry& drive, SpeedUnit unit);

// The page's setDriveRoute argument: {"note": the note, "route": segments of every recording but
// the open one (as RouteJson gives them: a second without a position ends a segment, and each
// recording is segments of its own, never joined to the next), "events": [[latitude, longitude,
// "impact" or another kind name], ...] at the position of each event's second that has one}.
QString DriveRouteJson(const MapDrive& drive);

// The place of the drive whose position lies nearest to the point; nullopt without any.
std::optional<MapDrivePlace> NearestDrivePlace(const MapDrive& drive, double latitude,
                                               double longitude);
