#include "playback/RecordingOpenJob.h"

#include <algorithm>

#include "library/RecordName.h"
#include "library/UserNotesStore.h"
#include "playback/MediaTime.h"
#include "playback/formats/Mp4Index.h"

std::vector<int64_t> ChapterStartsMs(const std::vector<int64_t>& lengthsMs) {
  std::vector<int64_t> starts;
  int64_t at = 0;
  for (int64_t length : lengthsMs) {
    starts.push_back(at);
    at += std::max<int64_t>(length, 0);
  }
  return starts;
}

int ChapterAt(const std::vector<int64_t>& lengthsMs, int64_t timeMs) {
  const std::vector<int64_t> starts = ChapterStartsMs(lengthsMs);
  int chapter = 0;
  while (chapter + 1 < static_cast<int>(starts.size()) &&
         starts[static_cast<size_t>(chapter) + 1] <= timeMs) {
    ++chapter;
  }
  return chapter;
}

namespace {

// The requests of the job for the chapter it opens, with the chapter chosen and every
// chapter's length read when the recording has more than one.
struct ChapterChoice {
  Player::OpenRequest main;
  std::optional<Player::OpenRequest> fullScreen;
  int chapter = 0;
  std::vector<int64_t> lengthsMs;
};

ChapterChoice ChooseChapter(const RecordingOpenJob& job) {
  ChapterChoice choice{job.main, job.fullScreen, 0, job.chapterLengthsMs};
  const int count = job.main.files.ChapterCount();
  if (count < 2) return choice;
  if (static_cast<int>(choice.lengthsMs.size()) != count) {
    choice.lengthsMs.clear();
    for (int i = 0; i < count; ++i) {
      choice.lengthsMs.push_back(ReadMp4DurationMs(job.main.files.ChapterPath(i)));
    }
  }
  choice.chapter = job.chapter >= 0 ? std::min(job.chapter, count - 1)
                                    : ChapterAt(choice.lengthsMs, job.startMs);
  choice.main.files = job.main.files.OfChapter(choice.chapter);
  if (choice.fullScreen) choice.fullScreen->files = job.fullScreen->files.OfChapter(choice.chapter);
  return choice;
}

// The bookmarks of the recording (seconds into it) that fall in a chapter, as seconds into
// that chapter.
QStringList ChapterBookmarks(const QStringList& texts, int64_t chapterStartMs, int64_t lengthMs) {
  QStringList inChapter;
  const int64_t first = chapterStartMs / 1000;
  for (const QString& text : texts) {
    bool ok = false;
    const int64_t second = text.toLongLong(&ok) - first;
    if (ok && second >= 0 && (lengthMs < 0 || second * 1000 < lengthMs)) {
      inChapter.append(QString::number(second));
    }
  }
  return inChapter;
}

}  // namespace

std::unique_ptr<OpenedRecording> RunRecordingOpen(const RecordingOpenJob& job,
                                                  std::shared_ptr<const std::atomic<bool>> cancel) {
  auto result = std::make_unique<OpenedRecording>();
  const auto cancelled = [&cancel] { return cancel && *cancel; };
  const ChapterChoice choice = ChooseChapter(job);
  result->chapter = choice.chapter;
  if (job.main.files.ChapterCount() > 1) result->chapterLengthsMs = choice.lengthsMs;
  result->main = Player::Prepare(choice.main, cancel);
  if (!result->main || cancelled()) {
    result->main.reset();
    return result;
  }
  // The full-screen player plays the same file; its failure only leaves that window dark.
  if (choice.fullScreen) result->fullScreen = Player::Prepare(*choice.fullScreen, cancel);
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
  std::optional<QStringList> bookmarks =
      result->database->IsOpen() ? result->database->ReadBookmarkTexts(rowKey) : std::nullopt;
  // The notes belong to the whole recording; a chapter's graph shows its own stretch.
  if (bookmarks && !result->chapterLengthsMs.empty()) {
    const size_t chapter = static_cast<size_t>(result->chapter);
    *bookmarks = ChapterBookmarks(*bookmarks, ChapterStartsMs(result->chapterLengthsMs)[chapter],
                                  result->chapterLengthsMs[chapter]);
  }
  result->telemetry.SetEventThresholds(job.events);
  result->telemetry.Read(choice.main.files.MainPath(), result->main->Metadata(),
                         MediaTime::ToMs(result->main->Duration()), bookmarks);
  return result;
}
