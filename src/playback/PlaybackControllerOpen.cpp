// The open sequence of the playback controller: a recording opened on the worker, started in
// the players, and the next recording of a drive opened ahead and gone on into.
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "library/Drives.h"
#include "library/RecordName.h"
#include "library/RecordingFiles.h"
#include "library/UserNotesStore.h"
#include "playback/MediaTime.h"
#include "playback/PlaybackController.h"

void PlaybackController::SelectRecording(int row) { OpenRow(row, false); }

void PlaybackController::SelectRecordingAt(int row, int second) {
  ShowRecordingAt(row, int64_t{std::max(second, 0)} * 1000);
}

void PlaybackController::ShowRecordingAt(int row, int64_t at) {
  if (row == cursor_.CurrentRow()) {
    // A second of the chapter shown is a seek; another chapter's opens that chapter.
    const int64_t inChapter = at - ChapterStartMs();
    const bool shown =
        chapterLengthsMs_.empty() ||
        (inChapter >= 0 && inChapter < chapterLengthsMs_[static_cast<size_t>(chapter_)]);
    if (shown) {
      if (IsOpen()) SeekSlider(static_cast<int>(inChapter / 1000));
      return;
    }
  }
  // As a seek within the recording: paused stays paused, on the new picture.
  const bool paused = state_ == ControlState::Paused;
  OpenRowAt(row, false, at);
  startPaused_ = paused && IsOpening();
}

void PlaybackController::OpenRow(int row, bool automatic, int startSecond) {
  if (row == cursor_.CurrentRow()) return;
  OpenRowAt(row, automatic, int64_t{std::max(startSecond, 0)} * 1000);
}

void PlaybackController::OpenRowAt(int row, bool automatic, int64_t startMs, int chapter) {
  if (cursor_.RecordAt(row) < 0) return;
  startMs_ = std::max<int64_t>(startMs, 0);
  startChapter_ = chapter;
  startPaused_ = false;
  // The recording playing so far stops at once; the new one follows when it is open.
  CloseBothPlayers(automatic);
  SetControlState(ControlState::Loading);
  SetCurrentRow(row);
  BeginOpen(automatic);
  TellOpening();
}

RecordingOpenJob PlaybackController::MakeOpenJob(const RecEntry& entry) const {
  RecordingOpenJob job;
  const NotesPlace notes = NotesPlaceOf(cursor_.Folder(), entry);
  job.databasePath = notes.databasePath;
  job.recId = entry.recId;
  job.rowKey = notes.rowKey;
  job.inUserStore = notes.inUserStore;
  job.events = eventThresholds_;
  transport_.AddOpenRequests(FilesOf(cursor_.Folder(), entry), job);
  return job;
}

int64_t PlaybackController::RecordingLengthMs() const {
  if (chapterLengthsMs_.empty()) return MediaTime::ToMs(transport_.Main().Duration());
  return ChapterStartsMs(chapterLengthsMs_).back() + chapterLengthsMs_.back();
}

int PlaybackController::RecordingDuration() const {
  if (chapterLengthsMs_.empty()) return duration_;
  return static_cast<int>(RecordingLengthMs() / 1000);
}

int64_t PlaybackController::ChapterStartMs() const {
  if (chapterLengthsMs_.empty()) return 0;
  return ChapterStartsMs(chapterLengthsMs_)[static_cast<size_t>(chapter_)];
}

void PlaybackController::BeginOpen(bool automatic) {
  RecordingOpenJob job = MakeOpenJob(*cursor_.CurrentEntry());
  job.chapter = startChapter_;
  job.startMs = startMs_;
  // Another chapter of the recording open: its chapters' lengths are known.
  if (cursor_.RecordIndex() == chapterRecord_) job.chapterLengthsMs = chapterLengthsMs_;
  CancelOpen();
  opener_.PrepareAudioDevices();
  // The connection of the previous recording goes before the worker opens its own.
  recording_.CloseDatabase();
  opener_.Begin(std::move(job), automatic);
  TellOpening();
}

void PlaybackController::TellOpening() {
  const bool opening = opener_.IsOpening();
  if (opening == openingTold_) return;
  openingTold_ = opening;
  emit openingChanged(opening);
}

void PlaybackController::FinishOpen(std::unique_ptr<OpenedRecording> opened, bool automatic) {
  TellOpening();
  if (!opened || !opened->main) {
    // Moving on by itself, playback passes over a recording it cannot play; a gone card is
    // reported as always.
    if (automatic && CardPresent()) {
      emit recordingSkipped(FileNameLabel(*cursor_.CurrentEntry()));
      StepFile(+1, true);
      return;
    }
    ReportOpenFailure();
    return;
  }
  // Full screen is on here only when playback moved on by itself: the full-screen window
  // shows the new recording.
  StartOpened(std::move(opened));
}

