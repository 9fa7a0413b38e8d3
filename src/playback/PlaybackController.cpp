/*
 * Ties the record list, the opening of recordings, the players and the map together, and reports
 * each change by signal. The cursor holds the current row, the transport plays and seeks, and
 * SetControlState does the clearing that goes with leaving a recording. While playing, one timer
 * polls the shown second and another moves the map; seeks report their target at once instead of
 * waiting for the poll. Stepping, unloading and stopping go through CloseBothPlayers, which also
 * drops an open on its way and the file opened ahead.
 */
#include "playback/PlaybackController.h"

#include <QFileInfo>
#include <algorithm>

#include "library/RecordName.h"
#include "library/RecordingFiles.h"
#include "library/UserNotesStore.h"
#include "map/IMapFollower.h"
#include "playback/MediaTime.h"
#include "telemetry/BookmarkSearch.h"

using namespace PlaybackRules;

PlaybackController::PlaybackController(QObject* parent)
    : QObject(parent), opener_([this](std::unique_ptr<OpenedRecording> opened, bool automatic) {
        FinishOpen(std::move(opened), automatic);
      }) {
  positionTimer_.setInterval(kPositionPollMs);
  mapTimer_.setInterval(kMapFollowMs);
  rearTimer_.setInterval(kRearWindowDelayMs);
  rearTimer_.setSingleShot(true);
  busyTimer_.setSingleShot(true);
  connect(&positionTimer_, &QTimer::timeout, this, &PlaybackController::PollPosition);
  connect(&mapTimer_, &QTimer::timeout, this, [this] { FollowMap(transport_.CurrentSecond()); });
  connect(&rearTimer_, &QTimer::timeout, this, &PlaybackController::rearWindowDue);
  connect(&busyTimer_, &QTimer::timeout, this, [this] {
    busy_ = false;
    emit busyChanged(false);
  });
  // The end comes from the presenter thread at the moment the last picture has had its time;
  // the poll would notice it up to a poll later.
  transport_.Main().SetEndCallback([this] {
    // Queued, so OnMainEnded runs from the controller's event loop and not on the presenter thread
    // that makes the callback.
    QMetaObject::invokeMethod(this, &PlaybackController::OnMainEnded, Qt::QueuedConnection);
  });
}

// The opener goes first (it is the last member): an open on its way gives up its reading,
// and its result, posted or not, is released and never adopted. The players close after.
PlaybackController::~PlaybackController() = default;

void PlaybackController::AttachMainWindows(std::shared_ptr<VideoSurface> rear,
                                           std::shared_ptr<VideoSurface> front) {
  // The windows arrive rear first, but the transport takes the front first; swapping them would
  // show each camera in the other's window.
  transport_.AttachMain(std::move(front), std::move(rear));
}

void PlaybackController::AttachFullScreenWindows(std::shared_ptr<VideoSurface> rear,
                                                 std::shared_ptr<VideoSurface> front) {
  transport_.AttachFullScreen(std::move(front), std::move(rear));
}

// The old recording is unloaded while the cursor still describes it. An empty table leaves the
// Idle state that Unload set; otherwise the list waits in Loading.
void PlaybackController::SetRecordings(const QString& folder, RecordingTable table) {
  Unload();
  lengthsMs_.clear();
  cursor_.SetRecordings(folder, std::move(table));
  if (!cursor_.Recordings().empty()) SetControlState(ControlState::Loading);
}

void PlaybackController::SetRowOrder(std::vector<int> recordIndexes) {
  if (cursor_.SetRowOrder(std::move(recordIndexes))) emit currentRowChanged(cursor_.CurrentRow());
  UpdateDrive();
}

// Stop comes before the cursor is cleared, as it still works on the current recording. Stop may
// itself have reset the row, in which case hadRow is false and the signal is not sent twice.
void PlaybackController::Unload() {
  if (IsOpen()) Stop();
  CloseBothPlayers();
  const bool hadRow = cursor_.CurrentRow() != -1;
  cursor_.Clear();
  if (hadRow) emit currentRowChanged(-1);
  SetControlState(ControlState::Idle);
  TellOpening();
}

