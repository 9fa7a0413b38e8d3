#include "playback/PlaybackController.h"

#include <QFileInfo>
#include <algorithm>

#include "library/RecordName.h"
#include "map/IMapFollower.h"
#include "playback/ApplicationVolume.h"
#include "playback/AudioOutput.h"
#include "playback/MediaTime.h"
#include "telemetry/BookmarkSearch.h"

using namespace PlaybackRules;

PlaybackController::PlaybackController(QObject* parent) : QObject(parent) {
  positionTimer_.setInterval(kPositionPollMs);
  mapTimer_.setInterval(kMapFollowMs);
  rearTimer_.setInterval(kRearWindowDelayMs);
  rearTimer_.setSingleShot(true);
  busyTimer_.setSingleShot(true);
  connect(&positionTimer_, &QTimer::timeout, this, &PlaybackController::PollPosition);
  connect(&mapTimer_, &QTimer::timeout, this, [this] { FollowMap(ReadCurrentSecond()); });
  connect(&rearTimer_, &QTimer::timeout, this, &PlaybackController::rearWindowDue);
  connect(&busyTimer_, &QTimer::timeout, this, [this] {
    busy_ = false;
    emit busyChanged(false);
  });
}

PlaybackController::~PlaybackController() {
  // An open on its way gives up its reading; its result, posted or not, is released with
  // this object and never adopted.
  CancelOpen();
  opener_.reset();
  full_.Close();
  main_.Close();
}

void PlaybackController::AttachMainWindows(std::shared_ptr<VideoSurface> rear,
                                           std::shared_ptr<VideoSurface> front) {
  main_.AttachWindows(std::move(rear), std::move(front));
  main_.SetMetadataFlag(0);
}

void PlaybackController::AttachFullScreenWindows(std::shared_ptr<VideoSurface> rear,
                                                 std::shared_ptr<VideoSurface> front) {
  full_.AttachWindows(std::move(rear), std::move(front));
  full_.SetMetadataFlag(1);  // records are read from the main player; this one stays silent
  fullAttached_ = true;
}

void PlaybackController::SetMapFollower(IMapFollower* follower) { follower_ = follower; }

// ---- the list ----

void PlaybackController::SetRecordings(const QString& folder, RecordingTable table) {
  Unload();
  folder_ = folder;
  table_ = std::move(table);
  rowOrder_.resize(table_.size());
  for (size_t i = 0; i < rowOrder_.size(); ++i) rowOrder_[i] = static_cast<int>(i);
  if (!table_.empty()) SetControlState(ControlState::kLoading);
}

void PlaybackController::SetRowOrder(std::vector<int> recordIndexes) {
  rowOrder_ = std::move(recordIndexes);
  const auto found = std::find(rowOrder_.begin(), rowOrder_.end(), recordIndex_);
  const int row = recordIndex_ >= 0 && found != rowOrder_.end()
                      ? static_cast<int>(found - rowOrder_.begin())
                      : -1;
  if (row != currentRow_) {
    currentRow_ = row;
    emit currentRowChanged(row);
  }
}

void PlaybackController::Unload() {
  if (IsOpen()) Stop();
  CloseBothPlayers();
  table_.clear();
  rowOrder_.clear();
  folder_.clear();
  if (currentRow_ != -1) {
    currentRow_ = -1;
    emit currentRowChanged(-1);
  }
  SetControlState(ControlState::kIdle);
  TellOpening();
}

// ---- control state ----

void PlaybackController::SetControlState(ControlState state) {
  if (state == ControlState::kIdle || state == ControlState::kLoading) {
    positionTimer_.stop();
    mapTimer_.stop();
    rearTimer_.stop();
    duration_ = -1;
    recordIndex_ = -1;
    currentSecond_ = 0;
    telemetry_.Clear();
    memo_.clear();
    memoRead_ = false;
    if (state == ControlState::kIdle) {
      database_->Close();
      if (rateIndex_ != kNormalRateIndex) {
        rateIndex_ = kNormalRateIndex;
        emit rateChanged(rateIndex_);
      }
    }
    emit memoChanged(QString());
    emit tripSummaryChanged();
    emit bookmarksChanged();
    emit positionChanged(0, -1);
  }
  state_ = state;
  emit controlStateChanged(static_cast<int>(state));
}

