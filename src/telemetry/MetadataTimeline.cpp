/*
 * Turns a stream of timed telemetry items into tables with one entry per whole second. ReadFrom
 * clears the old recording, sizes the tables from the duration, lets ReadItems fill them and then
 * adds the pixel scale and the bookmark flags; the order matters because later steps index what
 * earlier ones sized. previousFix_ carries the last position from one GPS record to the next, so
 * the distance relies on records arriving in time order.
 */
#include "telemetry/MetadataTimeline.h"

#include <algorithm>

#include "library/TimeIndex.h"
#include "telemetry/GeodesicDistance.h"
#include "telemetry/GpsRecord.h"
#include "telemetry/MetadataReader.h"
#include "telemetry/RecordTrackReader.h"

void MetadataTimeline::Reset() {
  // Assigning a fresh object resets every member at once; the thresholds would go with them, so
  // they are carried across.
  const EventThresholds thresholds = eventThresholds_;
  *this = MetadataTimeline();
  eventThresholds_ = thresholds;
}

void MetadataTimeline::ReadTelemetry(MetadataReader* source, int64_t durationMs,
                                     const std::vector<QString>& bookmarkTimeIndexes) {
  RecordTrackReader records(source);
  ReadFrom(source ? &records : nullptr, durationMs, bookmarkTimeIndexes);
}

void MetadataTimeline::ReadFrom(TelemetryReader* reader, int64_t durationMs,
                                const std::vector<QString>& bookmarkTimeIndexes) {
  Reset();
  // Clamped while still 64 bits wide, so the cast cannot overflow. 59999 ms gives 59, a negative
  // duration 0.
  duration_ = static_cast<int>(std::clamp<int64_t>(durationMs / 1000, 0, kMaxDurationSeconds));
  // The extra entry holds items of the last, partly covered second: 60000 ms gives 61 entries, 0
  // to 60.
  const size_t entries = static_cast<size_t>(duration_) + 1;
  gValues_.assign(entries, 0);
  speeds_.assign(entries, 0);
  gSamples_.assign(entries, GSensorSample{});
  gpsFixes_.assign(entries, GpsFix{});
  if (duration_ > 0 && reader) ReadItems(*reader);
  BuildTimeline();
  ApplyBookmarks(bookmarkTimeIndexes);
}

void MetadataTimeline::ReadItems(TelemetryReader& reader) {
  int lastGSecond = -1;
  int lastGpsSecond = -1;
  int64_t speedCount = 0;
  int64_t speedSum = 0;
  previousFix_ = GpsFix{};
  std::vector<GSample> gSensor;
  std::vector<SpeedSample> speeds;

  TelemetryItem item;
  while (reader.Next(&item)) {
    if (item.timeMs < 0 || item.timeMs / 1000 > duration_) continue;  // outlasting the video
    const int s = static_cast<int>(item.timeMs / 1000);

    if (item.kind == TelemetryItem::Kind::kGSensor) {
      // Event search gets every sample, so this comes before the one-per-second filter; a sample
      // older than the last one kept is left out to keep the times ascending.
      if (gSensor.empty() || gSensor.back().timeMs <= item.timeMs) {
        gSensor.push_back({item.timeMs, item.gSensor.x, item.gSensor.y, item.gSensor.z});
      }
      if (s == lastGSecond) continue;
      lastGSecond = s;
      GSensorSample& sample = gSamples_[s];
      sample = item.gSensor;
      sample.second = s;
      gValues_[s] = std::min(sample.x + sample.y + sample.z, kMaxGValue);
    } else {
      if (s == lastGpsSecond) continue;
      // Noted before the checks, so a record that fails them still uses up its second.
      lastGpsSecond = s;
      if (!ApplyGpsRecord(item.gps, s)) continue;
      if (item.gps.fix.valid) speeds.push_back({item.timeMs, double(item.gps.speedKmh)});
      // Seconds standing still do not lower the average: 0, 30 and 60 km/h give 45.
      if (speeds_[s] > 0) {
        ++speedCount;
        speedSum += speeds_[s];
      }
      maximumSpeed_ = std::max(maximumSpeed_, speeds_[s]);
    }
  }
  if (speedCount > 0) averageSpeed_ = static_cast<int>(speedSum / speedCount);
  events_ = FindDrivingEvents(gSensor, speeds, eventThresholds_);
}

bool MetadataTimeline::DecodeGpsRecord(std::string_view record, int second) {
  if (second < 0 || static_cast<size_t>(second) >= gpsFixes_.size()) return false;
  return ApplyGpsRecord(::DecodeGpsRecord(record), second);
}

bool MetadataTimeline::ApplyGpsRecord(const GpsRecord& decoded, int second) {
  if (second < 0 || static_cast<size_t>(second) >= gpsFixes_.size()) return false;
  // A rejected record leaves previousFix_ alone, so the next valid fix measures its distance
  // across the gap.
  if (!decoded.checksPassed) return false;
  gpsFixes_[second] = decoded.fix;
  speeds_[second] = decoded.speedKmh;
  if (previousFix_.valid && decoded.fix.valid) {
    distance_ += GeodesicDistance(previousFix_.latitude, previousFix_.longitude,
                                  decoded.fix.latitude, decoded.fix.longitude);
  }
  // A second whose sentence has no position breaks the chain: no distance on either side.
  previousFix_ = decoded.fix;
  return true;
}

void MetadataTimeline::BuildTimeline() {
  const int steps = duration_ >= 1 ? duration_ : kPercentSteps;
  bookmarkFlags_.assign(static_cast<size_t>(steps), 0);
  pixelsPerSecond_ = static_cast<float>(kTimelineWidth) / static_cast<float>(steps);
  timelineX_.assign(static_cast<size_t>(steps) + 1, 0);
  for (int i = 0; i < steps; ++i) {
    // Cut down to whole pixels: over 100 seconds a step is 7.2 pixels, so second 3 lies at 21.
    timelineX_[i] = static_cast<int>(static_cast<float>(i) * pixelsPerSecond_);
  }
  // Set directly, so that rounding cannot leave the end short of the full width.
  timelineX_[steps] = kTimelineWidth;
}

void MetadataTimeline::ApplyBookmarks(const std::vector<QString>& timeIndexes) {
  for (const QString& text : timeIndexes) {
    // Rows that name no second, or one outside the recording, are ignored.
    if (const std::optional<int> second = TimeIndexSecond(text)) SetBookmarkFlag(*second, true);
  }
}

bool MetadataTimeline::SetBookmarkFlag(int second, bool on) {
  if (second < 0 || static_cast<size_t>(second) >= bookmarkFlags_.size()) return false;
  bookmarkFlags_[second] = on ? 1 : 0;
  return true;
}
