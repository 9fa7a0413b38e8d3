#pragma once

#include <array>

#include "telemetry/MetadataReader.h"
#include "telemetry/TelemetryReader.h"

// Our camera's metadata track: 'M' records are G-sensor samples (bytes 4, 5, 6 already on the
// graph's scale), 'G' records RMC sentences; other kinds are skipped. A source that keeps
// failing (a damaged file, a vanished card) ends the items after kMaxFailedReads failing
// reads in a row, as if the records had ended.
class RecordTrackReader : public TelemetryReader {
 public:
  static constexpr int kMaxFailedReads = 64;

  explicit RecordTrackReader(MetadataReader* source) : source_(source) {}

  const char* FormatName() const override { return "recorder"; }
  bool Next(TelemetryItem* item) override;

 private:
  MetadataReader* source_;
  bool ended_ = false;
  std::array<uint8_t, MetadataReader::kBufferSize> buffer_{};
};
