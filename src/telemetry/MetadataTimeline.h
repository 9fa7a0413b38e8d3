#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "telemetry/DrivingEvents.h"
#include "telemetry/GSensorSample.h"
#include "telemetry/GpsFix.h"

class MetadataReader;
class TelemetryReader;
struct GpsRecord;

// The telemetry of the open recording, indexed by whole seconds: G-sensor samples and G
// values, GPS fixes and speeds, trip totals, the timeline scale of the time slider and graph,
// and the bookmark flags. Built once per opened recording by ReadTelemetry; every reader
// then works from these tables. User-interface thread only.
class MetadataTimeline {
 public:
  static constexpr int kTimelineWidth = 720;  // width of the time slider and graph, pixels
  static constexpr int kPercentSteps = 100;   // timeline steps of a recording shorter than 1 s
  static constexpr int kMaxGValue = 32;
  // A parser that keeps failing (a damaged file, a vanished card) ends the pass after this
  // many failing reads in a row, as if the records had ended (RecordTrackReader counts them).
  static constexpr int kMaxFailedReads = 64;
  // Longest duration the tables cover. Cameras cut recordings into minutes; a damaged file
  // that claims weeks must not make the tables take gigabytes.
  static constexpr int kMaxDurationSeconds = 24 * 3600;

  // Starts loading another recording: no duration, no speed figures, no tables, no events
  // (the event thresholds stay).
  void Reset();
  // The thresholds the next reading pass finds driving events with.
  void SetEventThresholds(const EventThresholds& thresholds) { eventThresholds_ = thresholds; }

  // Reads every record of `source` (nullptr: none) into fresh tables for a recording of
  // `durationMs` and flags the seconds named by the bookmark rows' TimeIndex texts.
  void ReadTelemetry(MetadataReader* source, int64_t durationMs,
                     const std::vector<QString>& bookmarkTimeIndexes);
  // The same pass over the items of any camera's telemetry reader (nullptr: none): the first
  // G-sensor sample and the first GPS fix of each second fill that second.
  void ReadFrom(TelemetryReader* reader, int64_t durationMs,
                const std::vector<QString>& bookmarkTimeIndexes);

  // Applies one GPS record to second `second` (fix, speed, distance, previous position).
  // Returns whether the record passed the sentence checks. Used by the reading pass.
  bool DecodeGpsRecord(std::string_view record, int second);
  // The same for a fix another reader decoded.
  bool ApplyGpsRecord(const GpsRecord& decoded, int second);

  // Sets or clears the bookmark flag of a second; false when there is no such flag.
  bool SetBookmarkFlag(int second, bool on);
  // The recording's bookmarks could not be read: it has no bookmark flags while open.
  void DiscardBookmarkFlags() { bookmarkFlags_.clear(); }
  bool HasBookmarkFlags() const { return !bookmarkFlags_.empty(); }

  // N, whole seconds (0 for a recording shorter than a second, -1 before the first pass).
  int Duration() const { return duration_; }
  float PixelsPerSecond() const { return pixelsPerSecond_; }
  double DistanceMetres() const { return distance_; }
  int AverageSpeed() const { return averageSpeed_; }
  int MaximumSpeed() const { return maximumSpeed_; }

  // Per-second tables: N + 1 entries (timeline x: 101 entries and bookmark flags: 100 when
  // N is 0; bookmark flags: N entries otherwise).
  const std::vector<int>& TimelineX() const { return timelineX_; }
  const std::vector<int>& GValues() const { return gValues_; }
  const std::vector<int>& Speeds() const { return speeds_; }
  const std::vector<uint8_t>& BookmarkFlags() const { return bookmarkFlags_; }
  const std::vector<GSensorSample>& GSamples() const { return gSamples_; }
  const std::vector<GpsFix>& GpsFixes() const { return gpsFixes_; }
  // Driving events found in every G-sensor sample of the recording (not only the first of
  // each second), in time order.
  const std::vector<DrivingEvent>& Events() const { return events_; }

 private:
  void ReadItems(TelemetryReader& reader);
  void BuildTimeline();
  void ApplyBookmarks(const std::vector<QString>& timeIndexes);

  int duration_ = -1;
  float pixelsPerSecond_ = 0.0f;
  double distance_ = 0.0;
  int averageSpeed_ = 0;
  int maximumSpeed_ = 0;
  GpsFix previousFix_;

  std::vector<int> timelineX_;
  std::vector<int> gValues_;
  std::vector<int> speeds_;
  std::vector<uint8_t> bookmarkFlags_;
  std::vector<GSensorSample> gSamples_;
  std::vector<GpsFix> gpsFixes_;
  std::vector<DrivingEvent> events_;
  EventThresholds eventThresholds_;
};