void PlaybackController::SetCurrentRow(int row) {
  if (row < 0) {
    cursor_.ClearRow();
  } else {
    cursor_.MoveTo(row);
  }
  emit currentRowChanged(row);
}

// Idle and Loading both forget the recording: timers, duration, memo, telemetry and drive. Idle
// also closes the database and resets the rate, so a chosen speed survives the passage through
// Loading from one file to the next. Playing and Paused only store and announce the state, leaving
// the timers to Play and Pause.
void PlaybackController::SetControlState(ControlState state) {
  if (state == ControlState::Idle || state == ControlState::Loading) {
    positionTimer_.stop();
    mapTimer_.stop();
    rearTimer_.stop();
    // -1 means the length is not known; SeekSlider refuses to move while it stands.
    duration_ = -1;
    cursor_.ForgetRecord();
    currentSecond_ = 0;
    recording_.Clear();
    if (!drive_.Parts().empty()) {
      drive_ = DriveTimeline();
      emit driveChanged();
    }
    if (state == ControlState::Idle) {
      recording_.CloseDatabase();
      if (rateAndSound_.ResetRate()) TellRate();
    }
    emit memoChanged(QString());
    emit tripSummaryChanged();
    emit bookmarksChanged();
    emit positionChanged(0, -1);
  }
  // Set after the clearing signals above, so their listeners still find the previous state in
  // state_.
  state_ = state;
  emit controlStateChanged(state);
}

void PlaybackController::PollPosition() {
  if (MainAtEnd()) {
    GoOnAtEnd();
    return;
  }
  const int second = transport_.ShownSecond();
  if (second < 0) return;  // the second a seek went to stays until its picture shows
  // A new second is reported at once. The same second is counted, and reported again only on the
  // kPollsPerReport-th poll since the last report.
  if (second == currentSecond_ && ++pollsSinceReport_ < kPollsPerReport) return;
  pollsSinceReport_ = 0;
  currentSecond_ = second;
  emit positionChanged(currentSecond_, duration_);
}

void PlaybackController::ShowTripSummary() {
  emit tripSummaryChanged();
  // Entering Loading stopped both timers, so they are started here if playback is already running.
  if (state_ == ControlState::Playing) {
    positionTimer_.start();
    mapTimer_.start();
  }
  emit telemetryShown(recording_.HasGraphData());
}

// Unlike the other seeks, this one leaves playback paused.
void PlaybackController::SeekToSecond(int second) {
  if (!IsOpen()) return;
  // With a duration of 60, second 75 becomes 60. An unknown duration of -1 is raised to 0 first,
  // as std::clamp needs an upper bound no lower than the lower one.
  second = std::clamp(second, 0, std::max(duration_, 0));
  transport_.Seek(MediaTime::OfSeconds(second));
  ChangePosition(second);
  FollowMap(second);
  Pause();
}

// A second without a valid fix leaves the map where it was.
void PlaybackController::FollowMap(int second) {
  if (!follower_) return;
  if (const GpsFix* fix = recording_.ValidFixAt(second))
    follower_->MoveTo(fix->latitude, fix->longitude);
}

void PlaybackController::Play() {
  if (!HasRecording()) return;  // nothing open: Space in the list state changes nothing
  transport_.Run();
  SetControlState(ControlState::Playing);
  positionTimer_.start();
  mapTimer_.start();
}

void PlaybackController::Pause() {
  if (!HasRecording()) return;
  transport_.Pause();
  SetControlState(ControlState::Paused);
  positionTimer_.stop();
  mapTimer_.stop();
}

void PlaybackController::TogglePlay() {
  if (state_ == ControlState::Playing) {
    Pause();
  } else if (IsOpen()) {
    Play();
  }
}

