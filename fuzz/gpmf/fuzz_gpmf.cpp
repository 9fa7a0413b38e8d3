// Parses the input as one GPMF payload (an action camera's `gpmd` sample): nesting that
// loops or overflows, sizes past their container, odd types and scales must give no read
// outside the input and only positions on the globe.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "playback/formats/GpmfPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const GpmfPayload payload =
      ParseGpmfPayload(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const GpmfFix& fix : payload.fixes) {
    if (!(std::abs(fix.latitude) <= 90.0) || !(std::abs(fix.longitude) <= 180.0)) std::abort();
    if (!(fix.fraction >= 0.0 && fix.fraction < 1.0)) std::abort();
  }
  for (const GpmfAcceleration& a : payload.accelerations)
    if (!(a.fraction >= 0.0 && a.fraction < 1.0)) std::abort();
  return 0;
}
