/*
 * Decodes one GPS block held in memory into a fix. Checks run from cheap to specific: magic,
 * length, known pattern, then time and status, and only then the position. A block that fails a
 * later check is reported as unsupported, so the caller can tell an unreadable layout from a
 * camera that had no fix.
 */
#include "playback/formats/FreeGpsBlock.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kFixedPartBytes = 0x5c;   // up to the end of the course float
constexpr size_t kDoublesEndBytes = 0xa8;  // up to the end of the altitude double
constexpr double kAgreeDdmm = 0.001;       // doubles and floats agree within this (DDMM.MMMM)

uint32_t U32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}
double F32(std::string_view b, size_t at) {
  const uint32_t bits = U32(b, at);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}
double F64(std::string_view b, size_t at) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(b[at + i]);
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

// DDDMM.MMMM to degrees; NaN when it is no such number.
double FromDdmm(double v) {
  // 18000 is 180 degrees, the longitude limit; the tighter latitude limit is checked by the
  // caller. 4807.038 splits into 48 degrees and 7.038 minutes, giving 48.1173.
  if (!std::isfinite(v) || v < 0 || v > 18000.0) return NAN;
  const double degrees = std::floor(v / 100.0);
  const double minutes = v - degrees * 100.0;
  if (minutes >= 60.0) return NAN;
  return degrees + minutes / 60.0;
}

// Days since 1970-01-01. Years are counted from March, so a leap day falls at the end and needs no
// special case: 2000-01-01 is treated as the eleventh month of 1999 and gives 10957.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// Byte patterns of layouts whose positions are enciphered (an XOR-ed text form).
bool LooksEnciphered(std::string_view b) {
  static constexpr unsigned char kXorText[] = {0xaa, 0xaa, 0xf2, 0xe1, 0xf0, 0xee, 0x54, 0x54};
  return b.size() >= 26 && std::memcmp(b.data() + 18, kXorText, sizeof kXorText) == 0;
}

}  // namespace

FreeGpsBlockKind ParseFreeGpsBlock(std::string_view b, FreeGpsFix* fix) {
  if (b.size() < 12 || b.substr(4, 8) != "freeGPS ") return FreeGpsBlockKind::kNotFreeGps;
  // This length covers the fixed-offset reads below, the last of which is the float at 0x58. The
  // doubles lie further on and have their own length check.
  if (b.size() < kFixedPartBytes + 4 || LooksEnciphered(b)) return FreeGpsBlockKind::kUnsupported;
  const uint32_t hour = U32(b, 0x30), minute = U32(b, 0x34), second = U32(b, 0x38);
  uint32_t year = U32(b, 0x3c);
  const uint32_t month = U32(b, 0x40), day = U32(b, 0x44);
  const char status = b[0x48], latRef = b[0x49], lonRef = b[0x4a];
  // Accepts both a two-digit and a full year: 24 becomes 2024, and 2024 stays.
  if (year < 2000) year += 2000;
  // Implausible clock values are taken as a sign of another layout. Second 60 is let through for
  // leap seconds.
  const bool known = (status == 'A' || status == 'V') && hour < 24 && minute < 60 && second < 61 &&
                     month >= 1 && month <= 12 && day >= 1 && day <= 31 && year < 2200;
  if (!known) return FreeGpsBlockKind::kUnsupported;
  *fix = FreeGpsFix();
  fix->utcMs = (DaysFromCivil(year, static_cast<int>(month), static_cast<int>(day)) * 86400 +
                hour * 3600 + minute * 60 + second) *
               1000;
  // With status 'V' the block is recognised but only its time is filled in, so callers must look
  // at fix->valid before using the position.
  if (status != 'A') return FreeGpsBlockKind::kRecognised;
  if ((latRef != 'N' && latRef != 'S') || (lonRef != 'E' && lonRef != 'W'))
    return FreeGpsBlockKind::kUnsupported;
  double lat = F32(b, 0x4c), lon = F32(b, 0x50);
  if (b.size() >= kDoublesEndBytes) {
    const double lat2 = F64(b, 0x70), lon2 = F64(b, 0x80);
    // Compared before conversion, because the tolerance is in DDMM units. A float near 12131 is
    // stored in steps of about 0.001, so its rounding error stays within it. If the doubles are
    // NaN or unrelated data, the comparison fails and the floats are kept.
    if (std::abs(lat2 - lat) < kAgreeDdmm && std::abs(lon2 - lon) < kAgreeDdmm) {
      lat = lat2;
      lon = lon2;
      const double altitude = F64(b, 0xa0);
      if (std::isfinite(altitude)) fix->altitudeM = altitude;
    }
  }
  lat = FromDdmm(lat);
  lon = FromDdmm(lon);
  const double knots = F32(b, 0x54), course = F32(b, 0x58);
  // A position that cannot be one means a layout we do not know: show nothing rather than
  // a wrong place.
  if (!std::isfinite(lat) || !std::isfinite(lon) || lat > 90.0 || lon > 180.0 ||
      !std::isfinite(knots) || knots < 0)
    return FreeGpsBlockKind::kUnsupported;
  fix->valid = true;
  // FromDdmm rejects negative input, so the sign comes from the hemisphere letter alone.
  fix->latitude = latRef == 'S' ? -lat : lat;
  fix->longitude = lonRef == 'W' ? -lon : lon;
  fix->speedKnots = knots;
  fix->courseDeg = std::isfinite(course) ? course : 0;
  return FreeGpsBlockKind::kRecognised;
}