// Ends in Paused, not Idle, when a recording was open: duration, memo and telemetry stay, so the
// stopped recording can still be shown and its slider moved.
void PlaybackController::Stop() {
  if (state_ == ControlState::Idle) return;
  // Stopped before it played: no row is current, so it can be chosen again.
  if (CancelOpen()) SetCurrentRow(-1);
  // Must come before the players close, because Pause does nothing without a recording.
  Pause();
  CloseBothPlayers();
  currentSecond_ = 0;
  emit positionChanged(0, duration_);
  FollowMap(0);
  TellOpening();
}

// A negative target means there is no row that way. An automatic step to another file keeps full
// screen; a step by the user, or running off the list, ends it.
void PlaybackController::StepFile(int direction, bool automatic) {
  if (state_ == ControlState::Idle) return;
  const int target = cursor_.StepTarget(direction);
  if (direction > 0 && target >= 0) {
    // The next file of the drive, opened ahead, plays at once; a step the user makes ends
    // full screen as any other does.
    if (!automatic && ahead_.IsReadyFor(cursor_.RecordAt(target))) LeaveFullScreen();
    // When this succeeds the file opened ahead has taken over, so nothing may be closed here.
    if (ContinueIntoAhead()) return;
  }
  CloseBothPlayers(automatic && target >= 0);
  if (target >= 0) {
    emit steppedToRow(target);
    OpenRow(target, automatic);
    return;
  }
  // Past either end of the list: nothing is open and no row is current.
  SetControlState(ControlState::Loading);
  SetCurrentRow(-1);
  TellOpening();
}

void PlaybackController::StepBack() {
  if (!IsOpen()) return;
  SeekAndReport(StepBackTarget(transport_.CurrentSecond()));
}

void PlaybackController::StepForward() {
  if (!IsOpen()) return;
  SeekAndReport(StepForwardTarget(transport_.CurrentSecond(), std::max(duration_, 0)));
}

void PlaybackController::StepFrame(int direction) {
  const std::optional<MediaTime::Duration> target = transport_.FrameStepTarget(direction);
  if (!target) return;
  transport_.Seek(*target);
  // The seek keeps the exact tick while the report truncates: a frame at 29,670,000 ticks (2.967
  // s) is reported as second 2.
  ChangePosition(static_cast<int>(MediaTime::ToSeconds(*target)));
}

void PlaybackController::PreviousBookmark() {
  const MetadataTimeline& timeline = Telemetry().Timeline();
  if (!timeline.HasBookmarkFlags()) return;
  const int target = FindPreviousBookmark(timeline.BookmarkFlags(), transport_.CurrentSecond());
  if (target >= 0) SeekAndReport(target);
}

void PlaybackController::NextBookmark() {
  const MetadataTimeline& timeline = Telemetry().Timeline();
  if (!timeline.HasBookmarkFlags()) return;
  const int target =
      FindNextBookmark(timeline.BookmarkFlags(), transport_.CurrentSecond(), timeline.Duration());
  if (target >= 0) SeekAndReport(target);
}

// Looks in the open recording first, then walks the drive's records outward from it. The direction
// must be +1 or -1, as it is also the step of that walk. The last field of the result tells
// whether the event lies in the open recording.
PlaybackController::EventTarget PlaybackController::EventToward(int direction) const {
  if (!IsOpen()) return {};
  const std::vector<DrivingEvent>& events = Telemetry().Timeline().Events();
  const int index = NeighbourEvent(events, transport_.CurrentSecond(), direction);
  if (index >= 0) return {CurrentRow(), EventJumpSecond(events[static_cast<size_t>(index)]), true};
  // None left that way in this recording: the nearest recording of the drive that way with
  // an event, at its first (going on) or last (going back) one.
  const auto here = std::find(driveRecords_.begin(), driveRecords_.end(), RecordIndex());
  if (here == driveRecords_.end()) return {};
  const int rows = static_cast<int>(driveRecords_.size());
  // With records 4, 7, 9 and 7 open, going back tries index 0 (record 4) and then ends at -1.
  for (int i = static_cast<int>(here - driveRecords_.begin()) + direction; i >= 0 && i < rows;
       i += direction) {
    const int record = driveRecords_[static_cast<size_t>(i)];
    const int row = RowOfRecord(record);
    // A record the list does not show at present has no row to open, so the walk passes over it.
    if (row < 0) continue;
    const DriveEventAt* found = nullptr;
    for (const DriveEventAt& at : driveEvents_) {
      if (at.record != record) continue;
      // Going on stops at the record's first event; going back keeps overwriting until its last.
      // For events at 10, 40 and 70 that gives 10 or 70, provided they are stored in time order.
      if (!found || direction < 0) found = &at;
      if (direction > 0) break;
    }
    if (found) return {row, EventJumpSecond(found->event), false};
  }
  return {};
}

