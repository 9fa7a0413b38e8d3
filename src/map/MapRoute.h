#pragma once

#include <QJsonArray>
#include <QString>
#include <optional>
#include <vector>

#include "telemetry/GpsFix.h"

// A position the map can show: a fix marked valid with finite coordinates inside
// -90..90 and -180..180 degrees. South and west are negative; 0, 0 is a real place.
bool IsMapPosition(const GpsFix& fix);

// The two texts moveMap takes ("%f": six decimals), or nullopt for a fix the map must not
// show.
struct MapPositionTexts {
  QString latitude;
  QString longitude;
};
std::optional<MapPositionTexts> MoveMapArguments(const GpsFix& fix);

// The route of a recording for the page's setRoute: a JSON array of segments, each an array
// of [latitude, longitude] pairs of consecutive seconds with a map position. A second
// without one ends a segment, so a gap in the fixes is not bridged by a straight line.
QString RouteJson(const std::vector<GpsFix>& fixes);
// The same segments as a JSON array, to build larger texts from.
QJsonArray RouteSegments(const std::vector<GpsFix>& fixes);

// The second whose position lies nearest to the point, or -1 when no second has one.
int NearestSecond(const std::vector<GpsFix>& fixes, double latitude, double longitude);

// How far a position lies from a point, in the units NearestSecond orders by (squared
// degrees of latitude, longitude scaled to them at the point's latitude).
double MapPointDistance(const GpsFix& fix, double latitude, double longitude);
