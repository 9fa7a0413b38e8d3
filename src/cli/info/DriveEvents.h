#pragma once

#include <QByteArray>

#include "app/DriveSettings.h"
#include "cli/info/RecordingListing.h"

// The drives of a listed card and the driving events of each: every recording is read (its
// length and G-sensor samples), the recordings are grouped into drives by the drive rule
// and each drive lists its events in time order.
//
// Text: a line per drive, "drive", number, start (yyyy-MM-dd HH:mm:ss), length (s), recording
// count, distance in the unit with its name; then a line per event, "event", drive number,
// kind, wall-clock time, second in its recording, peak g and the recording's path; tab
// separated. JSON is metric whatever the unit: {"folder", "units": "metric", "drives":
// [{"start", "lengthSeconds", "distanceKm", "recordings": [path...], "events": [{"kind",
// "time", "recording", "offsetSeconds", "peakG"}]}]}.
QByteArray ListDriveEvents(const RecordingListing& listing, const EventThresholds& thresholds,
                           bool json, SpeedUnit unit);
