#pragma once

#include <QString>
#include <optional>

#include "map/MapState.h"
#include "telemetry/GpsFix.h"

// What a map window reads of the map state the windows share when its page becomes ready or
// it is shown. The windows' coordinator (MapWindows) answers; a window tells it what
// happened through its own signals. User-interface thread only.
class MapWindowHost {
 public:
  // The remembered style, follow mode, service and zoom.
  virtual const MapState& State() const = 0;
  // The marker text a page that becomes ready is told.
  virtual QString MarkerWhenReady() const = 0;
  // The open recording's route as the page takes it (RouteJson); empty without one.
  virtual QString RouteText() const = 0;
  // The rest of the open recording's drive as the page takes it (DriveRouteJson); empty
  // without one.
  virtual QString DriveRouteText() const = 0;
  // The last map position the marker was moved to, if any.
  virtual const std::optional<GpsFix>& LastPosition() const = 0;

 protected:
  ~MapWindowHost() = default;
};
