#include "playback/formats/NmeaText.h"

#include <optional>

#include "telemetry/GpsRecord.h"

namespace {

constexpr size_t kMaxPrefixDigits = 10;  // milliseconds of a recording fit in far fewer

// "[1234]", "1234 " or "1234," before the '$': the line's time in milliseconds.
std::optional<int64_t> PrefixMs(std::string_view line, size_t dollar) {
  std::string_view prefix = line.substr(0, dollar);
  while (!prefix.empty() && (prefix.back() == ' ' || prefix.back() == ',' || prefix.back() == ']' ||
                             prefix.back() == '\t'))
    prefix.remove_suffix(1);
  while (!prefix.empty() && (prefix.front() == '[' || prefix.front() == ' '))
    prefix.remove_prefix(1);
  if (prefix.empty() || prefix.size() > kMaxPrefixDigits) return std::nullopt;
  int64_t ms = 0;
  for (char c : prefix) {
    if (c < '0' || c > '9') return std::nullopt;
    ms = ms * 10 + (c - '0');
  }
  return ms;
}

}  // namespace

std::vector<TelemetryItem> ReadNmeaText(std::string_view text,
                                        std::optional<int64_t> prefixOrigin) {
  std::vector<TelemetryItem> items;
  std::optional<int64_t> firstUtc;
  bool prefixed = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const size_t dollar = line.find('$');
    if (dollar == std::string_view::npos || line.size() < dollar + 7 ||
        line.substr(dollar + 3, 4) != "RMC,")
      continue;
    const GpsRecord record = DecodeGpsRecord(line.substr(dollar));
    TelemetryItem item;
    item.kind = TelemetryItem::Kind::kGps;
    item.gps = record;
    if (const std::optional<int64_t> ms = PrefixMs(line, dollar)) {
      item.timeMs = *ms;
      if (IsEpochMs(*ms)) {
        if (!prefixOrigin) prefixOrigin = *ms;
        item.timeMs = *ms - *prefixOrigin;
        if (item.timeMs < 0) continue;
      }
      prefixed = true;
    } else if (prefixed) {
      continue;  // a file that times its lines gives no time to a line without one
    } else if (record.fix.utcMs != GpsFix::kNoTime) {
      if (!firstUtc) firstUtc = record.fix.utcMs;
      item.timeMs = record.fix.utcMs - *firstUtc;
      if (item.timeMs < 0) continue;
    } else {
      continue;  // neither a prefix nor a date and time: no place in the recording
    }
    items.push_back(item);
  }
  return items;
}
