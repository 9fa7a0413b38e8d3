#pragma once

#include <QString>
#include <vector>

#include "map/MapNotice.h"
#include "map/ScriptCall.h"

// The map settings the program remembers while it runs, kept as the texts the page takes,
// and pushed into a map page whenever its window is shown, so style, follow mode, service
// and zoom survive switching between the small and the large window.
struct MapState {
  QString size = QStringLiteral("0");         // "0" small window, "1" large window
  QString googleZoom = QStringLiteral("15");  // zoom of the first tile service
  QString daumLevel = QStringLiteral("3");    // level of the second tile service
  QString style = QStringLiteral("0");        // "0" road map, "1" satellite
  QString follow = QStringLiteral("1");       // "1" the map pans with the position
  QString service = QStringLiteral("0");      // "0" first tile service, "1" second
  QString marker = QStringLiteral("1");       // "1" the position marker is shown
};

// Where the maps centre while no recording has given a position.
inline QString DefaultMapLatitude() { return QStringLiteral("35.733849"); }
inline QString DefaultMapLongitude() { return QStringLiteral("139.657657"); }

// Stores the values of a zoom, follow, style or service notification; other kinds leave
// the state alone.
void ApplyMapNotice(MapState& state, const MapNotice& notice);

// The calls that give a page the remembered state, in the order they are made: changeZoom,
// changeMapScroll, changeMapStyle, changeMapMode, setMarker.
std::vector<ScriptCall> MapStateCalls(const MapState& state);
