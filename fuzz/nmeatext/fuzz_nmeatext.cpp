// Reads the input as an NMEA track file (a camera's .nmea/.gps sidecar, or the text of an
// NMEA box): binary junk, lines without end, prefixes that overflow must give only valid
// positions at times not before the recording's start.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "playback/formats/NmeaText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const TelemetryItem& item :
       ReadNmeaText(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (item.timeMs < 0) std::abort();
    const GpsFix& fix = item.gps.fix;
    if (fix.valid && (!(std::abs(fix.latitude) <= 90.0) || !(std::abs(fix.longitude) <= 180.0)))
      std::abort();
  }
  return 0;
}
