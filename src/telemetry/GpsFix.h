#pragma once

#include <cstdint>
#include <optional>

// Position of one second of a recording. Coordinates are decimal degrees, negative south of
// the equator and west of Greenwich; they mean something only when `valid` is set (a
// position of 0, 0 is a real place, so zero is no "no fix" marker).
struct GpsFix {
  static constexpr int64_t kNoTime = INT64_MIN;

  double latitude = 0.0;
  double longitude = 0.0;
  bool valid = false;
  // UTC time of the fix from the sentence's date and time fields, in milliseconds since
  // 1970-01-01; kNoTime when the sentence carried no usable date and time.
  int64_t utcMs = kNoTime;
  // Speed over ground as the sentence gave it, in km/h (0 when it gave none).
  double speedKmh = 0.0;
  // Course over ground in degrees from true north, when the source gave one.
  std::optional<double> courseDeg;
  // Height above the ellipsoid (GPMF, CAMM) or mean sea level (NMEA GGA, GPX), metres.
  std::optional<double> altitudeM;
  // Horizontal dilution of precision as the source gave it (GPMF GPSP is divided by 100).
  std::optional<double> dilution;
};
