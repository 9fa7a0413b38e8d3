#pragma once

#include <QString>
#include <memory>

#include "playback/formats/Mp4Index.h"
#include "telemetry/TelemetryReader.h"

// GPMF in a `gpmd` track (action cameras): GPS5, GPS9 and the Karma's GLPI positions and
// ACCL accelerations of every payload, timed by the payload's place in the sample table
// (a payload's n samples spread evenly over its duration). Null when the file cannot be read.
std::unique_ptr<TelemetryReader> ReadGpmfTrack(const QString& path, const Mp4Track& track);
