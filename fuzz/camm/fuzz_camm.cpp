// Reads the input as one camera-motion metadata record: short records, unknown types, NaN
// and out-of-range positions must give a position on the globe or none.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "playback/formats/CammReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CammRecord r = ParseCammRecord(std::string_view(reinterpret_cast<const char*>(data), size));
  if (r.valid && (!(std::abs(r.latitude) <= 90.0) || !(std::abs(r.longitude) <= 180.0)))
    std::abort();
  if (r.speedMs && !(*r.speedMs >= 0.0)) std::abort();
  return 0;
}
