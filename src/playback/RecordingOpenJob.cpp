#include "playback/RecordingOpenJob.h"

#include "library/RecordName.h"
#include "library/UserNotesStore.h"
#include "playback/MediaTime.h"

std::unique_ptr<OpenedRecording> RunRecordingOpen(const RecordingOpenJob& job,
                                                  std::shared_ptr<const std::atomic<bool>> cancel) {
  auto result = std::make_unique<OpenedRecording>();
  const auto cancelled = [&cancel] { return cancel && *cancel; };
  result->main = Player::Prepare(job.main, cancel);
  if (!result->main || cancelled()) {
    result->main.reset();
    return result;
  }
  // The full-screen player plays the same file; its failure only leaves that window dark.
  if (job.fullScreen) result->fullScreen = Player::Prepare(*job.fullScreen, cancel);
  if (cancelled()) {
    result->main.reset();
    return result;
  }
  if (job.camerasOnly) return result;
  result->database = std::make_unique<InfoDatabase>();
  const QString rowKey = job.rowKey.isEmpty() ? RecIdText(job.recId) : job.rowKey;
  // The user's store lives in a folder that may not exist yet; a card folder is never made.
  if (job.inUserStore) MakeUserNotesFolder();
  result->memo = result->database->OpenInfoDatabase(job.databasePath, rowKey);
  const std::optional<QStringList> bookmarks =
      result->database->IsOpen() ? result->database->ReadBookmarkTexts(rowKey) : std::nullopt;
  result->telemetry.SetEventThresholds(job.events);
  result->telemetry.Read(job.main.files.MainPath(), result->main->Metadata(), MediaTime::ToMs(result->main->Duration()),
                         bookmarks);
  return result;
}
