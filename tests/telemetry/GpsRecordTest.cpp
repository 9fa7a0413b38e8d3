/*
 * Checks how a camera record holding an NMEA RMC sentence is decoded into a position, a UTC time
 * and a speed. Hand-written sentences come first, covering good forms, damaged ones and
 * out-of-range values, followed by the time fields and the number reader on their own. Real
 * receiver logs are then decoded line by line, each line prefixed with "G" to look like a record.
 * Those results are held against a simple reader that goes by character positions, and against a
 * table of expected counts and bounding boxes per log.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "NmeaLogs.h"
#include "telemetry/GpsRecord.h"

namespace {

// "G" + sentence + "*hh" with the sentence's right checksum.
std::string WithChecksum(const std::string& sentence) {
  // The NMEA checksum is the XOR of the characters between "$" and "*", so the leading "$" is
  // skipped. The cast to unsigned char keeps the sum within two hex digits even for bytes above
  // 127.
  unsigned sum = 0;
  for (char c : sentence.substr(1)) sum ^= static_cast<unsigned char>(c);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X", sum);
  return "G" + sentence + tail;
}

// NMEA writes degrees and minutes run together: 3544.0321 is 35 degrees and 44.0321 minutes. As
// 440321 ten-thousandths of a minute over 600000 that is 0.7338683, giving 35.7338683 degrees.
constexpr double kExampleLatitude = 35.0 + 440321.0 / 600000.0;    // 3544.0321
constexpr double kExampleLongitude = 139.0 + 394594.0 / 600000.0;  // 13939.4594

// The two flags are separate because a sentence can pass its checks and still hold no usable
// position, as with empty fields or a latitude beyond the pole. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct DecodeCase {
  const char* name;
  std::string record;
  bool checksPassed;
  bool valid;
  double latitude;
  double longitude;
  int speedKmh;
};

// The plain tests below use the suite name DecodeGpsRecord without "Test", since GoogleTest does
// not let one suite mix different fixture classes.
class DecodeGpsRecordTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeGpsRecordTest, ReadsFieldsAndRejectsBadSentences) {
  const DecodeCase& c = GetParam();
  GpsRecord decoded = DecodeGpsRecord(c.record);
  EXPECT_EQ(decoded.checksPassed, c.checksPassed);
  EXPECT_EQ(decoded.fix.valid, c.valid);
  // Coordinates mean something only in a valid fix, while the speed is compared in every case: a
  // rejected sentence must report 0.
  if (c.valid) {
    EXPECT_NEAR(decoded.fix.latitude, c.latitude, 1e-9);
    EXPECT_NEAR(decoded.fix.longitude, c.longitude, 1e-9);
  }
  EXPECT_EQ(decoded.speedKmh, c.speedKmh);
}

// Starts with the comma that closes the hemisphere field. The speed of 10.0 knots is 18.52 km/h,
// which is cut to the 18 expected below.
const std::string kTail = ",10.0,054.7,191194,020.3,E";

// Bad input falls into three groups. A wrong or shortened checksum, a missing hemisphere or a cut
// sentence fails the checks; an impossible coordinate passes them but gives no fix and speed 0; an
// impossible speed costs only the speed. Without a checksum, the comma after the speed shows that
// the number is whole, so "10.0," is accepted and a final "0." is not. Minutes are cut, not
// rounded: 44.098765 becomes 440987 ten-thousandths.
INSTANTIATE_TEST_SUITE_P(
    Sentences, DecodeGpsRecordTest,
    testing::Values(
        // The camera's own form: status at character 18, then one character later.
        DecodeCase{"StatusAt18", "G$GPRMC,123519.00,A,3544.0321,N,13939.4594,E" + kTail, true, true,
                   kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"StatusAt19", "G$GPRMC,123519.000,A,3544.0321,N,13939.4594,E" + kTail, true,
                   true, kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"WholeSecondTime", "G$GPRMC,123519,A,3544.0321,N,13939.4594,E" + kTail, true,
                   true, kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"RightChecksum",
                   WithChecksum("$GPRMC,123519.00,A,3544.0321,N,13939.4594,E" + kTail), true, true,
                   kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"LowercaseChecksumAndLineEnd",
                   "G$GPRMC,225440,A,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E*6e\r\n", true,
                   true, 49.274166666666, -123.18533333333, 0},
        DecodeCase{"SouthWestGnTalker",
                   WithChecksum("$GNRMC,123519.00,A,3544.0321,S,05812.5000,W" + kTail), true, true,
                   -kExampleLatitude, -58.208333333333, 18},
        DecodeCase{"AnyTalker", "G$INRMC,123519,A,3544.0321,N,13939.4594,E" + kTail, true, true,
                   kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"NearEquatorAndGreenwich",
                   "G$GPRMC,123519,A,0000.5000,S,00001.2000,W,3.0,,191194,,", true, true,
                   -0.5 / 60.0, -1.2 / 60.0, 5},
        // Minutes are resolved to a ten-thousandth, as the camera's software reads them.
        DecodeCase{"SixDecimalMinutes", "G$GPRMC,1,A,3644.776543,S,17444.098765,E,0,,,,", true,
                   true, -(36.0 + 447765.0 / 600000.0), 174.0 + 440987.0 / 600000.0, 0},
        DecodeCase{"AfterAnotherSentence",
                   "G$GPGSA,A,1,,,,,,,,,,,,,,,*1E" +
                       WithChecksum("$GPRMC,123519,A,3544.0321,N,13939.4594,E" + kTail).substr(1),
                   true, true, kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"StatusV", "G$GPRMC,123519.00,V,3544.0321,N,13939.4594,E" + kTail, false, false,
                   0, 0, 0},
        DecodeCase{"WrongChecksum", "G$GPRMC,123519.00,A,3544.0321,N,13939.4594,E" + kTail + "*00",
                   false, false, 0, 0, 0},
        DecodeCase{"ChecksumCutShort",
                   "G$GPRMC,123519.00,A,3544.0321,N,13939.4594,E" + kTail + "*4", false, false, 0,
                   0, 0},
        DecodeCase{"OtherSentenceOnly", "G$GPGGA,123519,3544.0321,N,13939.4594,E,1,08,0.9,545.4,M",
                   false, false, 0, 0, 0},
        DecodeCase{"EmptyFields", "G$GPRMC,,A,,,,,,,,,,N", true, false, 0, 0, 0},
        // Cut short without a checksum: a number cut in the middle must not become a fix.
        DecodeCase{"TruncatedAfterLatitude", std::string("G$GPRMC,000346.03,A,4808\0\0\0", 29),
                   false, false, 0, 0, 0},
        DecodeCase{"TruncatedInLongitude", "G$GPRMC,123521,A,4807.038,N,011", false, false, 0, 0,
                   0},
        DecodeCase{"TruncatedInSpeed", "G$GNRMC,001053.00,A,4404.14083,N,12118.85886,W,0.", false,
                   false, 0, 0, 0},
        DecodeCase{"NoHemisphereLetters", "G$GPRMC,123519,A,3544.0321,,13939.4594,,10.0,,191194,,",
                   false, false, 0, 0, 0},
        DecodeCase{"EndsRightAfterSpeed", "G$GPRMC,123519,A,3544.0321,N,13939.4594,E,10.0,", true,
                   true, kExampleLatitude, kExampleLongitude, 18},
        DecodeCase{"HugeLatitude", "G$GPRMC,1,A,1e300,N,13939.4594,E,10,,,,", true, false, 0, 0, 0},
        DecodeCase{"BeyondThePole", "G$GPRMC,1,A,9130.0000,N,13939.4594,E,10,,,,", true, false, 0,
                   0, 0},
        DecodeCase{"NegativeLongitudeField", "G$GPRMC,1,A,3544.0321,N,-13939.4594,E,10,,,,", true,
                   false, 0, 0, 0},
        DecodeCase{"NotANumber", "G$GPRMC,1,A,nan,N,inf,E,10,,,,", true, false, 0, 0, 0},
        DecodeCase{"HugeSpeed", "G$GPRMC,1,A,3544.0321,N,13939.4594,E,9e99,,,,", true, true,
                   kExampleLatitude, kExampleLongitude, 0},
        DecodeCase{"NegativeSpeed", "G$GPRMC,1,A,3544.0321,N,13939.4594,E,-5,,,,", true, true,
                   kExampleLatitude, kExampleLongitude, 0},
        DecodeCase{"BinaryJunk", std::string("G\xff\x01$\xb5\x62RMC,\x80,A,1,N,2,E", 22), false,
                   false, 0, 0, 0}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// The date is day, month and two-digit year, where 94 means 1994 and 26 means 2026. An unusable
// date or time leaves the position valid and only the time unset.
TEST(DecodeGpsRecord, TakesUtcTimeFromDateAndTime) {
  struct {
    const char* time;
    const char* date;
    const char* expected;  // ISO text, or "" for none
  } cases[] = {
      {"123519", "191194", "1994-11-19T12:35:19.000Z"},
      {"235959.25", "311226", "2026-12-31T23:59:59.250Z"},
      {"000000.123", "290224", "2024-02-29T00:00:00.123Z"},
      {"000000", "290225", ""},  // no 29 February in 2025
      {"", "191194", ""},
      {"123519", "2208-1", ""},
      {"126019", "191194", ""},
      {"123519x", "191194", ""},
  };
  for (const auto& c : cases) {
    std::string record =
        std::string("G$GPRMC,") + c.time + ",A,3544.0321,N,13939.4594,E,0,0," + c.date + ",,";
    GpsFix fix = DecodeGpsRecord(record).fix;
    ASSERT_TRUE(fix.valid) << record;
    if (*c.expected == '\0') {
      EXPECT_EQ(fix.utcMs, GpsFix::kNoTime) << record;
    } else {
      // The trailing Z makes Qt read the text as UTC, so the result does not depend on the time
      // zone of the machine.
      QDateTime expected = QDateTime::fromString(c.expected, Qt::ISODateWithMs);
      ASSERT_TRUE(expected.isValid());
      EXPECT_EQ(fix.utcMs, expected.toMSecsSinceEpoch()) << record;
    }
  }
}

// Unlike strtod, the reader takes "inf", "nan" and an overflowing "1e999" as no number at all,
// giving 0 and a false flag. Leading blanks and trailing text are accepted.
TEST(NmeaFieldValue, ReadsTheLeadingNumberLikeStrtod) {
  bool found = false;
  EXPECT_DOUBLE_EQ(NmeaFieldValue("  12.5xyz", &found), 12.5);
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(NmeaFieldValue("+3", &found), 3.0);
  EXPECT_DOUBLE_EQ(NmeaFieldValue(".5", &found), 0.5);
  for (const char* none : {"", "x1", "-", ".", "inf", "nan", "1e999"}) {
    EXPECT_EQ(NmeaFieldValue(none, &found), 0.0) << none;
    EXPECT_FALSE(found) << none;
  }
}

// The camera software's own reading, by character positions, without hemispheres: a
// record longer than 50 characters holding "$GPRMC", status 'A' at 18 or 19, the fields
// found by comma searches. `fix` when both coordinates read above 10 (scaled), as it had it.
struct PositionalReading {
  // Stays false on each early return, and the other fields are then meaningless.
  bool fix = false;
  double latitude = 0, longitude = 0;
  int speedKmh = 0;
};
// For "G$GPRMC,123519.00,A,3544.0321,N,13939.4594,E,10.0," the status is at 18, the latitude
// starts at 20 and its comma is at 29. Skipping ",N," puts the longitude at 32 with its comma at
// 42, and the speed at 45.
PositionalReading ReadByPositions(const std::string& record) {
  const std::string t = record.substr(0, record.find('\0'));  // the buffer ends at a NUL
  PositionalReading reading;
  // The length check must come first, as it guarantees that characters 18 and 19 exist.
  if (t.size() <= 50 || t.find("$GPRMC") == std::string::npos) return reading;
  // The shift of the latitude's start: 21 - f is 20 for a status at 18 and 21 for one at 19. The
  // value 2 stands for no status A.
  const size_t f = t[18] == 'A' ? 1 : t[19] == 'A' ? 0 : 2;
  if (f == 2) return reading;
  // Hands back the comma's position as well, since the next field is located from it. The search
  // starts past the field's first character, so an empty field yields text beginning with a comma,
  // which strtod reads as 0.
  auto field = [&](size_t start, size_t searchFrom, size_t* comma) {
    *comma = t.find(',', searchFrom);
    return *comma == std::string::npos || start > *comma ? std::string()
                                                         : t.substr(start, *comma - start);
  };
  // Keeps four decimals and cuts the rest, so 3544.0321 becomes 35440321.
  auto scaled = [](const std::string& text) {
    return static_cast<long long>(std::strtod(text.c_str(), nullptr) * 10000);
  };
  // Splits the scaled number: 35440321 has 35 whole degrees and a remainder of 440321, which is
  // 44.0321 minutes or 0.7338683 degrees.
  auto degrees = [](long long v) { return (v % 1000000) / 60.0 / 10000.0 + v / 1000000; };
  size_t c = 0, e = 0, d = 0;
  const long long lat = scaled(field(21 - f, 22, &c));
  // Must precede the next field: npos + 3 would wrap round to a small index and read from the
  // front of the record. The check of e below does the same for the speed.
  if (c == std::string::npos) return reading;
  const long long lon = scaled(field(c + 3, c + 4, &e));
  // Scaled, 10 is a thousandth of a minute, so a coordinate that is missing or practically zero
  // gives no fix.
  if (lat <= 10 || lon <= 10 || e == std::string::npos) return reading;
  reading.fix = true;
  reading.latitude = degrees(lat);
  reading.longitude = degrees(lon);
  reading.speedKmh =
      static_cast<int>(std::strtod(field(e + 3, e + 4, &d).c_str(), nullptr) * 1.852);
  return reading;
}

// Every sentence the positional reading gave a position keeps it (and its speed), read
// without the hemisphere, unless its checksum is wrong (those are rejected now).
TEST(DecodeGpsRecord, KeepsWhatThePositionalReadingGave) {
  int compared = 0;
  // A missing or empty folder gives no files and no failure here; the count after the loop catches
  // that.
  for (const QString& log : QDir(QStringLiteral(ROADLOG_NMEA_DIR)).entryList({"*.log"})) {
    for (const std::string& line : NmeaLogLines(log.toStdString())) {
      const std::string record = "G" + line;
      const PositionalReading old = ReadByPositions(record);
      // The positional reader finds "$GPRMC" anywhere in the record, so sentences that do not
      // start with it are left out of the comparison.
      if (!old.fix || record.rfind("G$GPRMC,", 0) != 0) continue;
      const GpsRecord decoded = DecodeGpsRecord(record);
      const size_t star = record.find('*');
      // A failed check is excused only when the record has a checksum. Without one the record goes
      // on to the assertion below and must decode.
      if (!decoded.checksPassed && star != std::string::npos) continue;  // wrong checksum
      SCOPED_TRACE(record);
      ++compared;
      ASSERT_TRUE(decoded.fix.valid);
      // The positional reading has no hemispheres, so southern and western values are compared by
      // size. One ten-thousandth of a minute is about 1.7e-6 degrees, far above the tolerance, so
      // both readers must cut the minutes alike.
      EXPECT_NEAR(std::abs(decoded.fix.latitude), old.latitude, 1e-9);
      EXPECT_NEAR(std::abs(decoded.fix.longitude), old.longitude, 1e-9);
      EXPECT_EQ(decoded.speedKmh, old.speedKmh);
    }
  }
  EXPECT_GT(compared, 150);  // the logs hold about 190 such sentences
}

// Counts and places worked out from the logs by a separate reading of the sentences:
// RMC sentences with status A and a right (or no) checksum, those with a position, and the
// box the positions lie in.
struct LogCase {
  // File name within the log folder, as NmeaLogLines takes it. The box is in signed degrees, south
  // and west negative, and goes unused when no fix is expected.
  const char* file;
  int passed;
  int valid;
  double minLatitude, maxLatitude, minLongitude, maxLongitude;
};

TEST(DecodeGpsRecord, ReadsRealReceiverLogs) {
  const LogCase cases[] = {
      {"ntpsec-gpsd__GPSmap-76S.log", 0, 0, 0, 0, 0, 0},  // simulator: status V throughout
      {"ntpsec-gpsd__april6_2019.log", 2, 2, 48.483, 48.483, 0.367, 0.367},
      {"ntpsec-gpsd__bt451.log", 13, 13, 55.780, 55.797, 23.569, 23.579},
      {"ntpsec-gpsd__bu353s4.log", 25, 25, -37.785, -37.785, 175.315, 175.315},
      {"ntpsec-gpsd__ch-4711.log", 7, 7, 55.717, 55.717, 37.412, 37.412},
      {"ntpsec-gpsd__foretrex-201.log", 7, 7, 55.074, 55.074, 10.426, 10.426},
      {"ntpsec-gpsd__garmin48.log", 7, 7, -45.458, -45.458, 167.153, 167.153},
      // One sentence is cut after its latitude by NUL bytes.
      {"ntpsec-gpsd__gp-320fw-2019-04-07-coldboot.log", 1, 1, 48.150, 48.150, 11.585, 11.585},
      {"ntpsec-gpsd__haicom-305N.log", 68, 68, -27.211, -27.211, 153.052, 153.052},
      {"ntpsec-gpsd__humminbird-M37.log", 17, 17, 44.435, 44.435, -71.676, -71.675},
      {"ntpsec-gpsd__jl-micro-jlt.log", 8, 8, -34.908, -34.908, 138.596, 138.596},
      {"ntpsec-gpsd__magellan-ec10.log", 21, 21, 44.093, 44.093, -121.307, -121.307},
      {"ntpsec-gpsd__nmea-fuzzy-cases.log", 14, 14, 41.575, 41.575, -93.751, -93.751},
      {"ntpsec-gpsd__quectel-l76k-nmea.log", 150, 150, 47.662, 47.662, -122.326, -122.326},
      {"ntpsec-gpsd__quectel.log", 34, 34, -36.746, -36.746, 174.734, 174.735},
      {"ntpsec-gpsd__sl869.log", 8, 8, -33.680, -33.680, 151.291, 151.291},
      {"ntpsec-gpsd__telit-pls83-w.log", 20, 20, 43.553, 43.553, 1.460, 1.460},
      {"ntpsec-gpsd__tomtom-mkII.log", 4, 4, 51.431, 51.431, 5.404, 5.404},
      {"ntpsec-gpsd__triton400.log", 4, 4, 26.636, 26.636, -80.190, -80.190},
      // The last line is cut in its speed field at the end of the log.
      {"ntpsec-gpsd__ublox-8.log", 72, 72, 44.069, 44.069, -121.314, -121.314},
      {"ntpsec-gpsd__ublox-zed-f9p-nmea.log", 29, 29, -45.878, -45.878, 170.500, 170.500},
      {"ntpsec-gpsd__ublox8-uniqid-monhw.log", 6, 6, 46.405, 46.405, -117.021, -117.021},
  };
  // Rounding moves a corner by at most 0.0005 degrees, so this allows slightly more, about 67 m in
  // latitude.
  constexpr double kBoxMargin = 0.0006;  // the box corners above are rounded to 0.001
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.file);
    int passed = 0, valid = 0;
    for (const std::string& line : NmeaLogLines(c.file)) {
      GpsRecord decoded = DecodeGpsRecord("G" + line);
      passed += decoded.checksPassed;
      // Counted as passed above but kept out of the box check, because without a valid fix there
      // is no position to compare.
      if (!decoded.fix.valid) continue;
      ++valid;
      EXPECT_GE(decoded.fix.latitude, c.minLatitude - kBoxMargin);
      EXPECT_LE(decoded.fix.latitude, c.maxLatitude + kBoxMargin);
      EXPECT_GE(decoded.fix.longitude, c.minLongitude - kBoxMargin);
      EXPECT_LE(decoded.fix.longitude, c.maxLongitude + kBoxMargin);
    }
    // Exact counts catch both mistakes: a good sentence that is dropped and a damaged one that is
    // let through.
    EXPECT_EQ(passed, c.passed);
    EXPECT_EQ(valid, c.valid);
  }
}

}  // namespace
