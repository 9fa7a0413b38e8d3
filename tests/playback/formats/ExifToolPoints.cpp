/*
 * Runs the exiftool program on a recording and turns its text output into a list of GPS points
 * that tests can compare with their own readers' results. The output is walked once, line by line:
 * a latitude opens a new point, and the longitude, altitude, speed and track lines after it fill
 * in that point. Date, sample time and east speed are held in local variables until a later line
 * needs them, so the result depends on the order in which the tags are printed.
 */
#include "ExifToolPoints.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>

bool HaveExifTool() {
  return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty();
}

namespace {
// "2017:04:17 19:27:57.52602" (UTC) to milliseconds.
std::optional<int64_t> ExifDateMs(QString text) {
  // "19:27:57.52602" becomes 19 * 3600 + 27 * 60 + 57.52602 = 70077.52602 seconds, which is
  // rounded to 70077526 ms and added to midnight UTC of the date.
  text = text.trimmed();
  if (text.endsWith(u'Z')) text.chop(1);
  const QString date = text.left(10).replace(u':', u'-');
  const QString rest = text.mid(11);
  const QStringList hms = rest.split(u':');
  if (hms.size() != 3) return std::nullopt;
  const QDateTime day = QDateTime::fromString(date, Qt::ISODate);
  if (!day.isValid()) return std::nullopt;
  const double seconds = hms[0].toInt() * 3600.0 + hms[1].toInt() * 60.0 + hms[2].toDouble();
  QDateTime utc(day.date(), QTime(0, 0), Qt::UTC);
  return utc.toMSecsSinceEpoch() + static_cast<int64_t>(std::llround(seconds * 1000.0));
}
}  // namespace

std::optional<std::vector<ExifToolPoint>> ExifToolPoints(const QString& path) {
  QProcess exiftool;
  // Every tag, in the file's order (naming tags would print them grouped by name).
  exiftool.start(QStringLiteral("exiftool"),
                 {QStringLiteral("-ee"), QStringLiteral("-n"), QStringLiteral("-a"),
                  QStringLiteral("-s"), QStringLiteral("-G3"), path});
  // A run longer than 60 seconds counts as a failure, just like a nonzero exit code.
  if (!exiftool.waitForFinished(60000) || exiftool.exitCode() != 0) return std::nullopt;
  std::vector<ExifToolPoint> points;
  std::optional<int64_t> pendingTime;
  double sampleTime = 0;
  std::optional<double> speedX;
  for (const QByteArray& raw : exiftool.readAllStandardOutput().split('\n')) {
    const QString line = QString::fromUtf8(raw);
    const int colon = line.indexOf(u':');
    if (colon < 0) continue;
    const QString tag = line.left(colon).section(u']', 1).trimmed();
    const QString value = line.mid(colon + 1).trimmed();
    const double number = value.toDouble();
    if (tag == u"SampleTime") {
      sampleTime = number;
    } else if (tag == u"GPSDateTime") {
      pendingTime = ExifDateMs(value);
    } else if (tag == u"GPSLatitude") {
      ExifToolPoint point;
      point.latitude = number;
      point.utcMs = pendingTime;
      point.sampleTime = sampleTime;
      // A date belongs to one point only; later points stay undated until another GPSDateTime is
      // printed.
      pendingTime.reset();
      points.push_back(point);
    } else if (points.empty()) {
      continue;
    } else if (tag == u"GPSLongitude") {
      points.back().longitude = number;
    } else if (tag == u"GPSAltitude") {
      points.back().altitude = number;
    } else if (tag == u"GPSSpeed") {
      points.back().speedMs = number;
    } else if (tag == u"GPSSpeedX") {
      speedX = number;
    } else if (tag == u"GPSVelocityEast") {
      speedX = number;
    } else if (tag == u"GPSVelocityNorth" && speedX) {
      points.back().speedMs = std::hypot(*speedX, number);
    } else if (tag == u"GPSSpeedY" && speedX) {
      points.back().speedMs = std::hypot(*speedX, number);
    } else if (tag == u"GPSTrack") {
      points.back().track = number;
    }
  }
  return points;
}
