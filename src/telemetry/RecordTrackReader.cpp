/*
 * Pulls raw records from the source one at a time and turns the two known kinds into telemetry
 * items, looping past failing reads and other kinds until it has one to return.
 */
#include "telemetry/RecordTrackReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
// Leaves room for the zero byte written after the record.
constexpr uint32_t kLargestRecord = MetadataReader::kBufferSize - 1;
}

bool RecordTrackReader::Next(TelemetryItem* item) {
  int failedReads = 0;
  while (!ended_ && source_ != nullptr) {
    // A short record then leaves zeros in the sample bytes, not the previous record's values.
    buffer_.fill(0);
    uint32_t count = MetadataReader::kBufferSize;
    uint32_t timeMs = 0;
    const int32_t result = source_->ReadMetadataRecord(buffer_.data(), &count, &timeMs);
    if (result == MetadataReader::kResultEndOfFile) break;
    if (result != MetadataReader::kResultOk) {
      if (++failedReads >= kMaxFailedReads) break;
      continue;
    }
    failedReads = 0;
    count = std::min(count, kLargestRecord);
    buffer_[count] = 0;
    item->timeMs = timeMs;
    if (buffer_[0] == 'M') {
      item->kind = TelemetryItem::Kind::kGSensor;
      item->gSensor = {0, buffer_[4], buffer_[5], buffer_[6]};
      return true;
    }
    if (buffer_[0] == 'G') {
      const char* text = reinterpret_cast<const char*>(buffer_.data());
      item->kind = TelemetryItem::Kind::kGps;
      item->gps = DecodeGpsRecord(std::string_view(text, strnlen(text, count)));
      return true;
    }
  }
  // Makes the end final: later calls no longer touch the source.
  ended_ = true;
  return false;
}
