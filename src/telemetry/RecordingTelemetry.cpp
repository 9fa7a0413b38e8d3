/*
 * Loads one recording and keeps its timeline and trip summary together. Open clears the old state,
 * loads the file and hands the parser to Read, which fills the timeline first because the summary
 * is computed from it.
 */
#include "telemetry/RecordingTelemetry.h"

#include "playback/RecordingParser.h"

RecordingTelemetry::RecordingTelemetry() = default;
RecordingTelemetry::~RecordingTelemetry() = default;
RecordingTelemetry::RecordingTelemetry(RecordingTelemetry&&) noexcept = default;
RecordingTelemetry& RecordingTelemetry::operator=(RecordingTelemetry&&) noexcept = default;

bool RecordingTelemetry::Open(const QString& path,
                              const std::optional<QStringList>& bookmarkTexts) {
  Clear();
  auto parser = std::make_unique<RecordingParser>();
  if (parser->Load(path) != 0) return false;
  Read(parser.get(), parser->DurationMs(), bookmarkTexts);
  // Stored only after Read, which resets parser_ at its start.
  parser_ = std::move(parser);
  return true;
}

void RecordingTelemetry::Read(MetadataReader* source, int64_t durationMs,
                              const std::optional<QStringList>& bookmarkTexts) {
  parser_.reset();
  std::vector<QString> texts;
  if (bookmarkTexts) texts.assign(bookmarkTexts->cbegin(), bookmarkTexts->cend());
  timeline_.ReadTelemetry(source, durationMs, texts);
  // No list means the bookmarks are unknown; an empty list is a recording without bookmarks and
  // keeps its flags, all zero.
  if (!bookmarkTexts) timeline_.DiscardBookmarkFlags();
  trip_ = SummarizeTrip(timeline_);
}

void RecordingTelemetry::Clear() {
  parser_.reset();
  timeline_.Reset();
  trip_ = TripSummary();
}
