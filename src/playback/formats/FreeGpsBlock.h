#pragma once

#include <optional>
#include <string_view>

// One "freeGPS " block of a Novatek-based camera: a `free` box (usually 32 KiB) whose
// payload starts with "GPS ", one fix in it. Layout, all little-endian, offsets from the
// box's first byte: 0x30 hour, minute, second, year (from 2000), month, day as 32-bit
// integers; 0x48 status ('A' valid, 'V' none), latitude hemisphere, longitude hemisphere,
// one spare byte; 0x4c latitude and 0x50 longitude as 32-bit floats in DDDMM.MMMM, 0x54
// speed in knots and 0x58 course in degrees as floats. Some models repeat the position as
// doubles at 0x70 (latitude), 0x80 (longitude) and the altitude at 0xa0; those are used when
// they agree with the floats.
struct FreeGpsFix {
  bool valid = false;  // status 'A'
  double latitude = 0, longitude = 0;
  double speedKnots = 0, courseDeg = 0;
  std::optional<double> altitudeM;
  int64_t utcMs = 0;
};

enum class FreeGpsBlockKind {
  kNotFreeGps,   // no "freeGPS " magic
  kRecognised,   // the layout above
  kUnsupported,  // the magic, but an obfuscated or unknown layout: no position to trust
};

// Reads a block; the fix is set only for kRecognised.
FreeGpsBlockKind ParseFreeGpsBlock(std::string_view block, FreeGpsFix* fix);
