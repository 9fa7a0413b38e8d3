// Feeds arbitrary bytes to the GPS record decoder and the distance of what it decodes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "telemetry/GeodesicDistance.h"
#include "telemetry/GpsRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const GpsRecord decoded =
      DecodeGpsRecord(std::string_view(reinterpret_cast<const char*>(data), size));
  // A record that fails its checks must not carry a valid fix.
  if (decoded.speedKmh < 0 || (!decoded.checksPassed && decoded.fix.valid)) std::abort();
  if (decoded.fix.valid) {
    const GpsFix& fix = decoded.fix;
    // Negating the comparison also catches NaN, for which <= is false.
    if (!(std::abs(fix.latitude) <= 90.0) || !(std::abs(fix.longitude) <= 180.0)) std::abort();
    const double metres = GeodesicDistance(35.0, 139.0, fix.latitude, fix.longitude);
    // 2.1e7 m lies just above half the Earth's circumference, about 2.0e7 m, the farthest apart
    // two points can be.
    if (!std::isfinite(metres) || metres < 0.0 || metres > 2.1e7) std::abort();
  }
  return 0;
}