void PlaybackController::StartOpened(std::unique_ptr<OpenedRecording> opened) {
  // A camera switch of the recording before is for files no longer played.
  cameraSwitch_.Cancel();
  // A failed full-screen open only leaves that window without a picture.
  transport_.Adopt(*opened, rateAndSound_.Rate());
  duration_ = static_cast<int>(std::clamp<int64_t>(MediaTime::ToSeconds(MainPlayer().Duration()), 0,
                                                   MetadataTimeline::kMaxDurationSeconds));
  chapter_ = opened->chapter;
  chapterLengthsMs_ = opened->chapterLengthsMs;
  chapterRecord_ = chapterLengthsMs_.empty() ? -1 : cursor_.RecordIndex();
  // Shown from a second (a seek on the drive's time line into this recording): the exact
  // picture comes before playback starts.
  const int start =
      static_cast<int>(std::max<int64_t>(std::exchange(startMs_, 0) - ChapterStartMs(), 0) / 1000);
  startChapter_ = -1;
  currentSecond_ = start < duration_ ? start : 0;
  if (currentSecond_ > 0) transport_.Seek(MediaTime::OfSeconds(currentSecond_));
  emit positionChanged(currentSecond_, duration_);
  rateAndSound_.ApplyForNewRecording();
  if (transport_.VideoStreamCount() > 1) rearTimer_.start();
  if (std::exchange(startPaused_, false)) {
    Pause();
  } else {
    Play();
  }

  recording_.Take(*opened);
  emit memoChanged(recording_.Memo());
  emit bookmarksChanged();
  // A chapter shows the name of its own file.
  emit recordingLoaded(cursor_.CurrentRow(), chapterLengthsMs_.empty()
                                                 ? FileNameLabel(*cursor_.CurrentEntry())
                                                 : QFileInfo(MainPlayer().Path()).fileName());
  ShowTripSummary();
  UpdateDrive();
  OpenAhead();
  OpenBehind();
}

void PlaybackController::SetDriveTimeline(bool on) {
  driveMode_ = on;
  UpdateDrive();
}

void PlaybackController::SetRecordingLengths(int first, const std::vector<int64_t>& lengthsMs) {
  if (first < 0) return;
  const size_t end = static_cast<size_t>(first) + lengthsMs.size();
  if (lengthsMs_.size() < end) lengthsMs_.resize(end, -1);
  std::copy(lengthsMs.begin(), lengthsMs.end(), lengthsMs_.begin() + first);
  UpdateDrive();
}

void PlaybackController::UpdateDrive() {
  const int record = cursor_.RecordIndex();
  if (!HasRecording() || record < 0) {
    drive_ = DriveTimeline();
  } else if (!driveMode_) {
    // A recording of chapter files spans them; any other has no time line of its own.
    drive_ = DriveTimeline::OfChapters(cursor_.CurrentRow(), record, chapterLengthsMs_);
  } else {
    // The open recording's length is the player's (its chapters' together), whether or not
    // it was measured yet.
    std::vector<int64_t> lengths = lengthsMs_;
    if (lengths.size() <= static_cast<size_t>(record)) lengths.resize(record + 1, -1);
    lengths[static_cast<size_t>(record)] = RecordingLengthMs();
    drive_ = DriveTimeline::Around(cursor_.Recordings(), cursor_.RowOrder(), lengths,
                                   cursor_.CurrentRow(), chapterLengthsMs_);
  }
  emit driveChanged();
}

int PlaybackController::DriveSecond() const {
  const int part = drive_.PartOfRow(cursor_.CurrentRow(), chapter_);
  if (part < 0) return currentSecond_;
  return static_cast<int>(drive_.Parts()[static_cast<size_t>(part)].startMs / 1000) +
         currentSecond_;
}

void PlaybackController::SeekDrive(int driveSecond) {
  if (!drive_.IsDrive()) return SeekSlider(driveSecond);
  const DriveTimeline::Place place = drive_.Locate(int64_t{driveSecond} * 1000);
  const DriveTimeline::Part& part = drive_.Parts()[static_cast<size_t>(place.part)];
  ShowRecordingAt(part.row, part.recordingMs + place.offsetMs);
}

