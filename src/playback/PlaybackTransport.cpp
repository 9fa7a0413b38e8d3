/*
 * Drives two Player objects as one: the main player decides state, position and whether a rear
 * camera switch is possible, and the second follows. Opening runs in steps: views are attached,
 * AddOpenRequests fills a job from them, and Adopt hands the results to the players; RearCameraJob
 * and AdoptRearCamera do the same for a camera switch. Brightness and mirroring are held here
 * because each adoption brings a new engine, to which ApplyPicture must send them again.
 */
#include "playback/PlaybackTransport.h"

#include <algorithm>

#include "playback/PlaybackRules.h"

void PlaybackTransport::AttachMain(std::shared_ptr<VideoSurface> front,
                                   std::shared_ptr<VideoSurface> rear) {
  main_.SetViews(std::move(front), std::move(rear));
  main_.SetWithSound(true);
}

void PlaybackTransport::AttachFullScreen(std::shared_ptr<VideoSurface> front,
                                         std::shared_ptr<VideoSurface> rear) {
  full_.SetViews(std::move(front), std::move(rear));
  full_.SetWithSound(false);  // the main player sounds; this one stays silent
  fullAttached_ = true;
}

void PlaybackTransport::AddOpenRequests(const RecordingFiles& files, RecordingOpenJob& job) const {
  job.main = main_.MakeOpenRequest(files);
  job.main.rearCameraName = rearCameraName_;
  if (fullAttached_) {
    job.fullScreen = full_.MakeOpenRequest(files);
    job.fullScreen->rearCameraName = rearCameraName_;
  }
}

void PlaybackTransport::Adopt(OpenedRecording& opened, float rate) {
  main_.Adopt(std::move(opened.main));
  // Must follow the adoption, which resets the rate to 1.0. On a loaded player this also pauses,
  // so a newly opened recording ends up paused, not stopped, and IsOpen gives true.
  main_.SetRate(rate);
  ApplyPicture(main_);
  if (fullAttached_) {
    full_.Adopt(std::move(opened.fullScreen));
    full_.SetRate(rate);
    ApplyPicture(full_);
  }
}

bool PlaybackTransport::IsOpen() const {
  const Player::State state = main_.CurrentState();
  return state == Player::State::kRunning || state == Player::State::kPaused;
}

void PlaybackTransport::Run() {
  main_.Run();
  full_.Run();
}

void PlaybackTransport::Pause() {
  main_.Pause();
  full_.Pause();
}

void PlaybackTransport::Seek(MediaTime::Duration position) {
  lastSeek_ = position;
  main_.Seek(position);
  full_.Seek(position);
}

std::optional<MediaTime::Duration> PlaybackTransport::FrameStepTarget(int direction) const {
  if (main_.CurrentState() != Player::State::kPaused) return std::nullopt;
  // While the last seek's picture is still coming, steps count from that seek's target, so
  // a held key moves one frame per press.
  const MediaTime::Duration position = main_.IsPictureSettled() ? main_.Position() : lastSeek_;
  return MediaTime::Duration(PlaybackRules::FrameStepTarget(
      position.count(), main_.FrameInterval().count(), main_.Duration().count(), direction));
}

void PlaybackTransport::SetRate(float rate) {
  main_.SetRate(rate);
  full_.SetRate(rate);
}

void PlaybackTransport::SetBrightness(int brightness) {
  brightness_ = std::clamp(brightness, 0, 100);
  ApplyPicture(main_);
  ApplyPicture(full_);
}

void PlaybackTransport::SetMirror(Camera camera, bool on) {
  (camera == Camera::kFront ? mirrorFront_ : mirrorRear_) = on;
  SendMirror(camera, on);
}

void PlaybackTransport::SendMirror(Camera camera, bool on) {
  main_.SetMirror(camera, on);
  full_.SetMirror(camera, on);
}

std::optional<RecordingOpenJob> PlaybackTransport::RearCameraJob(int camera) const {
  std::optional<Player::OpenRequest> request = main_.MakeRearCameraRequest(camera);
  if (!request) return std::nullopt;
  RecordingOpenJob job;
  job.camerasOnly = true;
  job.main = std::move(*request);
  if (full_.IsLoaded()) job.fullScreen = full_.MakeRearCameraRequest(camera);
  return job;
}

bool PlaybackTransport::AdoptRearCamera(OpenedRecording& opened) {
  // The main player goes first: when it refuses, the full-screen result is not adopted either and
  // the remembered name stays.
  if (!main_.AdoptRearCamera(std::move(opened.main))) return false;
  // Read after the adoption, which refills the names and the index; the index counts playable
  // cameras, not the files of the recording.
  rearCameraName_ = main_.CameraNames().value(main_.RearCamera());
  ApplyPicture(main_);
  if (full_.AdoptRearCamera(std::move(opened.fullScreen))) ApplyPicture(full_);
  return true;
}

int PlaybackTransport::CurrentSecond() const {
  return static_cast<int>(std::max<int64_t>(MediaTime::ToSeconds(main_.Position()), 0));
}

int PlaybackTransport::ShownSecond() const {
  for (const Player* player : {&main_, &full_}) {
    // A loaded player with no picture drawn passes the question on to the next one, but one still
    // settling ends the search with -1.
    if (!player->IsLoaded()) continue;
    if (!player->IsPictureSettled()) return -1;
    if (const std::optional<MediaTime::Duration> shown = player->ShownPosition()) {
      return static_cast<int>(std::max<int64_t>(MediaTime::ToSeconds(*shown), 0));
    }
  }
  return CurrentSecond();
}

void PlaybackTransport::ApplyPicture(Player& player) const {
  // Maps the setting 0..100 to a luma offset of -150..150: 0 gives -150, 50 gives 0 (unchanged),
  // 80 gives 90.
  const int offset = 3 * brightness_ - 150;
  player.SetBrightness(Camera::kFront, offset);
  player.SetMirror(Camera::kFront, mirrorFront_);
  // With a single stream, the rear settings stay stored here until a recording with more streams
  // is adopted.
  if (player.VideoStreamCount() > 1) {
    player.SetBrightness(Camera::kRear, offset);
    player.SetMirror(Camera::kRear, mirrorRear_);
  }
}