int PlaybackController::GraphState() const {
  const CDShowGraph* graph = main_.Graph();
  return graph ? graph->GetState() : -1;
}

bool PlaybackController::IsOpen() const {
  const int state = GraphState();
  return state == CDShowGraph::kRunning || state == CDShowGraph::kPaused;
}

int PlaybackController::VideoStreamCount() const { return main_.GetVideoStreamCount(); }

// ---- open sequence ----

void PlaybackController::SelectRecording(int row) { OpenRow(row, false); }

void PlaybackController::OpenRow(int row, bool automatic) {
  if (row == currentRow_) return;
  if (row < 0 || static_cast<size_t>(row) >= rowOrder_.size()) return;
  const int recordIndex = rowOrder_[static_cast<size_t>(row)];
  if (recordIndex < 0 || static_cast<size_t>(recordIndex) >= table_.size()) return;
  // The recording playing so far stops at once; the new one follows when it is open.
  CloseBothPlayers(automatic);
  SetControlState(ControlState::kLoading);
  currentRow_ = row;
  emit currentRowChanged(row);
  recordIndex_ = recordIndex;
  LoadRecording();
  if (opening_) opening_->automatic = automatic;
  TellOpening();
}

int PlaybackController::LoadRecording() {
  if (recordIndex_ < 0 || static_cast<size_t>(recordIndex_) >= table_.size()) return 0;
  BeginOpen();
  return 1;
}

RecordingOpenJob PlaybackController::MakeOpenJob() const {
  const RecEntry& entry = table_[static_cast<size_t>(recordIndex_)];
  const QString path = RecordingFilePath(folder_, entry);
  RecordingOpenJob job;
  CDShowPlayer::OpenRequest main = main_.MakeOpenRequest(path);
  main.metadataFlag = 0;
  job.main = std::move(main);
  if (fullAttached_) {
    CDShowPlayer::OpenRequest full = full_.MakeOpenRequest(path);
    full.metadataFlag = 1;  // records are read from the main player; this one stays silent
    job.fullScreen = std::move(full);
  }
  job.databasePath = InfoDatabasePath(folder_, entry);
  job.recId = entry.recId;
  return job;
}

void PlaybackController::PrepareAudioDevices() {
  if (audioDevicesReady_) return;
  AudioOutput::PrepareDevices();
  audioDevicesReady_ = true;
}

void PlaybackController::BeginOpen() {
  CancelOpen();
  PrepareAudioDevices();
  // The connection of the previous recording goes before the worker opens its own.
  database_->Close();
  opening_ = std::make_unique<PendingOpen>();
  opening_->generation = ++openGeneration_;
  opening_->cancel = std::make_shared<std::atomic<bool>>(false);
  opener_->Start(opening_->generation, MakeOpenJob(), opening_->cancel);
  TellOpening();
}

bool PlaybackController::CancelOpen() {
  if (!opening_) return false;
  *opening_->cancel = true;
  opening_.reset();
  return true;
}

void PlaybackController::TellOpening() {
  const bool opening = opening_ != nullptr;
  if (opening == openingTold_) return;
  openingTold_ = opening;
  emit openingChanged(opening);
}

