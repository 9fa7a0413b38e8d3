#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "playback/formats/Mp4Index.h"
#include "telemetry/TelemetryReader.h"

// The open camera-motion metadata track (`camm` sample entry in a `meta` track). Each
// sample is one little-endian record: 16 reserved bits, a 16-bit type, then its data.
// Type 3: acceleration X, Y, Z as floats in m/s². Type 5: latitude, longitude (degrees)
// and altitude (m) as doubles. Type 6: GPS time (double, seconds since the GPS epoch
// 1980-01-06, leap seconds not counted), fix type (int32: 0 none, 2 2D, 3 3D), latitude,
// longitude (doubles), altitude, horizontal and vertical accuracy, velocity east, north and
// up, speed accuracy (floats, m and m/s). Other types (angle axis, exposure, gyro, local
// position, magnetic field) are skipped.
struct CammRecord {
  enum class Kind { kOther, kAcceleration, kPosition };
  Kind kind = Kind::kOther;
  double acceleration[3] = {0, 0, 0};
  bool valid = false;  // a position with a fix, on the globe
  double latitude = 0, longitude = 0, altitudeM = 0;
  std::optional<double> speedMs, courseDeg, accuracyM;
  std::optional<int64_t> utcMs;
};
CammRecord ParseCammRecord(std::string_view sample);

// Null when the file cannot be read.
std::unique_ptr<TelemetryReader> ReadCammTrack(const QString& path, const Mp4Track& track);
