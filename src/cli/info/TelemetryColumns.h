#pragma once

#include <vector>

#include "app/DriveSettings.h"
#include "cli/info/RecordingListing.h"
#include "telemetry/GpxWriter.h"

// Reads the streams and the telemetry of every listed recording and appends the columns
// "loadable", "duration" (whole seconds), "videoStreams", "audio" ("none", "pcm" or
// "compressed"), "distanceKm", "averageSpeed", "maximumSpeed" (km/h), "firstPosition" and
// "lastPosition" ("latitude,longitude" of the first and last valid fix, empty without one),
// "telemetryFormat" (the camera layout read: recorder, gpmf, camm, nmea-text, freegps,
// nmea-box, nmea-sidecar, 3gf-sidecar or gpx) and "telemetryNote" (empty, or "this camera's GPS data is not supported").
// A recording that cannot be read gets "loadable" false and empty figures. When track is
// given, each loadable recording adds its valid fixes to it as one segment.
void AddTelemetryColumns(RecordingListing& listing, std::vector<GpxSegment>* track);

// The text listing's distance and speeds in the unit (its JSON stays metric): distanceKm in
// km or miles, averageSpeed and maximumSpeed in km/h or mph, rounded as the metric ones.
void ShowInUnit(RecordingListing& listing, SpeedUnit unit);
