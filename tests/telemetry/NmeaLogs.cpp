/*
 * Loads receiver logs for the telemetry tests and works out trip figures to compare with, using
 * plain field splitting and GeographicLib. RMC lines get a leading 'G' to look like recorded GPS
 * records, and ReferenceTripOf reads that same form. A log that cannot be opened fails the running
 * test but still returns an empty list.
 */
#include "NmeaLogs.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::vector<std::string> NmeaLogLines(const std::string& fileName) {
  std::ifstream file(std::string(ROADLOG_NMEA_DIR) + "/" + fileName, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << "missing test log " << fileName << " in " << ROADLOG_NMEA_DIR;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> RmcRecords(const std::string& fileName) {
  std::vector<std::string> records;
  for (const std::string& line : NmeaLogLines(fileName)) {
    // Matching from "RMC," accepts any talker, such as $GPRMC and $GNRMC.
    if (line.find("RMC,") != std::string::npos) records.push_back("G" + line);
  }
  return records;
}

ReferenceTrip ReferenceTripOf(const std::vector<std::string>& gRecords) {
  static const GeographicLib::Geodesic grs80(6378137.0, 1.0 / 298.257222101);
  ReferenceTrip trip;
  double previousLat = 0.0, previousLon = 0.0;
  bool previousValid = false;
  long long speedSum = 0, speedCount = 0;
  for (const std::string& record : gRecords) {
    std::vector<std::string> fields;
    // Drops the checksum; without a '*' the whole record is kept.
    std::stringstream stream(record.substr(0, record.find('*')));
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    // Skipping here leaves the previous position in place, so the next fix is measured from it.
    if (fields.size() < 10 || fields[2] != "A") continue;
    const bool valid = !fields[3].empty() && !fields[5].empty();
    double lat = 0, lon = 0;
    if (valid) {
      const double rawLat = std::atof(fields[3].c_str()), rawLon = std::atof(fields[5].c_str());
      // Degrees and minutes share one number: 3544.0321 is 35 + 44.0321 / 60 = 35.733868.
      lat = std::floor(rawLat / 100) + std::fmod(rawLat, 100) / 60;
      lon = std::floor(rawLon / 100) + std::fmod(rawLon, 100) / 60;
      if (fields[4] == "S") lat = -lat;
      if (fields[6] == "W") lon = -lon;
      if (previousValid) {
        double step = 0;
        grs80.Inverse(previousLat, previousLon, lat, lon, step);
        trip.metres += step;
      }
      // Knots to km/h, cut to a whole number: 10 knots is 18.52 and gives 18.
      const int speed = static_cast<int>(std::atof(fields[7].c_str()) * 1.852);
      if (speed > 0) speedSum += speed, ++speedCount;
      trip.maximumKmh = std::max(trip.maximumKmh, speed);
      if (trip.fixes++ == 0) trip.firstLatitude = lat, trip.firstLongitude = lon;
      trip.lastLatitude = lat, trip.lastLongitude = lon;
      const QDateTime utc =
          QDateTime::fromString(QString::fromStdString(fields[9] + fields[1].substr(0, 6)),
                                QStringLiteral("ddMMyyHHmmss"));
      // Qt reads a two-digit year as 19yy, so 26 arrives as 1926 and is moved to 2026, while 80 to
      // 99 stay.
      QDateTime asUtc(utc.date().addYears(utc.date().year() < 1980 ? 100 : 0), utc.time(), Qt::UTC);
      trip.utcSeconds.push_back(utc.isValid() ? asUtc.toSecsSinceEpoch() : -1);
    }
    previousValid = valid, previousLat = lat, previousLon = lon;
  }
  trip.averageKmh = speedCount ? static_cast<int>(speedSum / speedCount) : 0;
  return trip;
}
