#pragma once

#include <cstdint>

// Reads the metadata records of a recording file one at a time, in time order, from the
// start of the file, whatever a player of the same file is doing.
class MetadataReader {
 public:
  static constexpr int32_t kResultOk = 0;
  static constexpr int32_t kResultEndOfFile = 38;  // no more records
  static constexpr uint32_t kBufferSize = 1024;

  virtual ~MetadataReader() = default;

  // On result 0, buffer[0 .. *count) holds one record (*count <= 1023; a longer record is
  // cut to its first 1023 bytes) and *timeMs its time from the start of the recording.
  // 38 ends the records (and every later call returns 38 again); any other result carries
  // no record. buffer must always hold kBufferSize bytes: *count is not read on input,
  // because callers keep the previous record's length in it between calls.
  virtual int32_t ReadMetadataRecord(uint8_t* buffer, uint32_t* count, uint32_t* timeMs) = 0;
};
