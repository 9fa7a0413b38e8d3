#include "telemetry/GpsRecord.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr double kKmhPerKnot = 1.852;
// Coordinates are read as ddmm.mmmm scaled by 10000 to an integer, so a fix is resolved to a
// ten-thousandth of a minute (about 0.2 m), as the camera's own software rounds them.
constexpr double kCoordinateScale = 10000.0;
constexpr double kLargestScaled = 2147483647.0;  // the scaled value must fit 32 bits
constexpr size_t kRmcFieldCount = 12;            // identifier .. magnetic variation letter

enum RmcField {
  kTime = 1,
  kStatus = 2,
  kLatitude = 3,
  kNorthSouth = 4,
  kLongitude = 5,
  kEastWest = 6,
  kSpeedKnots = 7,
  kDate = 9,
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Position of the '$' of the first "$xxRMC," in the text (xx: any talker), or npos.
size_t FindRmcStart(std::string_view text) {
  for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
    std::string_view rest = text.substr(at);
    if (rest.size() >= 7 && IsUpper(rest[1]) && IsUpper(rest[2]) && rest.substr(3, 4) == "RMC,")
      return at;
  }
  return std::string_view::npos;
}

// The sentence body between '$' and its end ('*', line end, NUL or the next '$'), checked
// against its checksum when it has one. Empty optional when the checksum is wrong.
std::optional<std::string_view> SentenceBody(std::string_view text, size_t start) {
  size_t end = start + 1;
  while (end < text.size()) {
    char c = text[end];
    if (c == '*' || c == '\r' || c == '\n' || c == '\0' || c == '$') break;
    ++end;
  }
  std::string_view body = text.substr(start + 1, end - start - 1);
  if (end < text.size() && text[end] == '*') {
    if (end + 2 >= text.size()) return std::nullopt;  // '*' without two digits
    int high = HexValue(text[end + 1]);
    int low = HexValue(text[end + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    uint8_t sum = 0;
    for (char c : body) sum ^= static_cast<uint8_t>(c);
    if (sum != high * 16 + low) return std::nullopt;
  }
  return body;
}

struct RmcFields {
  std::array<std::string_view, kRmcFieldCount> text{};
  size_t count = 0;  // fields present (at most kRmcFieldCount are kept)
};

RmcFields SplitFields(std::string_view body) {
  RmcFields fields;
  while (fields.count < fields.text.size()) {
    size_t comma = body.find(',');
    fields.text[fields.count++] = body.substr(0, comma);
    if (comma == std::string_view::npos) break;
    body.remove_prefix(comma + 1);
  }
  return fields;
}

// A sentence cut short (the end of a log, a card pulled out while writing) often has no
// checksum left to reject it, and a number cut in the middle still reads as a number:
// "...,4807.038,N,011" would be a fix at 0.18 degrees east. So the fields up to the speed
// must all be there, the speed ended by its comma, and each coordinate given must have its
// hemisphere letter (empty coordinates are a receiver's plain "no position").
bool IsComplete(const RmcFields& fields) {
  const auto& f = fields.text;
  const bool latitudeComplete =
      f[kLatitude].empty() || f[kNorthSouth] == "N" || f[kNorthSouth] == "S";
  const bool longitudeComplete =
      f[kLongitude].empty() || f[kEastWest] == "E" || f[kEastWest] == "W";
  return fields.count > kSpeedKnots + 1 && latitudeComplete && longitudeComplete;
}

// ddmm.mmmm (or dddmm.mmmm) to degrees, never negative; empty when the field holds no usable
// number or the result is beyond `limit` degrees.
std::optional<double> Degrees(std::string_view field, double limit) {
  bool found = false;
  double value = NmeaFieldValue(field, &found);
  if (!found || value < 0.0 || value * kCoordinateScale > kLargestScaled) return std::nullopt;
  auto scaled = static_cast<int64_t>(value * kCoordinateScale);
  const int64_t wholeDegrees = scaled / 1000000;  // the dd part: truncation intended
  double degrees =
      static_cast<double>(scaled % 1000000) / 60.0 / 10000.0 + static_cast<double>(wholeDegrees);
  if (degrees > limit) return std::nullopt;
  return degrees;
}

int TwoDigits(std::string_view text, size_t at) {
  if (text.size() < at + 2 || !IsDigit(text[at]) || !IsDigit(text[at + 1])) return -1;
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// hhmmss[.sss] and ddmmyy to UTC milliseconds; years 80..99 are 1980..1999, 00..79 2000..2079.
int64_t UtcMs(std::string_view time, std::string_view date) {
  int hour = TwoDigits(time, 0), minute = TwoDigits(time, 2), second = TwoDigits(time, 4);
  int day = TwoDigits(date, 0), month = TwoDigits(date, 2), year = TwoDigits(date, 4);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60 ||
      date.size() != 6 || year < 0 || month < 1 || month > 12 || day < 1)
    return GpsFix::kNoTime;
  year += year < 80 ? 2000 : 1900;
  static constexpr std::array<int, 12> kMonthDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day > kMonthDays[month - 1] || (month == 2 && day == 29 && !leap)) return GpsFix::kNoTime;

  int millis = 0;
  if (time.size() > 6) {
    if (time[6] != '.') return GpsFix::kNoTime;
    int scale = 100;
    for (size_t i = 7; i < time.size(); ++i) {
      if (!IsDigit(time[i])) return GpsFix::kNoTime;
      millis += (time[i] - '0') * scale;
      scale /= 10;
    }
  } else if (time.size() != 6) {
    return GpsFix::kNoTime;
  }
  int64_t seconds = DaysFromCivil(year, month, day) * 86400 + int64_t{hour} * 3600 +
                    int64_t{minute} * 60 + second;
  return seconds * 1000 + millis;
}

}  // namespace

double NmeaFieldValue(std::string_view field, bool* found) {
  if (found) *found = false;
  size_t at = 0;
  while (at < field.size() && IsBlank(field[at])) ++at;
  bool negative = false;
  if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
    negative = field[at] == '-';
    ++at;
  }
  // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
  if (at >= field.size() || !(IsDigit(field[at]) || field[at] == '.')) return 0.0;
  double value = 0.0;
  auto [end, error] = std::from_chars(field.data() + at, field.data() + field.size(), value,
                                      std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  (void)end;
  if (found) *found = true;
  return negative ? -value : value;
}

GpsRecord DecodeGpsRecord(std::string_view record) {
  GpsRecord result;
  size_t start = FindRmcStart(record);
  if (start == std::string_view::npos) return result;
  std::optional<std::string_view> body = SentenceBody(record, start);
  if (!body) return result;
  const RmcFields split = SplitFields(*body);
  const auto& fields = split.text;
  if (fields[kStatus] != "A" || !IsComplete(split)) return result;
  result.checksPassed = true;

  std::optional<double> latitude = Degrees(fields[kLatitude], 90.0);
  std::optional<double> longitude = Degrees(fields[kLongitude], 180.0);
  if (!latitude || !longitude) return result;
  result.fix.valid = true;
  result.fix.latitude = fields[kNorthSouth] == "S" ? -*latitude : *latitude;
  result.fix.longitude = fields[kEastWest] == "W" ? -*longitude : *longitude;
  result.fix.utcMs = UtcMs(fields[kTime], fields[kDate]);

  bool found = false;
  double kmh = NmeaFieldValue(fields[kSpeedKnots], &found) * kKmhPerKnot;
  if (found && kmh >= 0.0 && kmh < kLargestScaled) {
    result.fix.speedKmh = kmh;
    result.speedKmh = static_cast<int>(kmh);
  }
  return result;
}
