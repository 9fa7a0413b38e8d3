/*
 * Fills the timeline and trip totals from a recording's metadata. Open and both Read overloads end
 * in ReadFrom, which replaces the format, note, timeline and totals together. They differ in where
 * the reader comes from and in whether a parser is kept afterwards.
 */
#include "playback/RecordingTelemetry.h"

#include "playback/RecordingParser.h"
#include "playback/formats/TelemetryFormat.h"
#include "telemetry/RecordTrackReader.h"

RecordingTelemetry::RecordingTelemetry() = default;
// Defaulted here because the header only forward-declares RecordingParser, and unique_ptr needs
// the full type to delete it.
RecordingTelemetry::~RecordingTelemetry() = default;
RecordingTelemetry::RecordingTelemetry(RecordingTelemetry&&) noexcept = default;
RecordingTelemetry& RecordingTelemetry::operator=(RecordingTelemetry&&) noexcept = default;

bool RecordingTelemetry::Open(const QString& path,
                              const std::optional<QStringList>& bookmarkTexts) {
  Clear();
  auto parser = std::make_unique<RecordingParser>();
  if (parser->Load(path) != 0) return false;
  Read(path, parser.get(), parser->DurationMs(), bookmarkTexts);
  // Stored only after Read, because ReadFrom resets parser_ and would otherwise destroy the parser
  // it is reading.
  parser_ = std::move(parser);
  return true;
}

void RecordingTelemetry::Read(MetadataReader* source, int64_t durationMs,
                              const std::optional<QStringList>& bookmarkTexts) {
  RecordTrackReader records(source);
  // A null source becomes a null reader, so the timeline still receives the duration.
  ReadFrom(source ? &records : nullptr, durationMs, bookmarkTexts);
}

void RecordingTelemetry::Read(const QString& path, MetadataReader* source, int64_t durationMs,
                              const std::optional<QStringList>& bookmarkTexts) {
  const std::unique_ptr<TelemetryReader> reader = OpenTelemetryReader(path, source);
  ReadFrom(reader.get(), durationMs, bookmarkTexts);
}

void RecordingTelemetry::ReadFrom(TelemetryReader* reader, int64_t durationMs,
                              const std::optional<QStringList>& bookmarkTexts) {
  parser_.reset();
  format_ = reader ? QString::fromLatin1(reader->FormatName()) : QString();
  note_ = reader && reader->Unsupported() ? QStringLiteral("this camera's GPS data is not supported")
                                          : QString();
  std::vector<QString> texts;
  if (bookmarkTexts) texts.assign(bookmarkTexts->cbegin(), bookmarkTexts->cend());
  timeline_.ReadFrom(reader, durationMs, texts);
  // An empty list means no bookmarks and keeps the timeline's flags as read; nullopt means unknown
  // and drops them.
  if (!bookmarkTexts) timeline_.DiscardBookmarkFlags();
  // Comes last, as the totals are computed from the timeline just filled.
  trip_ = SummarizeTrip(timeline_);
}

void RecordingTelemetry::Clear() {
  parser_.reset();
  timeline_.Reset();
  trip_ = TripSummary();
  format_.clear();
  note_.clear();
}
