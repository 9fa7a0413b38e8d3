// The metadata records of a simulated drive: 'M' G-sensor samples and 'G' RMC sentences.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "cardgen/CardGen.h"

namespace cardgen {
namespace {

// Simulates a drive second by second and turns it into telemetry. SimulateRoute integrates the
// speed and turn patterns into positions, from which MakeDrive builds one summary per second and
// MakeRecords builds timed G-sensor and GPS records. Randomness comes from Noise, a pure function
// of seed, stream and index, so both entry points describe the same drive for the same options.
// Routes are computed from drive second 0 and then read from driveOffsetSec, which lets
// consecutive recordings continue one another.
constexpr double kKmhPerKnot = 1.852;
constexpr double kMetresPerDegree = 111320.0;
constexpr double kGravity = 9.81;
constexpr int kCycleSec = 60;  // the drive repeats a one-minute traffic pattern

// A deterministic pseudo-random number in [0, 1) for (seed, stream, n); a hash rather than
// a generator so every value is independent of the order in which values are asked for.
double Noise(uint32_t seed, uint32_t stream, int64_t n) {
  // The stream number keeps quantities independent of each other. Numbers 1 to 14 are in use here,
  // and a new quantity needs its own or it will move in step with an existing one.
  uint64_t z = (static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(stream) << 56) ^
               static_cast<uint64_t>(n) ^ 0x9E3779B97F4A7C15ull;
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the power 53, so
  // the result stays below 1.
  return static_cast<double>(z >> 11) / 9007199254740992.0;
}

// Speed in km/h at drive second t: cruising, braking to a stop, stop-and-go traffic,
// pulling away again, within each minute; the cruising speed changes from minute to minute.
double SpeedKmh(uint32_t seed, int t) {
  const int cycle = t / kCycleSec;
  const int p = t % kCycleSec;
  // Keyed by the minute, so the cruising speed, between 45 and 65 km/h, holds for a full cycle;
  // the wobble is keyed by the second and adds up to 3 km/h either way.
  const double cruise = 45.0 + 20.0 * Noise(seed, 1, cycle);
  const double wobble = 6.0 * (Noise(seed, 2, t) - 0.5);
  if (p < 22) return cruise + wobble;
  // With a cruising speed of 50 the seconds 22 to 26 give 40, 30, 20, 10 and 0 km/h.
  if (p < 27) return std::max(0.0, cruise * (26 - p) / 5.0);              // braking
  if (p < 30) return 0.0;                                                 // waiting at a light
  // Rises from 3.75 km/h at second 30 to 30 km/h at second 37.
  if (p < 38) return 30.0 * (p - 29) / 8.0;                               // pulling away
  if (p < 45) return (p % 2 == 0) ? 0.0 : 8.0 + 6.0 * Noise(seed, 3, t);  // stop and go
  // Climbs in fifths and reaches the full cruising speed at second 49, so the step into the last
  // branch is just the wobble.
  if (p < 50) return cruise * (p - 44) / 5.0;
  return cruise + wobble;
}

// Heading change in degrees during drive second t: a turn at the light, slow drift
// elsewhere.
double TurnDeg(uint32_t seed, int t) {
  const int p = t % kCycleSec;
  // Three seconds of 30 degrees make a right angle. The side is drawn per minute, so the three
  // steps agree on the direction.
  if (p >= 30 && p < 33) return (Noise(seed, 4, t / kCycleSec) < 0.5 ? -30.0 : 30.0);
  return 4.0 * (Noise(seed, 5, t) - 0.5);
}

// The state at the start of a drive second; turnDeg is the change applied on the way to the next
// one.
struct Fix {
  double lat = 0;  // signed degrees
  double lon = 0;
  double speedKmh = 0;
  double courseDeg = 0;
  double turnDeg = 0;
};

// Returns seconds + 1 fixes, indexed by drive second from 0 to seconds inclusive. Each step stores
// the current state first and then moves on with that second's speed and heading.
std::vector<Fix> SimulateRoute(const RecordingOptions& o, int seconds) {
  // Start points on real road networks, one per hemisphere combination.
  // Seoul, San Francisco Bay Area, Sydney, Buenos Aires.
  double lat = o.south ? (o.west ? -34.6037 : -33.8688) : 37.4979;
  double lon = o.west ? (o.south ? -58.3816 : -122.3321) : (o.south ? 151.2093 : 127.0276);
  double heading = 360.0 * Noise(o.seed, 6, 0);
  std::vector<Fix> fixes(static_cast<size_t>(seconds) + 1);
  for (int t = 0; t <= seconds; ++t) {
    Fix& f = fixes[static_cast<size_t>(t)];
    f.lat = lat;
    f.lon = lon;
    f.speedKmh = SpeedKmh(o.seed, t);
    // A standing car does not turn, which also keeps the sideways force in MakeRecords at zero.
    f.turnDeg = f.speedKmh > 0 ? TurnDeg(o.seed, t) : 0.0;
    f.courseDeg = heading;
    // Metres per second, which is also the distance covered in this one-second step: 36 km/h moves
    // the car 10 m, about 0.00009 degrees of latitude when heading north.
    const double metres = f.speedKmh / 3.6;
    const double rad = heading * std::numbers::pi / 180.0;
    lat += metres * std::cos(rad) / kMetresPerDegree;
    // Meridians converge towards the poles, so the same distance spans more degrees of longitude
    // at higher latitudes.
    lon += metres * std::sin(rad) / (kMetresPerDegree * std::cos(lat * std::numbers::pi / 180));
    // Adding 360 first keeps the operand positive, since fmod keeps the sign: heading 10 with a
    // turn of -30 gives 340.
    heading = std::fmod(heading + f.turnDeg + 360.0, 360.0);
  }
  return fixes;
}

// The checksum is the XOR of the characters between the dollar sign and the asterisk, so body must
// contain neither.
std::string NmeaChecksummed(const std::string& body) {
  uint8_t sum = 0;
  for (char c : body) sum ^= static_cast<uint8_t>(c);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X", sum);
  return "$" + body + tail;
}

// Builds one RMC sentence; a null fix gives the void form, with empty position fields but a valid
// time and date.
std::string RmcSentence(const RecordingOptions& o, const QDateTime& when, const Fix* fix) {
  const QTime t = when.time();
  char time[16];
  std::snprintf(time, sizeof time, "%02d%02d%02d", t.hour(), t.minute(), t.second());
  std::string timeField = time;
  // Times fall on whole seconds, so the forms differ only in trailing zeros: 14:25:30 is 142530 or
  // 142530.000.
  switch (o.timeForm) {
    case TimeForm::kWhole:
      break;
    case TimeForm::kTenths:
      timeField += ".0";
      break;
    case TimeForm::kHundredths:
      timeField += ".00";
      break;
    case TimeForm::kThousandths:
      timeField += ".000";
      break;
  }
  const QDate d = when.date();
  char date[8];
  std::snprintf(date, sizeof date, "%02d%02d%02d", d.day(), d.month(), d.year() % 100);
  std::string body = o.talker + "RMC," + timeField;
  if (fix == nullptr) {
    body += ",V,,,,,,," + std::string(date) + ",,,N";
  } else {
    // NMEA writes degrees and minutes run together, with the sign moved to a letter. Latitude
    // 37.4979 has 0.4979 * 60 = 29.874 minutes and becomes 3729.8740,N; longitude -122.3321
    // becomes 12219.9260,W.
    const double alat = std::fabs(fix->lat);
    const double alon = std::fabs(fix->lon);
    char fields[160];
    std::snprintf(fields, sizeof fields, ",A,%02d%07.4f,%c,%03d%07.4f,%c,%.1f,%.1f,%s,,,A",
                  static_cast<int>(alat), (alat - std::floor(alat)) * 60.0,
                  fix->lat < 0 ? 'S' : 'N', static_cast<int>(alon),
                  (alon - std::floor(alon)) * 60.0, fix->lon < 0 ? 'W' : 'E',
                  fix->speedKmh / kKmhPerKnot, fix->courseDeg, date);
    body += fields;
  }
  return NmeaChecksummed(body);
}

// Rounds before clamping, so out-of-range values stick at 0 or 255 instead of wrapping.
uint8_t ClampByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

std::vector<DriveSecond> MakeDrive(const RecordingOptions& o) {
  std::vector<DriveSecond> drive;
  const QDateTime start =
      o.start.isValid() ? o.start : QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  const int first = o.driveOffsetSec;
  // One second more than the loop covers, because each entry also needs the position that follows
  // it.
  const std::vector<Fix> route = SimulateRoute(o, first + o.durationSec + 1);
  for (int sec = 0; sec < o.durationSec; ++sec) {
    const int t = first + sec;
    const int p = t % kCycleSec;
    const Fix& f = route[static_cast<size_t>(t)];
    const Fix& next = route[static_cast<size_t>(t) + 1];
    DriveSecond d;
    // Falls 50 to 59 ms into the second. MakeRecords uses the same noise stream and index, so its
    // GPS records carry matching times unless they are shifted to stay increasing.
    d.timeMs = static_cast<uint32_t>(sec * 1000 + 50 + static_cast<int>(10 * Noise(o.seed, 14, t)));
    d.utc = start.addSecs(sec);
    // The gap is placed within the one-minute cycle and so recurs each minute: start 20 and length
    // 5 lose seconds 20 to 24. The position is filled in regardless.
    d.fix =
        !(o.noFixLengthSec > 0 && p >= o.noFixStartSec && p < o.noFixStartSec + o.noFixLengthSec);
    d.latitude = f.lat;
    d.longitude = f.lon;
    d.nextLatitude = next.lat;
    d.nextLongitude = next.lon;
    d.speedKmh = f.speedKmh;
    d.courseDeg = f.courseDeg;
    drive.push_back(d);
  }
  return drive;
}

// Collects G-sensor, GPS and extra records separately, then sorts them into one list with strictly
// increasing times.
std::vector<Record> MakeRecords(const RecordingOptions& o) {
  std::vector<Record> records;
  const int durationMs = o.durationSec * 1000;
  const QDateTime start =
      o.start.isValid() ? o.start : QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  const int first = o.driveOffsetSec;
  const std::vector<Fix> route = SimulateRoute(o, first + o.durationSec + 1);

  if (o.gsensorPerSecond > 0) {
    // Rates above 1000 per second are held to a 1 ms step, as a step of zero would loop for ever.
    const int stepMs = std::max(1, 1000 / o.gsensorPerSecond);
    const int eventMs = durationMs / 2;
    for (int ms = 0; ms < durationMs; ms += stepMs) {
      const int s = first + ms / 1000;
      const Fix& f = route[static_cast<size_t>(s)];
      const Fix& next = route[static_cast<size_t>(s) + 1];
      // Noise is indexed by drive time, not file time, so the next recording of a drive does not
      // repeat this one's values.
      const int n = first * 1000 + ms;
      // Tenths of g per axis: X along the road (speed change), Y across it (turning),
      // Z vertical (road surface); absolute values as the sensor reports them.
      const double along = std::fabs(next.speedKmh - f.speedKmh) / 3.6 / kGravity * 10.0;
      const double across =
          std::fabs(f.speedKmh / 3.6 * f.turnDeg * std::numbers::pi / 180) / kGravity * 10.0;
      const double road = f.speedKmh > 0 ? 1.0 + 2.0 * Noise(o.seed, 7, n) : 0.5;
      double x = along + 1.2 * Noise(o.seed, 8, n);
      double y = across + 1.2 * Noise(o.seed, 9, n);
      double z = road;
      if (o.event) {
        // A collision: a sharp peak lasting a few hundred milliseconds.
        const int dt = ms - eventMs;
        if (dt >= 0 && dt < 400) {
          // The peak starts at full strength and fades linearly, down to half after 200 ms.
          const double k = 1.0 - dt / 400.0;
          x += (18.0 + 12.0 * Noise(o.seed, 10, n)) * k;
          y += (8.0 + 10.0 * Noise(o.seed, 11, n)) * k;
          z += (4.0 + 8.0 * Noise(o.seed, 12, n)) * k;
        }
      }
      for (const GBump& bump : o.bumps) {
        const int dt = ms - bump.timeMs;
        // A bump without length hits the first sample at or after its time: at 250 ms with 100 ms
        // steps that is the sample at 300. The test below skips other samples, so the division by
        // lengthMs is not reached with zero.
        const bool single = bump.lengthMs == 0 && dt >= 0 && dt < stepMs;
        if (!single && (dt < 0 || dt >= bump.lengthMs)) continue;
        const double k = single ? 1.0 : 1.0 - static_cast<double>(dt) / bump.lengthMs;
        x += bump.x * k;
        y += bump.y * k;
        z += bump.z * k;
      }
      Record r;
      r.timeMs = static_cast<uint32_t>(ms + static_cast<int>(10 * Noise(o.seed, 13, n)));
      r.bytes = std::string(8, '\0');
      r.bytes[0] = 'M';
      // At 10 samples per second the sample at 1300 ms is number 3.
      r.bytes[1] = static_cast<char>((ms % 1000) / stepMs);  // sample number in the second
      r.bytes[4] = static_cast<char>(ClampByte(x));
      r.bytes[5] = static_cast<char>(ClampByte(y));
      r.bytes[6] = static_cast<char>(ClampByte(z));
      records.push_back(std::move(r));
    }
  }

  if (o.gps) {
    for (int sec = 0; sec < o.durationSec; ++sec) {
      const int t = first + sec;
      std::string sentence;
      if (!o.nmeaSentences.empty()) {
        // Supplied sentences are indexed by drive second and used as given, checksum included; GPS
        // records stop when the list runs out.
        if (static_cast<size_t>(t) >= o.nmeaSentences.size()) break;
        sentence = o.nmeaSentences[static_cast<size_t>(t)];
      } else {
        const int p = t % kCycleSec;
        const bool noFix =
            o.noFixLengthSec > 0 && p >= o.noFixStartSec && p < o.noFixStartSec + o.noFixLengthSec;
        sentence =
            RmcSentence(o, start.addSecs(sec), noFix ? nullptr : &route[static_cast<size_t>(t)]);
      }
      Record r;
      r.timeMs =
          static_cast<uint32_t>(sec * 1000 + 50 + static_cast<int>(10 * Noise(o.seed, 14, t)));
      r.bytes = "G" + sentence;
      records.push_back(std::move(r));
    }
  }

  for (const ExtraRecord& e : o.extraRecords) records.push_back(Record{e.timeMs, e.bytes});
  // The sort is stable, so at equal times G-sensor records stay ahead of GPS, and both ahead of
  // extras.
  std::stable_sort(records.begin(), records.end(),
                   [](const Record& a, const Record& b) { return a.timeMs < b.timeMs; });
  // The track needs strictly increasing times.
  for (size_t i = 1; i < records.size(); ++i) {
    // Compares with the already adjusted predecessor, so a run of equal times spreads out: 100,
    // 100, 100 becomes 100, 101, 102.
    if (records[i].timeMs <= records[i - 1].timeMs) records[i].timeMs = records[i - 1].timeMs + 1;
  }
  return records;
}

}  // namespace cardgen