void PlaybackController::JumpToEvent(int direction) {
  const EventTarget target = EventToward(direction);
  if (target.row < 0) return;
  if (target.open) {
    SeekAndReport(target.second);
  } else {
    // The event is in another recording, which has to be opened at that second rather than sought
    // in.
    SelectRecordingAt(target.row, target.second);
  }
}

// True also when no event is left in one direction; EventToward answers that.
bool PlaybackController::HasEvents() const {
  return IsOpen() && (!Telemetry().Timeline().Events().empty() || !driveEvents_.empty());
}

// The order of records is the order EventToward walks, and each record's events must be in time
// order.
void PlaybackController::SetDriveEvents(std::vector<int> records,
                                        std::vector<DriveEventAt> events) {
  driveRecords_ = std::move(records);
  driveEvents_ = std::move(events);
  emit driveEventsChanged();
}

// The row is the record's place in the shown order: in 5, 2, 8 record 2 is at row 1. -1 when it is
// not listed.
int PlaybackController::RowOfRecord(int record) const {
  const std::vector<int>& order = cursor_.RowOrder();
  const auto found = std::find(order.begin(), order.end(), record);
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

void PlaybackController::Slower() {
  rateAndSound_.Slower();
  ApplyRate();
}

void PlaybackController::Faster() {
  rateAndSound_.Faster();
  ApplyRate();
}

void PlaybackController::NormalSpeed() {
  rateAndSound_.NormalSpeed();
  TellSound();
  ApplyRate();
}

void PlaybackController::Mute() {
  rateAndSound_.Mute();
  TellSound();
}

void PlaybackController::Unmute() {
  rateAndSound_.Unmute();
  TellSound();
}

void PlaybackController::SetVolume(int volume) {
  rateAndSound_.SetVolume(volume);
  TellSound();
}

void PlaybackController::SetBrightness(int brightness) {
  transport_.SetBrightness(brightness);
  // Sends the value the transport now holds, which need not be the one asked for.
  emit brightnessChanged(transport_.Brightness());
}

void PlaybackController::ToggleMirror(Camera camera) {
  if (fullScreen_) return;
  if (camera == Camera::kRear && HasRecording() && VideoStreamCount() < 2) {
    // A one-stream recording has no rear picture: the setting stays as it is.
    transport_.SendMirror(Camera::kRear, true);
    return;
  }
  SetMirror(camera, !Mirror(camera));
}

void PlaybackController::SetMirror(Camera camera, bool on) {
  transport_.SetMirror(camera, on);
  emit mirrorChanged(camera, on);
}

// Works after Stop too: the duration is kept, so the position and the map move although there is
// no open player to seek. Playback is not paused.
void PlaybackController::SeekSlider(int second) {
  if (duration_ < 0) return;
  second = std::clamp(second, 0, duration_);
  if (IsOpen()) transport_.Seek(MediaTime::OfSeconds(second));
  FollowMap(second);
  ChangePosition(second);
}

void PlaybackController::RunKeyCommand(KeyCommand command) {
  switch (command) {
    case KeyCommand::kPlayPause:
      return TogglePlay();
    case KeyCommand::kFullScreen:
      // In full screen the same key asks for the other camera instead of leaving, and does nothing
      // for a single stream.
      if (!fullScreen_) return ToggleFullScreen();
      if (VideoStreamCount() > 1) emit fullScreenCameraSwitchRequested();
      return;
    case KeyCommand::kLeaveFullScreen:
      if (fullScreen_) ToggleFullScreen();
      return;
    case KeyCommand::kMirrorFront:
      return ToggleMirror(Camera::kFront);
    case KeyCommand::kMirrorRear:
      return ToggleMirror(Camera::kRear);
    case KeyCommand::kFrameBack:
      return StepFrame(-1);
    case KeyCommand::kFrameForward:
      return StepFrame(+1);
    case KeyCommand::kPreviousEvent:
      return JumpToEvent(-1);
    case KeyCommand::kNextEvent:
      return JumpToEvent(+1);
    case KeyCommand::kNextCamera:
      cameraSwitch_.ShowNext();
      return;
    case KeyCommand::kNone:
      return;
  }
}

// Entering needs an open recording, leaving does not. The flag changes before ReopenAhead in both
// directions, so the file ahead is reopened under the new mode.
void PlaybackController::ToggleFullScreen() {
  if (!transport_.HasFullScreen()) return;
  if (fullScreen_) {
    LeaveFullScreen();
    ReopenAhead();
    // Playback always runs after the switch, in either direction.
    if (state_ == ControlState::Paused) Play();
    return;
  }
  if (!IsOpen()) return;
  fullScreen_ = true;
  emit fullScreenChanged(true);
  ReopenAhead();
  if (state_ != ControlState::Playing) Play();
}

// Does nothing outside full screen, so callers need not check first and the signal marks a real
// change.
void PlaybackController::LeaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  emit fullScreenChanged(false);
}

