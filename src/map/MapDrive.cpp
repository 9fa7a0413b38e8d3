/*
 * Turns a drive into the texts the map pages receive, and a point on the map back into a recording
 * and second. The functions keep no state and share only the MapDrive and DriveTelemetry passed
 * in. DriveRouteJson copies drive.note as it stands, so a note made by DriveNoteText has to be
 * stored there first. Recordings not read yet have empty fixes and add nothing to the route, the
 * events or the search.
 */
#include "map/MapDrive.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

#include "map/MapRoute.h"

namespace {

constexpr const char* kReading =
    QT_TRANSLATE_NOOP("MapWindows", "Reading the drive: %1 of %2 recordings");
constexpr const char* kFigures =
    QT_TRANSLATE_NOOP("MapWindows", "Drive %1, average / max %2 / %3 %4");
constexpr const char* kFiguresSkipped =
    QT_TRANSLATE_NOOP("MapWindows", "Drive %1, average / max %2 / %3 %4 (%5 not readable)");

QString Translated(const char* source) { return QCoreApplication::translate("MapWindows", source); }

// Six decimals are about 0.1 m on the ground and keep the JSON short: 52.12345678 becomes
// 52.123457.
double Rounded(double degrees) { return std::round(degrees * 1e6) / 1e6; }

}  // namespace

QString DriveNoteText(const DriveTelemetry& drive, SpeedUnit unit) {
  if (drive.total == 0) return QString();
  if (!drive.Complete()) return Translated(kReading).arg(drive.read).arg(drive.total);
  const QString distance =
      QString::number(InUnit(drive.distanceKm, unit), 'f', 1) + u' ' + DistanceUnitText(unit);
  const auto speed = [unit](int kmh) { return QString::number(qRound(InUnit(kmh, unit))); };
  // The four-argument arg() fills %1 to %4 in one pass and leaves %5 for the skipped count below.
  QString text = Translated(drive.skipped > 0 ? kFiguresSkipped : kFigures)
                     .arg(distance, speed(drive.averageSpeedKmh), speed(drive.maximumSpeedKmh),
                          SpeedUnitText(unit));
  if (drive.skipped > 0) text = text.arg(drive.skipped);
  return text;
}

QString DriveRouteJson(const MapDrive& drive) {
  QJsonArray segments;
  for (size_t i = 0; i < drive.recordings.size(); ++i) {
    // With openMember at -1 no index matches, so every recording's route is included.
    if (static_cast<int>(i) == drive.openMember) continue;
    for (const auto& segment : RouteSegments(drive.recordings[i].fixes)) segments.append(segment);
  }
  QJsonArray events;
  for (const MapDrive::Event& mark : drive.events) {
    if (mark.member < 0 || static_cast<size_t>(mark.member) >= drive.recordings.size()) continue;
    const std::vector<GpsFix>& fixes = drive.recordings[static_cast<size_t>(mark.member)].fixes;
    const int64_t second = mark.event.timeMs / 1000;
    // Milliseconds are cut to the whole second that indexes the fixes: 12999 gives 12. An event
    // past the last fix is dropped.
    if (second < 0 || static_cast<size_t>(second) >= fixes.size()) continue;
    const GpsFix& fix = fixes[static_cast<size_t>(second)];
    if (!IsMapPosition(fix)) continue;
    events.append(QJsonArray{Rounded(fix.latitude), Rounded(fix.longitude),
                             QString::fromLatin1(EventKindName(mark.event.kind))});
  }
  const QJsonObject root{{QStringLiteral("note"), drive.note},
                         {QStringLiteral("route"), segments},
                         {QStringLiteral("events"), events}};
  return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<MapDrivePlace> NearestDrivePlace(const MapDrive& drive, double latitude,
                                               double longitude) {
  std::optional<MapDrivePlace> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const MapDrive::Recording& recording : drive.recordings) {
    const int second = NearestSecond(recording.fixes, latitude, longitude);
    if (second < 0) continue;
    const double distance =
        MapPointDistance(recording.fixes[static_cast<size_t>(second)], latitude, longitude);
    // Strictly nearer, so of two equally near recordings the earlier in drive order wins. The open
    // recording takes part here, unlike in the route.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = MapDrivePlace{recording.recordIndex, second};
    }
  }
  return best;
}
