// Reads the input as an ISO base media file's index (what the telemetry readers find
// tracks, sample tables and freeGPS/NMEA boxes by): truncated boxes, sizes that lie (zero,
// 64-bit, past the end), sample tables pointing outside the file must give samples inside it.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "playback/formats/Mp4Index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                   static_cast<qsizetype>(size));
  Mp4Index index;
  ReadMp4IndexFromBytes(bytes, &index);
  for (const Mp4Track& track : index.tracks) {
    for (const Mp4Sample& s : track.samples) {
      if (s.offset < 0 || s.offset + static_cast<int64_t>(s.size) > index.fileSize) std::abort();
    }
  }
  for (const Mp4Box& box : index.inMoov)
    if (box.offset < 0 || box.offset + box.size > index.fileSize) std::abort();
  return 0;
}