void PlaybackController::OpenAhead() {
  ahead_.Drop();
  const RecEntry* current = cursor_.CurrentEntry();
  if (current && HasNextChapter()) {
    // The recording's next chapter file carries on where this one ends.
    RecordingOpenJob job = MakeOpenJob(*current);
    job.chapter = chapter_ + 1;
    job.chapterLengthsMs = chapterLengthsMs_;
    Preroll(ahead_, std::move(job), cursor_.RecordIndex(), chapter_ + 1);
    return;
  }
  const int target = cursor_.StepTarget(+1);
  if (target < 0 || !current) return;
  const int record = cursor_.RecordAt(target);
  const RecEntry& next = cursor_.Recordings()[static_cast<size_t>(record)];
  // Only a recording that carries on where this one ends: the camera's next file of the same
  // drive. Any other row opens when playback gets there, as a new recording.
  if (!drives::Continues(drives::StartOfRecId(current->recId), RecordingLengthMs(),
                         drives::StartOfRecId(next.recId))) {
    return;
  }
  Preroll(ahead_, MakeOpenJob(next), record);
}

void PlaybackController::Preroll(RecordingAhead& ahead, RecordingOpenJob job, int record,
                                 int chapter) {
  // Opened with its first pictures decoded, drawn nowhere until it plays.
  job.main.preroll = true;
  if (job.fullScreen) job.fullScreen->preroll = true;
  ahead.Open(std::move(job), record, chapter);
}

void PlaybackController::OpenBehind() {
  behind_.Drop();
  const int target = cursor_.StepTarget(-1);
  const RecEntry* current = cursor_.CurrentEntry();
  if (target < 0 || !current) return;
  const int record = cursor_.RecordAt(target);
  const RecEntry& previous = cursor_.Recordings()[static_cast<size_t>(record)];
  const int64_t length = static_cast<size_t>(record) < lengthsMs_.size()
                             ? lengthsMs_[static_cast<size_t>(record)]
                             : -1;
  if (!drives::Continues(drives::StartOfRecId(previous.recId), length,
                         drives::StartOfRecId(current->recId))) {
    return;
  }
  // Its sound comes on a device of its own: queued on the playing one, it would be heard after
  // this recording's end, where the next one's belongs.
  RecordingOpenJob job = MakeOpenJob(previous);
  job.main.sound = nullptr;
  if (job.fullScreen) job.fullScreen->sound = nullptr;
  Preroll(behind_, std::move(job), record);
}

bool PlaybackController::StepInto(RecordingAhead& ahead, int target) {
  // An open ahead that failed leaves it to the ordinary step, which skips the recording.
  std::unique_ptr<OpenedRecording> opened = ahead.Take(cursor_.RecordAt(target));
  if (!opened) return false;
  // The picture of the recording that ended stays on screen until the next one's first
  // picture replaces it: no stop, no loading state in between.
  emit steppedToRow(target);
  SetCurrentRow(target);
  startMs_ = 0;
  startPaused_ = false;
  StartOpened(std::move(opened));
  return true;
}

void PlaybackController::ContinueIntoNextChapter() {
  const int next = chapter_ + 1;
  const int64_t nextStartMs = ChapterStartsMs(chapterLengthsMs_)[static_cast<size_t>(next)];
  std::unique_ptr<OpenedRecording> opened = ahead_.Take(cursor_.RecordIndex(), next);
  if (!opened) {
    // Not ready (or not playable): the chapter opens as any recording does.
    OpenRowAt(cursor_.CurrentRow(), true, nextStartMs, next);
    return;
  }
  // The same row goes on: no stop, no loading state in between.
  startMs_ = nextStartMs;
  startPaused_ = false;
  StartOpened(std::move(opened));
}

void PlaybackController::ReopenAhead() {
  // The recording opened ahead decoded its first pictures for the views shown then; after a
  // switch to or from full screen the other views show, so it is opened again for them.
  if (ahead_.Record() >= 0) OpenAhead();
  if (behind_.Record() >= 0) OpenBehind();
}

void PlaybackController::ReportOpenFailure() {
  // The row is not kept as current, so the user can pick it again (the card reinserted).
  CloseBothPlayers();
  SetCurrentRow(-1);
  if (CardPresent()) {
    emit loadFailed(LoadFailure::kLoadingError);
  } else {
    cursor_.ForgetRecordings();
    emit recordingsLost();
    emit loadFailed(LoadFailure::kInvalidDrive);
  }
}

void PlaybackController::OnMainEnded() {
  if (state_ != ControlState::Playing || !MainAtEnd()) return;  // a seek or a new file came first
  GoOnAtEnd();
}

void PlaybackController::GoOnAtEnd() {
  if (HasNextChapter()) return ContinueIntoNextChapter();
  StepFile(+1, true);
}

bool PlaybackController::MainAtEnd() const {
  const Player& main = transport_.Main();
  // A recording longer than the timeline can hold ends where the timeline does.
  return main.IsLoaded() && (main.Position() >= main.Duration() ||
                             (duration_ >= MetadataTimeline::kMaxDurationSeconds &&
                              transport_.CurrentSecond() >= duration_));
}
