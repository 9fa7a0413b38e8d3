#pragma once

#include <QString>
#include <optional>
#include <vector>

// The GPS points ExifTool (`exiftool -ee -n`) reads from a file, in its order: the
// independent reference the telemetry readers are compared with.
struct ExifToolPoint {
  double latitude = 0, longitude = 0;
  std::optional<double> altitude;
  // GPSSpeed (m/s for GPMF, km/h for the NMEA-based layouts), or the length of GPSSpeedX/Y
  // or GPSVelocityEast/North (m/s).
  std::optional<double> speedMs;
  std::optional<double> track;
  std::optional<int64_t> utcMs;  // a GPSDateTime given just before this point
  double sampleTime = 0;         // the sample's (payload's) time in the recording, seconds
};

// Whether exiftool is installed; tests skip without it.
bool HaveExifTool();
// nullopt when exiftool fails on the file.
std::optional<std::vector<ExifToolPoint>> ExifToolPoints(const QString& path);
