#include "map/MapDrive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

#include "map/MapRoute.h"

namespace {

double Rounded(double degrees) { return std::round(degrees * 1e6) / 1e6; }

}  // namespace

QString DriveRouteJson(const MapDrive& drive) {
  QJsonArray segments;
  for (size_t i = 0; i < drive.recordings.size(); ++i) {
    if (static_cast<int>(i) == drive.openMember) continue;
    const QJsonArray own =
        QJsonDocument::fromJson(RouteJson(drive.recordings[i].fixes).toUtf8()).array();
    for (const QJsonValue& segment : own) segments.append(segment);
  }
  QJsonArray events;
  for (const MapDrive::Event& mark : drive.events) {
    if (mark.member < 0 || static_cast<size_t>(mark.member) >= drive.recordings.size()) continue;
    const std::vector<GpsFix>& fixes = drive.recordings[static_cast<size_t>(mark.member)].fixes;
    const int64_t second = mark.event.timeMs / 1000;
    if (second < 0 || static_cast<size_t>(second) >= fixes.size()) continue;
    const GpsFix& fix = fixes[static_cast<size_t>(second)];
    if (!IsMapPosition(fix)) continue;
    events.append(QJsonArray{Rounded(fix.latitude), Rounded(fix.longitude),
                             QString::fromLatin1(EventKindName(mark.event.kind))});
  }
  const QJsonObject root{{QStringLiteral("route"), segments}, {QStringLiteral("events"), events}};
  return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<MapDrivePlace> NearestDrivePlace(const MapDrive& drive, double latitude,
                                               double longitude) {
  std::optional<MapDrivePlace> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const MapDrive::Recording& recording : drive.recordings) {
    const int second = NearestSecond(recording.fixes, latitude, longitude);
    if (second < 0) continue;
    const double distance = MapPointDistance(recording.fixes[static_cast<size_t>(second)],
                                             latitude, longitude);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = MapDrivePlace{recording.recordIndex, second};
    }
  }
  return best;
}