void PlaybackController::FinishOpen(int generation, std::unique_ptr<OpenedRecording> opened) {
  // A newer selection, a stop or an unload came first: this result is released unused.
  if (!opening_ || generation != opening_->generation) return;
  const bool automatic = opening_->automatic;
  opening_.reset();
  TellOpening();
  if (!opened || !opened->main) {
    // Moving on by itself, playback passes over a recording it cannot play; a gone card is
    // reported as always.
    if (automatic && CardPresent()) {
      emit recordingSkipped(FileNameLabel(table_[static_cast<size_t>(recordIndex_)]));
      StepFile(+1, true);
      return;
    }
    ReportOpenFailure();
    return;
  }
  main_.Adopt(std::move(opened->main));
  duration_ = static_cast<int>(
      std::clamp<int64_t>(main_.GetDurationMs() / 1000, 0, MetadataTimeline::kMaxDurationSeconds));
  currentSecond_ = 0;
  emit positionChanged(0, duration_);
  if (rateIndex_ == kNormalRateIndex && soundOn_) ApplyVolume();
  main_.SetRate(kRateSteps[static_cast<size_t>(rateIndex_)].rate);
  ApplyPicture(main_);
  if (fullAttached_) {
    // Full screen is on here only when playback moved on by itself: the full-screen window
    // shows the new recording. A failed open only leaves full screen without a picture.
    full_.Adopt(std::move(opened->fullScreen));
    full_.SetRate(kRateSteps[static_cast<size_t>(rateIndex_)].rate);
    ApplyPicture(full_);
  }
  if (main_.GetVideoStreamCount() > 1) rearTimer_.start();
  Play();

  const RecEntry& entry = table_[static_cast<size_t>(recordIndex_)];
  database_ = opened->database ? std::move(opened->database) : std::make_unique<InfoDatabase>();
  memo_ = opened->memo;
  memoRead_ = true;
  telemetry_ = std::move(opened->telemetry);
  emit memoChanged(memo_);
  emit bookmarksChanged();
  emit recordingLoaded(currentRow_, FileNameLabel(entry));
  ShowTripSummary();
}

void PlaybackController::ReportOpenFailure() {
  // The row is not kept as current, so the user can pick it again (the card reinserted).
  CloseBothPlayers();
  recordIndex_ = -1;
  currentRow_ = -1;
  emit currentRowChanged(-1);
  if (CardPresent()) {
    emit loadFailed(LoadFailure::kLoadingError);
  } else {
    table_.clear();
    rowOrder_.clear();
    emit recordingsLost();
    emit loadFailed(LoadFailure::kInvalidDrive);
  }
}

void PlaybackController::PollPosition() {
  if (ReadCurrentSecond() >= duration_) {
    StepFile(+1, true);
    return;
  }
  const int second = ReadShownSecond();
  if (second < 0) return;  // the second a seek went to stays until its picture shows
  if (second == currentSecond_ && ++pollsSinceReport_ < kPollsPerReport) return;
  pollsSinceReport_ = 0;
  currentSecond_ = second;
  emit positionChanged(currentSecond_, duration_);
}

void PlaybackController::ShowTripSummary() {
  emit tripSummaryChanged();
  const MetadataTimeline& timeline = telemetry_.Timeline();
  const bool hasGraphData =
      telemetry_.IsLoaded() &&
      (!timeline.GSamples().empty() || !timeline.GpsFixes().empty() || timeline.HasBookmarkFlags());
  if (state_ == ControlState::kPlaying) {
    positionTimer_.start();
    mapTimer_.start();
  }
  emit telemetryShown(hasGraphData);
}

void PlaybackController::SeekToSecond(int second) {
  if (!IsOpen()) return;
  second = std::clamp(second, 0, std::max(duration_, 0));
  SeekBoth(MediaTime::FromSeconds(second));
  ChangePosition(second);
  FollowMap(second);
  Pause();
}

void PlaybackController::FollowMap(int second) {
  if (!follower_) return;
  const std::vector<GpsFix>& fixes = telemetry_.Timeline().GpsFixes();
  if (second < 0 || static_cast<size_t>(second) >= fixes.size()) return;
  const GpsFix& fix = fixes[static_cast<size_t>(second)];
  if (fix.valid) follower_->MoveTo(fix.latitude, fix.longitude);
}

// ---- commands ----

bool PlaybackController::HasRecording() const {
  const CDShowGraph* graph = main_.Graph();
  return graph && graph->HasGraphManager();
}

void PlaybackController::Play() {
  if (!HasRecording()) return;  // nothing open: Space in the list state changes nothing
  if (CDShowGraph* graph = main_.Graph()) graph->Run();
  if (CDShowGraph* graph = full_.Graph()) graph->Run();
  SetControlState(ControlState::kPlaying);
  positionTimer_.start();
  mapTimer_.start();
}

