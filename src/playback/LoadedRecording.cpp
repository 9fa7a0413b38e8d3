/*
 * Keeps the open recording's database, memo and telemetry, and maps seconds of the loaded chapter
 * file to the seconds under which bookmarks are stored.
 */
#include "playback/LoadedRecording.h"

#include "telemetry/GpsFix.h"

void LoadedRecording::Take(OpenedRecording& opened) {
  // SetBookmark calls the database without a null check, so an absent one is replaced by an empty
  // object.
  database_ = opened.database ? std::move(opened.database) : std::make_unique<InfoDatabase>();
  memo_ = opened.memo;
  memoRead_ = true;
  telemetry_ = std::move(opened.telemetry);
  const std::vector<int64_t>& chapters = opened.chapterLengthsMs;
  // Whole seconds before the opened chapter: a chapter starting at 60500 ms gives 60.
  storedSecondOffset_ =
      chapters.empty()
          ? 0
          : static_cast<int>(ChapterStartsMs(chapters)[static_cast<size_t>(opened.chapter)] / 1000);
}

// The database and the second offset stay until the next Take replaces them.
void LoadedRecording::Clear() {
  telemetry_.Clear();
  memo_.clear();
  memoRead_ = false;
}

bool LoadedRecording::SetBookmark(const QString& rowKey, int second, bool on) {
  if (!database_->IsOpen()) return false;
  const std::vector<uint8_t>& flags = telemetry_.Timeline().BookmarkFlags();
  if (second < 0 || static_cast<size_t>(second) >= flags.size()) return false;
  // With an offset of 60, second 5 is stored as 65 while its flag stays at index 5. The flag
  // changes after the write succeeds, so a failed write leaves the timeline as it was.
  const bool written = on ? database_->AddBookmark(rowKey, second + storedSecondOffset_)
                          : database_->RemoveBookmark(rowKey, second + storedSecondOffset_);
  if (!written) return false;
  telemetry_.SetBookmarkFlag(second, on);
  return true;
}

bool LoadedRecording::HasGraphData() const {
  const MetadataTimeline& timeline = telemetry_.Timeline();
  return telemetry_.IsLoaded() && (!timeline.GSamples().empty() || !timeline.GpsFixes().empty() ||
                                   timeline.HasBookmarkFlags());
}

const GpsFix* LoadedRecording::ValidFixAt(int second) const {
  const std::vector<GpsFix>& fixes = telemetry_.Timeline().GpsFixes();
  if (second < 0 || static_cast<size_t>(second) >= fixes.size()) return nullptr;
  const GpsFix& fix = fixes[static_cast<size_t>(second)];
  return fix.valid ? &fix : nullptr;
}