bool PlaybackController::AddBookmark(int second) { return SetBookmark(second, true); }

bool PlaybackController::RemoveBookmark(int second) { return SetBookmark(second, false); }

bool PlaybackController::SetBookmark(int second, bool on) {
  const RecEntry* entry = cursor_.CurrentEntry();
  if (!entry || !recording_.SetBookmark(NotesRowKey(*entry), second, on)) return false;
  emit bookmarksChanged();
  return true;
}

void PlaybackController::BeginInterruption() {
  // Asks the player itself, so that EndInterruption resumes only what was really running.
  runningBeforeInterruption_ = MainState() == Player::State::kRunning;
  if (runningBeforeInterruption_) Pause();
}

void PlaybackController::EndInterruption() {
  if (runningBeforeInterruption_) Play();
}

// A call during a busy spell is refused and does not prolong it; the timer set up in the
// constructor ends the spell.
bool PlaybackController::StartBusy(int ms) {
  if (busy_) return false;
  busy_ = true;
  busyTimer_.start(ms);
  emit busyChanged(true);
  return true;
}

// Pending work is cancelled before the players close. keepFullScreen spares only the mode: the
// full-screen player is closed either way.
void PlaybackController::CloseBothPlayers(bool keepFullScreen) {
  CancelOpen();
  ahead_.Drop();
  cameraSwitch_.Cancel();
  transport_.Main().Close();
  if (!keepFullScreen) LeaveFullScreen();
  transport_.FullScreen().Close();
  rearTimer_.stop();
}

// Does not clamp, so callers pass a second within the recording. The play state is left alone, and
// the map follows at its next timer tick if playing.
void PlaybackController::SeekAndReport(int second) {
  transport_.Seek(MediaTime::OfSeconds(second));
  ChangePosition(second);
}

void PlaybackController::ChangePosition(int second) {
  currentSecond_ = second;
  emit positionChanged(second, duration_);
}

QString PlaybackController::NextCameraName() const {
  const std::optional<int> next = cameraSwitch_.NextCamera();
  return next ? transport_.Main().CameraNames().value(*next) : QString();
}

// Asks the file system at each call, so a folder that has gone is noticed the next time.
bool PlaybackController::CardPresent() const { return QFileInfo(cursor_.Folder()).isDir(); }