void PlaybackController::Pause() {
  if (!HasRecording()) return;
  if (CDShowGraph* graph = main_.Graph()) graph->Pause();
  if (CDShowGraph* graph = full_.Graph()) graph->Pause();
  SetControlState(ControlState::kPaused);
  positionTimer_.stop();
  mapTimer_.stop();
}

void PlaybackController::TogglePlay() {
  if (state_ == ControlState::kPlaying) {
    Pause();
  } else if (IsOpen()) {
    Play();
  }
}

void PlaybackController::Stop() {
  if (state_ == ControlState::kIdle) return;
  if (CancelOpen()) {
    // Stopped before it played: no row is current, so it can be chosen again.
    recordIndex_ = -1;
    currentRow_ = -1;
    emit currentRowChanged(-1);
  }
  Pause();
  CloseBothPlayers();
  currentSecond_ = 0;
  emit positionChanged(0, duration_);
  FollowMap(0);
  TellOpening();
}

void PlaybackController::PreviousFile() { StepFile(-1); }

void PlaybackController::NextFile() { StepFile(1); }

void PlaybackController::StepFile(int direction, bool automatic) {
  if (state_ == ControlState::kIdle) return;
  const int target = currentRow_ + direction;
  const bool inList =
      currentRow_ >= 0 && target >= 0 && static_cast<size_t>(target) < rowOrder_.size();
  CloseBothPlayers(automatic && inList);
  if (inList) {
    emit steppedToRow(target);
    OpenRow(target, automatic);
    return;
  }
  // Past either end of the list: nothing is open and no row is current.
  SetControlState(ControlState::kLoading);
  currentRow_ = -1;
  emit currentRowChanged(-1);
  TellOpening();
}

void PlaybackController::StepBack() {
  if (!IsOpen()) return;
  const int target = StepBackTarget(ReadCurrentSecond());
  SeekBoth(MediaTime::FromSeconds(target));
  ChangePosition(target);
}

void PlaybackController::StepForward() {
  if (!IsOpen()) return;
  const int target = StepForwardTarget(ReadCurrentSecond(), std::max(duration_, 0));
  SeekBoth(MediaTime::FromSeconds(target));
  ChangePosition(target);
}

void PlaybackController::StepFrame(int direction) {
  CDShowGraph* graph = main_.Graph();
  if (!graph || graph->GetState() != CDShowGraph::kPaused) return;
  // While the last seek's picture is still coming, steps count from that seek's target, so
  // a held key moves one frame per press.
  int64_t position = lastSeekTicks_;
  if (graph->IsPictureSettled()) graph->GetCurrentPosition(&position);
  int64_t duration = 0;
  graph->GetDuration(&duration);
  const int64_t target = FrameStepTarget(position, graph->FrameInterval(), duration, direction);
  SeekBoth(target);
  ChangePosition(static_cast<int>(MediaTime::ToSeconds(target)));
}

void PlaybackController::PreviousBookmark() {
  const MetadataTimeline& timeline = telemetry_.Timeline();
  if (!timeline.HasBookmarkFlags()) return;
  const int target = FindPreviousBookmark(timeline.BookmarkFlags(), ReadCurrentSecond());
  if (target < 0) return;
  SeekBoth(MediaTime::FromSeconds(target));
  ChangePosition(target);
}

void PlaybackController::NextBookmark() {
  const MetadataTimeline& timeline = telemetry_.Timeline();
  if (!timeline.HasBookmarkFlags()) return;
  const int target =
      FindNextBookmark(timeline.BookmarkFlags(), ReadCurrentSecond(), timeline.Duration());
  if (target < 0) return;
  SeekBoth(MediaTime::FromSeconds(target));
  ChangePosition(target);
}

