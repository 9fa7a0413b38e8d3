// Reads the input as one Novatek "freeGPS " block: short blocks, NaN and out-of-range
// coordinates, odd dates and enciphered variants must give a position on the globe or none.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "playback/formats/FreeGpsBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FreeGpsFix fix;
  const FreeGpsBlockKind kind =
      ParseFreeGpsBlock(std::string_view(reinterpret_cast<const char*>(data), size), &fix);
  if (kind == FreeGpsBlockKind::kRecognised && fix.valid &&
      (!(std::abs(fix.latitude) <= 90.0) || !(std::abs(fix.longitude) <= 180.0) ||
       !(fix.speedKnots >= 0.0)))
    std::abort();
  return 0;
}
