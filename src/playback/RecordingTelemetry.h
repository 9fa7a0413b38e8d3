#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "telemetry/MetadataTimeline.h"
#include "telemetry/TripSummary.h"

class RecordingParser;
class MetadataReader;
class TelemetryReader;

// The telemetry of one recording, opened one way wherever it is needed (the command-line
// listing, the viewer's playback): the records read into the per-second tables together with
// the recording's bookmark texts, and the trip totals of that pass. One thread at a time.
class RecordingTelemetry {
 public:
  RecordingTelemetry();
  ~RecordingTelemetry();
  RecordingTelemetry(const RecordingTelemetry&) = delete;
  RecordingTelemetry& operator=(const RecordingTelemetry&) = delete;
  // Read on a worker, handed to the window's thread.
  RecordingTelemetry(RecordingTelemetry&&) noexcept;
  RecordingTelemetry& operator=(RecordingTelemetry&&) noexcept;

  // Opens the file with a parser of its own and reads its telemetry over the file's length,
  // in whichever camera's layout the file holds it (playback/formats/TelemetryFormat.h).
  // False, with empty tables, when the file cannot be read as a recording.
  bool Open(const QString& path, const std::optional<QStringList>& bookmarkTexts = QStringList());

  // Reads the records of a parser another owner opened (a player's), over durationMs.
  // source may be null (a file without records: empty tables of the right length).
  // bookmarkTexts are the TimeIndex texts of the recording's bookmark rows; nullopt when they
  // could not be read, and the recording then has no bookmark flags while it is open.
  void Read(MetadataReader* source, int64_t durationMs,
            const std::optional<QStringList>& bookmarkTexts);
  // The same for the file at path, whose reader is chosen by its content; source is the
  // player's parser, read when the file holds our recorder's own track.
  void Read(const QString& path, MetadataReader* source, int64_t durationMs,
            const std::optional<QStringList>& bookmarkTexts);

  // Reads a chosen reader's items.
  void ReadFrom(TelemetryReader* reader, int64_t durationMs,
            const std::optional<QStringList>& bookmarkTexts);

  // The thresholds the next Open or Read finds driving events with.
  void SetEventThresholds(const EventThresholds& thresholds) {
    timeline_.SetEventThresholds(thresholds);
  }

  // Back to "nothing loaded": no tables, duration -1.
  void Clear();

  bool IsLoaded() const { return timeline_.Duration() >= 0; }
  const MetadataTimeline& Timeline() const { return timeline_; }
  const TripSummary& Trip() const { return trip_; }
  // Sets or clears the bookmark flag of a second; false when there is no such flag.
  bool SetBookmarkFlag(int second, bool on) { return timeline_.SetBookmarkFlag(second, on); }
  // The parser Open made (stream facts for listings); null after Read or a failed Open.
  const RecordingParser* Parser() const { return parser_.get(); }
  // Layout the telemetry was read in ("recorder", "gpmf", "camm", "nmea-text", "freegps",
  // "nmea-box", "nmea-sidecar", "3gf-sidecar", "gpx").
  QString Format() const { return format_; }
  // Empty, or what a user is told about the file's telemetry: "this camera's GPS data is
  // not supported" when it holds a variant we cannot read (its tables are then empty).
  QString Note() const { return note_; }

 private:
  std::unique_ptr<RecordingParser> parser_;
  MetadataTimeline timeline_;
  TripSummary trip_;
  QString format_;
  QString note_;
};
