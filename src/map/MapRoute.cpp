/*
 * Turns GPS fixes into the texts the map page takes and finds the recorded second nearest to a
 * point. IsMapPosition filters both paths, so a fix it rejects ends a route segment and is passed
 * over in the search.
 */
#include "map/MapRoute.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <limits>
#include <numbers>

bool IsMapPosition(const GpsFix& fix) {
  return fix.valid && std::isfinite(fix.latitude) && std::isfinite(fix.longitude) &&
         std::abs(fix.latitude) <= 90.0 && std::abs(fix.longitude) <= 180.0;
}

std::optional<MapPositionTexts> MoveMapArguments(const GpsFix& fix) {
  if (!IsMapPosition(fix)) return std::nullopt;
  return MapPositionTexts{QString::asprintf("%f", fix.latitude),
                          QString::asprintf("%f", fix.longitude)};
}

QString RouteJson(const std::vector<GpsFix>& fixes) {
  return QString::fromUtf8(QJsonDocument(RouteSegments(fixes)).toJson(QJsonDocument::Compact));
}

QJsonArray RouteSegments(const std::vector<GpsFix>& fixes) {
  QJsonArray segments;
  QJsonArray segment;
  for (const GpsFix& fix : fixes) {
    if (IsMapPosition(fix)) {
      // Six decimals (about 0.1 m) keep the text small without losing anything visible.
      segment.append(
          QJsonArray{std::round(fix.latitude * 1e6) / 1e6, std::round(fix.longitude * 1e6) / 1e6});
    } else if (!segment.isEmpty()) {
      // Only a segment with points is closed: fixes A, B, bad, bad, C give [[A, B], [C]], with no
      // empty array for the second bad one.
      segments.append(segment);
      segment = QJsonArray();
    }
  }
  // No gap follows the last run of fixes, so it is added here.
  if (!segment.isEmpty()) segments.append(segment);
  return segments;
}

double MapPointDistance(const GpsFix& fix, double latitude, double longitude) {
  // On the scale of a click, an equirectangular distance orders points as the true one does.
  const double lngScale = std::cos(latitude * std::numbers::pi / 180.0);
  double dLng = std::abs(fix.longitude - longitude);
  // From 179.9 to -179.9 the plain difference is 359.8 degrees, the short way round 0.2.
  if (dLng > 180.0) dLng = 360.0 - dLng;  // across the date line
  const double dLat = fix.latitude - latitude;
  return dLat * dLat + (dLng * lngScale) * (dLng * lngScale);
}

int NearestSecond(const std::vector<GpsFix>& fixes, double latitude, double longitude) {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (size_t second = 0; second < fixes.size(); ++second) {
    const GpsFix& fix = fixes[second];
    if (!IsMapPosition(fix)) continue;
    const double distance = MapPointDistance(fix, latitude, longitude);
    // Strictly less, so of equally near seconds, as when the vehicle stands still, the earliest is
    // kept.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(second);
    }
  }
  return best;
}
