#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "telemetry/MetadataReader.h"

// A record source that hands out a prepared list of records and results, the way the parser
// does: result 0 with a record, other codes without, 38 after the last entry.
class FakeRecordSource : public MetadataReader {
 public:
  struct Entry {
    int32_t result = kResultOk;
    uint32_t timeMs = 0;
    std::string bytes;
    uint32_t reportedCount = 0;  // 0: the record's own length
  };

  void Add(uint32_t timeMs, std::string bytes) {
    entries.push_back({kResultOk, timeMs, std::move(bytes)});
  }
  void AddG(uint32_t timeMs, int x, int y, int z) {
    std::string record(7, '\0');
    record[0] = 'M';
    record[4] = static_cast<char>(x);
    record[5] = static_cast<char>(y);
    record[6] = static_cast<char>(z);
    Add(timeMs, record);
  }
  void AddFailure(int32_t result) { entries.push_back({result, 0, {}}); }

  int32_t ReadMetadataRecord(uint8_t* buffer, uint32_t* count, uint32_t* timeMs) override {
    ++calls;
    capacities.push_back(*count);
    if (next >= entries.size()) return endResult;
    const Entry& entry = entries[next++];
    if (entry.result != kResultOk) return entry.result;
    const size_t copied = std::min<size_t>(entry.bytes.size(), *count);
    std::memcpy(buffer, entry.bytes.data(), copied);
    *count = entry.reportedCount ? entry.reportedCount : static_cast<uint32_t>(copied);
    *timeMs = entry.timeMs;
    return kResultOk;
  }

  std::vector<Entry> entries;
  size_t next = 0;
  int32_t endResult = kResultEndOfFile;  // what comes after the last entry
  int calls = 0;
  std::vector<uint32_t> capacities;
};
