#pragma once

#include <QString>
#include <QStringView>

// Which window a map page lives in; each reacts to a different set of notifications.
enum class MapWindowRole { Small, Large, Capture };

enum class MapNoticeKind {
  None,          // nothing to do (cancelled and ignored)
  SwitchWindow,  // the window's own size-switch text: hand over to the other map window
  Zoom,          // first = zoom of the first service, second = level of the second service
  Scroll,        // first = follow mode "0" / "1"
  Style,         // first = map style "0" / "1"
  Mode,          // first = map service "0" / "1"
  RouteClick,    // latitude, longitude of a click on the route line
  DriveClick,    // latitude, longitude of a click on the drive's other recordings or events
};

// What a navigation or notification of the map page asks of its host.
struct MapNotice {
  bool allow = false;  // true only for the page itself ("_map.html"): let it load
  MapNoticeKind kind = MapNoticeKind::None;
  QString first;
  QString second;
  double latitude = 0.0;
  double longitude = 0.0;
};

// Reads a navigation target or a notification text of the map page in a window of `role`.
// The last part of the text (after its last "/" or "\", without query or fragment),
// lower-cased, is the page itself when it equals "_map.html"; everything else is cancelled,
// and, except in the capture window, tested in this order: the window's own switch text
// ("changesmallmap" in the large window, "changelargemap" in the small one); "changezoom:"
// with two whole numbers around "&"; "changescroll:", "changestyle:" and "changemode:"
// with "0" or "1"; "clickroute:" and "clickdrive:" with a latitude and longitude around
// "&". A text that
// matches none, or whose values are not of the expected form, asks for nothing.
MapNotice ParseMapNotice(QStringView target, MapWindowRole role);
