// Reads the input as a GPX sidecar: broken XML, NaN and out-of-range coordinates, times
// before the first point must give only valid positions at times from the first point on.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "playback/formats/SidecarReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto reader = ReadGpxTrack(QByteArray(reinterpret_cast<const char*>(data),
                                              static_cast<qsizetype>(size)));
  TelemetryItem item;
  while (reader->Next(&item)) {
    if (item.timeMs < 0) std::abort();
    const GpsFix& fix = item.gps.fix;
    if (fix.valid && (!(std::abs(fix.latitude) <= 90.0) || !(std::abs(fix.longitude) <= 180.0)))
      std::abort();
  }
  return 0;
}
