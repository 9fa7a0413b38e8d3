#pragma once

#include "telemetry/GpsFix.h"

namespace fixes {

// A position fix at a latitude and longitude, valid unless told otherwise.
inline GpsFix At(double lat, double lng, bool valid = true) {
  GpsFix fix;
  fix.latitude = lat;
  fix.longitude = lng;
  fix.valid = valid;
  return fix;
}

}  // namespace fixes
