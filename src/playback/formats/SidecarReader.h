#pragma once

#include <QString>
#include <memory>

#include "telemetry/TelemetryReader.h"

// A track file beside the video with the same base name: NMEA text (.nmea, .gps, any letter
// case; see NmeaText.h) or GPX 1.0/1.1 (.gpx: track points with time, elevation and,
// when given, speed and course; points are placed by their time from the first point's).
// A dashcam's file per camera (YYYYMMDD_HHMMSS_<type><camera>.mp4) also takes the moment's
// track file without the camera letter and its accelerometer file (.3gf), which is read on
// its own when the moment has no track file (G-sensor samples, no GPS).
// Only regular files are read, never a link's target that is no regular file or a FIFO.
// Null when the video has no such file.
std::unique_ptr<TelemetryReader> OpenSidecar(const QString& videoPath);

// The GPX reader on its own (bytes of the file).
std::unique_ptr<TelemetryReader> ReadGpxTrack(const QByteArray& bytes);
