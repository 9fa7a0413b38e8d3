/*
 * Searches the top-level `free` boxes for one whose payload is itself a list of small boxes, and
 * decodes its NMEA text and accelerometer records into a single time-ordered reader. The first box
 * that qualifies ends the search. Read3gfRecords also serves record files kept beside a video.
 */
#include "playback/formats/NmeaBoxReader.h"

#include <QFile>

#include "playback/formats/AccelerationScale.h"
#include "playback/formats/ByteCursor.h"
#include "playback/formats/ListedTelemetry.h"
#include "playback/formats/NmeaText.h"

namespace {

constexpr int64_t kMaxBoxBytes = 16 * 1024 * 1024;  // an hour of NMEA at 10 Hz is ~4 MiB
// 4 bytes of time and three 2-byte axes; a shorter remainder at the end is ignored.
constexpr size_t k3gfRecordBytes = 10;
constexpr uint32_t kEndOfRecords = 0xffffffff;
constexpr double kMetresPerCount = 0.1;

bool IsOwnChild(uint32_t type) {
  for (uint32_t own : {FourCc("sttm"), FourCc("gps "), FourCc("3gf "), FourCc("cprt"),
                       FourCc("ptnm"), FourCc("ptrh"), FourCc("thum")})
    if (type == own) return true;
  return false;
}

}  // namespace

std::vector<TelemetryItem> Read3gfRecords(std::string_view records) {
  ByteCursor accel(records);
  std::vector<Acceleration> samples;
  while (accel.Remaining() >= k3gfRecordBytes) {
    const uint32_t timeMs = accel.U32();
    if (timeMs == kEndOfRecords) break;
    Acceleration a;
    a.timeMs = timeMs;
    // The cast to int16_t restores the sign: 0xff9e is -98 counts, so -9.8 m/s².
    for (double& axis : a.axes) axis = static_cast<int16_t>(accel.U16()) * kMetresPerCount;
    samples.push_back(a);
  }
  return ToGraphScale(samples);
}

std::unique_ptr<TelemetryReader> ReadNmeaBox(const QString& path, const Mp4Index& index) {
  QFile file(path);
  for (const Mp4Box& box : index.topLevel) {
    if (box.type != FourCc("free") || box.size < 8 || box.size > kMaxBoxBytes) continue;
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly)) return nullptr;
    if (!file.seek(box.offset)) continue;
    const QByteArray bytes = file.read(box.size);
    ByteCursor c(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Kept until the whole box is walked, since the start may come after the text it applies to.
    std::optional<int64_t> start;
    std::string_view nmea;
    ByteCursor accel;
    bool own = false;
    while (c.Remaining() >= 8) {
      const uint32_t size = c.U32();
      const uint32_t type = c.U32();
      if (size < 8 || size - 8 > c.Remaining()) break;
      // The first child decides; after it, unknown types are stepped over.
      if (!own && !IsOwnChild(type)) break;  // some other use of a free box
      own = true;
      ByteCursor payload = c.Take(size - 8);
      if (type == FourCc("sttm") && payload.Size() >= 8) {
        // Clearing the top bit keeps the start from turning negative.
        start = static_cast<int64_t>(payload.U64() & 0x7fffffffffffffff);
      } else if (type == FourCc("gps ")) {
        // A view into `bytes`, so it must be decoded within this round of the loop.
        nmea = std::string_view(reinterpret_cast<const char*>(payload.Here()), payload.Size());
      } else if (type == FourCc("3gf ")) {
        accel = payload;
      }
    }
    if (!own) continue;
    std::vector<TelemetryItem> items = ReadNmeaText(nmea, start);
    std::vector<TelemetryItem> g = Read3gfRecords(
        std::string_view(reinterpret_cast<const char*>(accel.Here()), accel.Remaining()));
    // Appended unsorted; ListedTelemetry puts both channels in time order.
    items.insert(items.end(), g.begin(), g.end());
    return std::make_unique<ListedTelemetry>("nmea-box", std::move(items));
  }
  return nullptr;
}
