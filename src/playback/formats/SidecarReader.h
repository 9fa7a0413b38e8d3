#pragma once

#include <QString>
#include <memory>

#include "telemetry/TelemetryReader.h"

// A track file beside the video with the same base name: NMEA text (.nmea, .gps, any letter
// case; see NmeaText.h) or GPX 1.0/1.1 (.gpx: track points with time, elevation and,
// when given, speed and course; points are placed by their time from the first point's).
// Only regular files are read, never a link's target that is no regular file or a FIFO.
// Null when the video has no such file.
std::unique_ptr<TelemetryReader> OpenSidecar(const QString& videoPath);

// The GPX reader on its own (bytes of the file).
std::unique_ptr<TelemetryReader> ReadGpxTrack(const QByteArray& bytes);
