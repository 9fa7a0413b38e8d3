#pragma once

#include <algorithm>
#include <vector>

#include "telemetry/TelemetryReader.h"

// A reader over items another layout's reader decoded up front (those layouts are small:
// a minute of GPMF or NMEA is a few hundred kilobytes), in time order.
class ListedTelemetry : public TelemetryReader {
 public:
  ListedTelemetry(const char* format, std::vector<TelemetryItem> items)
      : format_(format), items_(std::move(items)) {
    std::stable_sort(
        items_.begin(), items_.end(),
        [](const TelemetryItem& a, const TelemetryItem& b) { return a.timeMs < b.timeMs; });
  }
  const char* FormatName() const override { return format_; }
  bool Next(TelemetryItem* item) override {
    if (next_ >= items_.size()) return false;
    *item = items_[next_++];
    return true;
  }
  const std::vector<TelemetryItem>& Items() const { return items_; }
  bool Unsupported() const override { return unsupported_; }
  void MarkUnsupported() { unsupported_ = true; }

 private:
  const char* format_;
  std::vector<TelemetryItem> items_;
  size_t next_ = 0;
  bool unsupported_ = false;
};
