/*
 * Parses one GPMF payload into fixes, accelerations and clock pairs. ParseGpmfPayload checks the
 * first entry, then ReadContainer walks the nested entries and hands each stream to ReadStream,
 * which uses Rows to turn raw data into scaled numbers. Cursors limited to their own entry keep a
 * wrong size from reaching into the next one. Results gather in one GpmfPayload, and implausible
 * fixes are removed at the end.
 */
#include "playback/formats/GpmfPayload.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "playback/formats/ByteCursor.h"
#include "telemetry/GpsFix.h"

namespace {

constexpr int kMaxDepth = 4;  // DEVC > STRM > values; anything deeper is not GPMF we read
constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kMs2000 = 946684800000;  // 2000-01-01 in UTC milliseconds

struct Entry {
  uint32_t key = 0;
  char type = 0;
  uint8_t structSize = 0;
  uint16_t repeat = 0;
  ByteCursor data;
};

// A size of 0 means an unknown type, which makes Rows reject the whole entry.
int TypeSize(char type) {
  switch (type) {
    case 'b':
    case 'B':
    case 'c':
      return 1;
    case 's':
    case 'S':
      return 2;
    case 'l':
    case 'L':
    case 'f':
    case 'q':
    case 'F':
      return 4;
    case 'd':
    case 'j':
    case 'J':
    case 'Q':
      return 8;
    case 'G':
    case 'U':
      return 16;
    default:
      return 0;
  }
}

// The type byte decides both width and signedness. Running out of data gives 0 and marks the
// cursor failed, which Rows checks after each row.
double ReadValue(ByteCursor& c, char type) {
  switch (type) {
    case 'b':
      return static_cast<int8_t>(c.U8());
    case 'B':
      return c.U8();
    case 's':
      return static_cast<int16_t>(c.U16());
    case 'S':
      return c.U16();
    case 'l':
      return static_cast<int32_t>(c.U32());
    case 'L':
      return c.U32();
    case 'f': {
      uint32_t bits = c.U32();
      float f;
      std::memcpy(&f, &bits, 4);
      return f;
    }
    case 'd': {
      uint64_t bits = c.U64();
      double d;
      std::memcpy(&d, &bits, 8);
      return d;
    }
    case 'j':
      return static_cast<double>(static_cast<int64_t>(c.U64()));
    case 'J':
      return static_cast<double>(c.U64());
    case 'q':
      // Fixed point with 16 fraction bits: 0x00018000 is 98304, and 98304 / 65536 is 1.5. 'Q'
      // below does the same with 32 fraction bits.
      return static_cast<int32_t>(c.U32()) / 65536.0;
    case 'Q':
      return static_cast<double>(static_cast<int64_t>(c.U64())) / 4294967296.0;
    default:
      // Types with no numeric reading here still have their bytes skipped, so the fields after
      // them stay aligned.
      c.Skip(static_cast<uint64_t>(TypeSize(type)));
      return 0;
  }
}

// Rows of numbers of an entry: one row per structure, one value per field, divided by SCAL
// (one divisor for all fields or one per field). Empty when the layout does not add up.
std::vector<std::vector<double>> Rows(const Entry& e, const std::string& typeText,
                                      const std::vector<double>& scale) {
  std::string fields;
  if (e.type == '?') {
    fields = typeText;
  } else {
    const int size = TypeSize(e.type);
    // A simple type is repeated to fill the structure: type 'l' with a structure of 20 bytes
    // becomes five 'l' fields.
    if (size == 0 || e.structSize % size != 0) return {};
    fields.assign(static_cast<size_t>(e.structSize / size), e.type);
  }
  int rowBytes = 0;
  for (char t : fields) {
    if (TypeSize(t) == 0) return {};
    rowBytes += TypeSize(t);
  }
  // The field widths must add up to the declared structure size exactly; otherwise each further
  // row would start at the wrong byte.
  if (rowBytes != e.structSize || fields.empty()) return {};
  std::vector<std::vector<double>> rows;
  ByteCursor c = e.data;
  rows.reserve(e.repeat);
  for (int r = 0; r < e.repeat; ++r) {
    std::vector<double> row(fields.size());
    for (size_t f = 0; f < fields.size(); ++f) {
      double value = ReadValue(c, fields[f]);
      // A divisor count that is neither one nor the number of fields leaves the values undivided.
      // With a single divisor of 1000, a raw 2500 becomes 2.5.
      const double divisor = scale.size() == fields.size() ? scale[f]
                             : scale.size() == 1           ? scale[0]
                                                           : 1.0;
      // A zero or non-finite divisor is ignored and the raw value kept.
      if (divisor != 0 && std::isfinite(divisor)) value /= divisor;
      row[f] = value;
    }
    if (!c.Ok()) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Cuts at the first NUL, which drops padding counted in the entry's size; without a NUL the whole
// data is used.
std::string Text(const Entry& e) {
  std::string text(reinterpret_cast<const char*>(e.data.Here()), e.data.Size());
  return text.substr(0, text.find('\0'));
}

// Days since 1970-01-01 with the year starting in March; 2000-03-01 gives 11017.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// GPSU: "yymmddhhmmss.sss" (years from 2000), as text or the 16-byte 'U' form.
std::optional<int64_t> GpsuMs(const std::string& t) {
  // The twelve digits are required, so the fixed positions read by two() exist and are numeric.
  // The fraction is optional.
  if (t.size() < 12) return std::nullopt;
  for (int i = 0; i < 12; ++i)
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  auto two = [&t](int at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
  const int month = two(2), day = two(4), hour = two(6), minute = two(8), second = two(10);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  int64_t ms =
      (DaysFromCivil(2000 + two(0), month, day) * 86400 + hour * 3600 + minute * 60 + second) *
      1000;
  if (t.size() > 13 && t[12] == '.') {
    // The digits weigh 100, 10 and 1 ms, so ".5" adds 500 and ".123" adds 123. Once scale reaches
    // 0, further digits are ignored.
    int scale = 100;
    for (size_t i = 13; i < t.size() && scale > 0 && t[i] >= '0' && t[i] <= '9'; ++i, scale /= 10)
      ms += (t[i] - '0') * scale;
  }
  return ms;
}

bool ReadEntry(ByteCursor& c, Entry* e) {
  e->key = c.U32();
  e->type = static_cast<char>(c.U8());
  e->structSize = c.U8();
  e->repeat = c.U16();
  // At most 255 * 65535, so neither this product nor the rounding up to four bytes can overflow 32
  // bits.
  const uint32_t size = uint32_t{e->structSize} * e->repeat;
  const uint32_t padded = (size + 3) & ~3u;
  // The padded size must fit too. On false the position of the next entry is unknown, so callers
  // stop reading that level but keep what they already have.
  if (!c.Ok() || padded > c.Remaining()) return false;
  // The data excludes the padding, which is skipped separately: a size of 10 takes 10 bytes and
  // then skips 2.
  e->data = c.Take(size);
  c.Skip(padded - size);
  return true;
}

// A small whole number from a value the file gave (fix types); -2 when it is none.
int SmallInt(double value) {
  // The range check comes first because converting an oversized double to int is undefined. -2 is
  // below 2, so ReadGpmfTrack treats it as no lock.
  return std::isfinite(value) && std::abs(value) < 1e6 ? static_cast<int>(value) : -2;
}

GpmfFix MakeFix(double fraction, double latitude, double longitude, double altitudeM,
                double speedMs) {
  GpmfFix fix;
  fix.fraction = fraction;
  fix.latitude = latitude;
  fix.longitude = longitude;
  fix.altitudeM = altitudeM;
  fix.speedMs = speedMs;
  return fix;
}

bool PlausiblePosition(double latitude, double longitude) {
  return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90.0 &&
         std::abs(longitude) <= 180.0;
}

// One STRM: sticky SCAL/TYPE/GPSU/GPSF/GPSP first, then its samples.
void ReadStream(ByteCursor c, GpmfPayload* out) {
  // These values apply to the sample entries that follow them in the same stream, until replaced.
  // They are local, so nothing carries over to the next stream.
  std::vector<double> scale;
  std::string typeText;
  std::optional<int64_t> gpsu;
  int fixMode = -1;
  std::optional<double> dilution;
  Entry e;
  while (c.Remaining() >= 8 && ReadEntry(c, &e)) {
    switch (e.key) {
      case FourCc("SCAL"): {
        scale.clear();
        // Flattened, so five rows of one divisor and one row of five give the same list. No scale
        // is passed, as divisors are not themselves scaled.
        for (const auto& row : Rows(e, {}, {}))
          for (double v : row) scale.push_back(v);
        break;
      }
      case FourCc("TYPE"):
        typeText = Text(e);
        break;
      case FourCc("GPSU"):
        // Unreadable text clears an earlier time instead of leaving a stale one.
        gpsu = GpsuMs(Text(e));
        break;
      case FourCc("GPSF"): {
        auto rows = Rows(e, {}, {});
        if (!rows.empty() && !rows[0].empty()) fixMode = SmallInt(rows[0][0]);
        break;
      }
      case FourCc("GPSP"): {
        auto rows = Rows(e, {}, {});
        if (!rows.empty() && !rows[0].empty()) dilution = rows[0][0] / 100.0;
        break;
      }
      case FourCc("GPS5"):
      case FourCc("GPS9"):
      case FourCc("GLPI"):
      case FourCc("ACCL"):
      case FourCc("SYST"): {
        const auto rows = Rows(e, typeText, scale);
        const double n = static_cast<double>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
          const auto& r = rows[i];
          // Spreads the rows evenly over the payload: of 18 rows, row 9 sits at 0.5. The result
          // stays below 1, and with no rows the loop never divides.
          const double fraction = static_cast<double>(i) / n;
          // A row with fewer columns than its key needs matches no branch and is dropped.
          if (e.key == FourCc("ACCL") && r.size() >= 3) {
            out->accelerations.push_back({fraction, {r[0], r[1], r[2]}});
          } else if (e.key == FourCc("SYST") && r.size() >= 2) {
            out->systemClock.emplace_back(r[0], static_cast<int64_t>(std::llround(r[1] * 1000.0)));
          } else if (e.key == FourCc("GPS5") && r.size() >= 5) {
            // Columns are latitude, longitude, altitude and ground speed. Fix mode, dilution and
            // time are not in the row and come from the entries read before it.
            GpmfFix fix = MakeFix(fraction, r[0], r[1], r[2], r[3]);
            fix.fixMode = fixMode;
            fix.dilution = dilution;
            fix.baseUtcMs = gpsu;
            out->fixes.push_back(fix);
          } else if (e.key == FourCc("GPS9") && r.size() >= 9) {
            GpmfFix fix = MakeFix(fraction, r[0], r[1], r[2], r[3]);
            fix.fixMode = SmallInt(r[8]);
            fix.dilution = r[7];
            // Column 5 counts days since 2000 and column 6 seconds of the day. The limits keep the
            // conversions in range; day 1 at 1.5 s gives 946684800000 + 86400000 + 1500.
            if (std::isfinite(r[5]) && std::isfinite(r[6]) && std::abs(r[5]) < 1e6 &&
                std::abs(r[6]) < 1e6)
              fix.utcMs = kMs2000 + static_cast<int64_t>(r[5]) * kMsPerDay +
                          static_cast<int64_t>(std::llround(r[6] * 1000.0));
            out->fixes.push_back(fix);
          } else if (e.key == FourCc("GLPI") && r.size() >= 9) {
            // time, latitude, longitude, altitude, relative altitude, vx, vy, vz, heading
            GpmfFix fix = MakeFix(fraction, r[1], r[2], r[3], std::hypot(r[5], r[6]));
            fix.courseDeg = r[8];
            fix.systemTimeS = r[0];
            out->fixes.push_back(fix);
          }
        }
        break;
      }
      default:
        break;
    }
  }
}

void ReadContainer(ByteCursor c, int depth, GpmfPayload* out) {
  // Bounds the recursion, so deeply nested input cannot exhaust the stack.
  if (depth > kMaxDepth) return;
  Entry e;
  while (c.Remaining() >= 8 && ReadEntry(c, &e)) {
    // Type 0 marks a container; plain values at this level belong to no stream and are passed
    // over.
    if (e.type != 0) continue;
    if (e.key == FourCc("STRM")) {
      ReadStream(e.data, out);
    } else {
      ReadContainer(e.data, depth + 1, out);
    }
  }
}

}  // namespace

bool LooksLikeGpmf(std::string_view bytes) {
  ByteCursor c(bytes);
  Entry e;
  // Looks at the first entry only. ReadEntry fails when the declared size exceeds the bytes given,
  // so a truncated container is refused as well.
  return c.Remaining() >= 8 && ReadEntry(c, &e) && e.key == FourCc("DEVC") && e.type == 0;
}

GpmfPayload ParseGpmfPayload(std::string_view bytes) {
  GpmfPayload out;
  out.wellFormed = LooksLikeGpmf(bytes);
  if (!out.wellFormed) return out;
  ReadContainer(ByteCursor(bytes), 0, &out);
  // A position outside the globe is no position at all.
  std::erase_if(out.fixes, [](const GpmfFix& f) {
    // Also drops fixes with a non-finite speed, so ReadGpmfTrack never has to clamp or convert a
    // NaN.
    return !PlausiblePosition(f.latitude, f.longitude) || !std::isfinite(f.speedMs);
  });
  return out;
}