void PlaybackController::Slower() {
  if (rateIndex_ > kSlowestCommandIndex) {
    --rateIndex_;
    // Sound only at 1x, and only when the user has not muted it.
    if (rateIndex_ == kNormalRateIndex && soundOn_) {
      ApplyVolume();
    } else {
      ApplicationVolume::Set(0);
    }
  }
  ApplyRate();
}

void PlaybackController::Faster() {
  if (rateIndex_ < kFastestCommandIndex) {
    ++rateIndex_;
    if (rateIndex_ == kNormalRateIndex && soundOn_) {
      ApplyVolume();
    } else {
      ApplicationVolume::Set(0);
    }
  }
  ApplyRate();
}

void PlaybackController::NormalSpeed() {
  rateIndex_ = kNormalRateIndex;
  Unmute();
  ApplyRate();
}

void PlaybackController::Mute() {
  ApplicationVolume::Set(0);
  soundOn_ = false;
  emit soundChanged(false, volume_);
}

void PlaybackController::Unmute() {
  soundOn_ = true;
  if (rateIndex_ == kNormalRateIndex) ApplyVolume();
  emit soundChanged(true, volume_);
}

void PlaybackController::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  Unmute();
}

void PlaybackController::SetBrightness(int brightness) {
  brightness_ = std::clamp(brightness, 0, 100);
  ApplyPicture(main_);
  ApplyPicture(full_);
  emit brightnessChanged(brightness_);
}

void PlaybackController::ToggleMirror(int camera) {
  if (fullScreen_ || (camera != 1 && camera != 2)) return;
  if (camera == 2 && main_.Graph() && VideoStreamCount() < 2) {
    // A one-stream recording has no rear picture: the setting stays as it is.
    main_.SetMirror(2, true);
    full_.SetMirror(2, true);
    return;
  }
  SetMirror(camera, !Mirror(camera));
}

void PlaybackController::SetMirror(int camera, bool on) {
  if (camera != 1 && camera != 2) return;
  (camera == 1 ? mirrorFront_ : mirrorRear_) = on;
  main_.SetMirror(camera, on);
  full_.SetMirror(camera, on);
  emit mirrorChanged(camera, on);
}

void PlaybackController::SeekSlider(int second) {
  if (duration_ < 0) return;
  second = std::clamp(second, 0, duration_);
  if (IsOpen()) SeekBoth(MediaTime::FromSeconds(second));
  FollowMap(second);
  ChangePosition(second);
}

void PlaybackController::RunKeyCommand(KeyCommand command) {
  switch (command) {
    case KeyCommand::kPlayPause:
      return TogglePlay();
    case KeyCommand::kFullScreen:
      if (!fullScreen_) return ToggleFullScreen();
      if (VideoStreamCount() > 1) emit fullScreenCameraSwitchRequested();
      return;
    case KeyCommand::kLeaveFullScreen:
      if (fullScreen_) ToggleFullScreen();
      return;
    case KeyCommand::kMirrorFront:
      return ToggleMirror(1);
    case KeyCommand::kMirrorRear:
      return ToggleMirror(2);
    case KeyCommand::kFrameBack:
      return StepFrame(-1);
    case KeyCommand::kFrameForward:
      return StepFrame(+1);
    case KeyCommand::kNone:
      return;
  }
}

void PlaybackController::ToggleFullScreen() {
  if (!fullAttached_) return;
  if (fullScreen_) {
    LeaveFullScreen();
    // Playback always runs after the switch, in either direction.
    if (state_ == ControlState::kPaused) Play();
    return;
  }
  if (!IsOpen()) return;
  fullScreen_ = true;
  emit fullScreenChanged(true);
  if (state_ != ControlState::kPlaying) Play();
}

void PlaybackController::LeaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  emit fullScreenChanged(false);
}

void PlaybackController::SetRecordingNoted(int recordIndex, bool noted) {
  if (recordIndex >= 0 && static_cast<size_t>(recordIndex) < table_.size())
    table_[static_cast<size_t>(recordIndex)].noted = noted;
}

