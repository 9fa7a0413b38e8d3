// Runs the telemetry pass over records taken from the fuzz input, through a record source
// that behaves like the parser (any result code, any time, any reported length).
//
// Input: duration in ms (2 bytes, little-endian, times 16), a bookmark second (1 byte), then
// records: result selector (1 byte), time in ms (4 bytes), reported length (2 bytes), and
// the record's bytes (as many as the reported length, or what is left of the input).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "telemetry/MetadataReader.h"
#include "telemetry/BookmarkSearch.h"
#include "telemetry/MetadataTimeline.h"

namespace {

class InputRecordSource : public MetadataReader {
 public:
  InputRecordSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  int32_t ReadMetadataRecord(uint8_t* buffer, uint32_t* count, uint32_t* timeMs) override {
    if (size_ - at_ < 7) return kResultEndOfFile;
    const uint8_t selector = data_[at_];
    uint32_t time = 0;
    std::memcpy(&time, data_ + at_ + 1, 4);
    const uint32_t reported = data_[at_ + 5] | (data_[at_ + 6] << 8);
    at_ += 7;
    if (selector % 8 == 7) return -static_cast<int32_t>(selector);  // a failed read
    const size_t copied = std::min<size_t>({reported, *count, size_ - at_});
    std::memcpy(buffer, data_ + at_, copied);
    at_ += copied;
    // Lengths past 1023 come from the input as they are: the reader must not trust them.
    *count = reported;
    *timeMs = time;
    return kResultOk;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 3;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int64_t durationMs = static_cast<int64_t>(data[0] | (data[1] << 8)) * 16;
  const std::vector<QString> bookmarks{QString::number(data[2]), QStringLiteral("007")};
  InputRecordSource source(data, size);
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&source, durationMs, bookmarks);

  const size_t entries = static_cast<size_t>(timeline.Duration()) + 1;
  if (timeline.GValues().size() != entries || timeline.Speeds().size() != entries ||
      timeline.GpsFixes().size() != entries || timeline.GSamples().size() != entries)
    std::abort();
  for (int g : timeline.GValues())
    if (g < 0 || g > MetadataTimeline::kMaxGValue) std::abort();
  if (timeline.DistanceMetres() < 0.0 || !(timeline.DistanceMetres() < 1e12)) std::abort();
  if (timeline.AverageSpeed() > timeline.MaximumSpeed()) std::abort();
  const int previous = FindPreviousBookmark(timeline.BookmarkFlags(), data[2]);
  const int next = FindNextBookmark(timeline.BookmarkFlags(), data[2], timeline.Duration());
  if (previous >= data[2] || (next != -1 && next <= data[2])) std::abort();
  return 0;
}