bool PlaybackController::AddBookmark(int second) {
  if (recordIndex_ < 0 || !database_->IsOpen()) return false;
  const std::vector<uint8_t>& flags = telemetry_.Timeline().BookmarkFlags();
  if (second < 0 || static_cast<size_t>(second) >= flags.size()) return false;
  if (!database_->AddBookmark(table_[static_cast<size_t>(recordIndex_)].recId, second)) {
    return false;
  }
  telemetry_.SetBookmarkFlag(second, true);
  emit bookmarksChanged();
  return true;
}

bool PlaybackController::RemoveBookmark(int second) {
  if (recordIndex_ < 0 || !database_->IsOpen()) return false;
  const std::vector<uint8_t>& flags = telemetry_.Timeline().BookmarkFlags();
  if (second < 0 || static_cast<size_t>(second) >= flags.size()) return false;
  if (!database_->RemoveBookmark(table_[static_cast<size_t>(recordIndex_)].recId, second)) {
    return false;
  }
  telemetry_.SetBookmarkFlag(second, false);
  emit bookmarksChanged();
  return true;
}

void PlaybackController::BeginInterruption() {
  lastPlayState_ = GraphState();
  if (lastPlayState_ == CDShowGraph::kRunning) Pause();
}

void PlaybackController::EndInterruption() {
  if (lastPlayState_ == CDShowGraph::kRunning) Play();
}

bool PlaybackController::StartBusy(int ms) {
  if (busy_) return false;
  busy_ = true;
  busyTimer_.start(ms);
  emit busyChanged(true);
  return true;
}

// ---- helpers ----

void PlaybackController::CloseBothPlayers(bool keepFullScreen) {
  CancelOpen();
  if (CDShowGraph* graph = main_.Graph()) graph->Stop();
  main_.Close();
  if (!keepFullScreen) LeaveFullScreen();
  if (CDShowGraph* graph = full_.Graph()) graph->Stop();
  full_.Close();
  rearTimer_.stop();
}

void PlaybackController::SeekBoth(int64_t ticks) {
  lastSeekTicks_ = ticks;
  for (CDShowPlayer* player : {&main_, &full_}) {
    CDShowGraph* graph = player->Graph();
    if (graph && graph->HasGraphManager()) graph->SeekTo(ticks);
  }
}

void PlaybackController::ApplyRate() {
  const float rate = kRateSteps[static_cast<size_t>(rateIndex_)].rate;
  if (main_.Graph()) main_.SetRate(rate);
  if (full_.Graph()) full_.SetRate(rate);
  emit rateChanged(rateIndex_);
}

void PlaybackController::ApplyVolume() { ApplicationVolume::Set(PackedVolume(volume_)); }

void PlaybackController::ApplyPicture(CDShowPlayer& player) {
  const int offset = 3 * brightness_ - 150;
  player.SetBrightness(1, offset);
  player.SetMirror(1, mirrorFront_);
  if (player.GetVideoStreamCount() > 1) {
    player.SetBrightness(2, offset);
    player.SetMirror(2, mirrorRear_);
  }
}

int PlaybackController::ReadCurrentSecond() const {
  const CDShowGraph* graph = main_.Graph();
  if (!graph) return 0;
  int64_t position = 0;
  graph->GetCurrentPosition(&position);
  return static_cast<int>(std::max<int64_t>(MediaTime::ToSeconds(position), 0));
}

int PlaybackController::ReadShownSecond() const {
  // The main window's picture, or the full-screen window's while the main one is hidden.
  for (const CDShowPlayer* player : {&main_, &full_}) {
    const CDShowGraph* graph = player->Graph();
    if (!graph || !graph->HasGraphManager()) continue;
    if (!graph->IsPictureSettled()) return -1;
    int64_t position = 0;
    if (graph->GetShownPosition(&position)) {
      return static_cast<int>(std::max<int64_t>(MediaTime::ToSeconds(position), 0));
    }
  }
  return ReadCurrentSecond();
}

void PlaybackController::ChangePosition(int second) {
  currentSecond_ = second;
  emit positionChanged(second, duration_);
}

bool PlaybackController::CardPresent() const { return QFileInfo(folder_).isDir(); }
