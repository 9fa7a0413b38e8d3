#include "playback/PlaybackEngine.h"

#include <algorithm>
#include <mutex>

#include "playback/NamedThread.h"
#include "playback/VideoSurface.h"

namespace {
// The presenter sleeps until the earliest due picture of all views, or until woken (a
// picture where none was pending, a seek, a view shown or hidden, new settings, a speed).
// A picture due within this much is shown in the same wake as the others, not in one of
// its own.
constexpr auto kShowEarly = std::chrono::milliseconds(2);
constexpr auto kNoDeadline = std::chrono::nanoseconds::max();
// A seek holds the clock until its pictures are on screen, but never longer than this
// (a stream that decodes nothing must not freeze the position).
constexpr auto kMaxHold = std::chrono::seconds(3);

int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

bool PlaybackEngine::AnySeekPending() const {
  return std::any_of(sources_.begin(), sources_.end(), [](const auto& source) {
    return source->demuxer && source->demuxer->SeekPending();
  });
}

PlaybackEngine::~PlaybackEngine() {
  abort_ = true;
  Wake();
  if (presenter_.joinable()) presenter_.join();
  // An engine that never started never hooked the surfaces: another engine may own them now.
  if (started_) {
    for (const auto& surface : surfaces_) {
      if (surface) surface->SetChangeCallback(nullptr);
    }
  }
  for (auto& source : sources_) {
    if (source->demuxer) source->demuxer->Stop();
  }
  for (auto& channel : video_) channel->Stop();
  if (audio_) audio_->Stop();
  // Channels go before the demuxer whose format context they read.
  video_.clear();
  audio_.reset();
}

AudioChannel::Path PlaybackEngine::AudioPath() const {
  if (audioStream_ < 0) return AudioChannel::Path::kDark;
  return AudioChannel::PathFor(Front()->Format()->streams[audioStream_]->codecpar);
}

void PlaybackEngine::Start(int channels, std::shared_ptr<VideoSurface> front,
                           std::shared_ptr<VideoSurface> rear, bool withAudio, bool soundAllowed) {
  Prepare(channels, std::move(front), std::move(rear), withAudio, soundAllowed);
  Start();
}

void PlaybackEngine::Prepare(int channels, std::shared_ptr<VideoSurface> front,
                             std::shared_ptr<VideoSurface> rear, bool withAudio, bool soundAllowed,
                             int rearCamera, std::shared_ptr<AudioOutput> sound) {
  soundAllowed_ = soundAllowed;
  surfaces_ = {front, rear};
  if (rearCamera < 1 || rearCamera >= VideoStreamCount()) rearCamera = 1;
  std::vector<bool> read(sources_.size(), false);
  read[0] = true;  // the front file: the sound, and the camera's stream when it has one
  for (int c = 0; c < channels && c < VideoStreamCount() && c < 2; ++c) {
    const CameraStream& camera = videoStreams_[c == 1 ? rearCamera : c];
    Demuxer* demuxer = sources_[camera.source]->demuxer.get();
    video_.push_back(std::make_unique<VideoChannel>(demuxer, camera.stream, surfaces_[c]));
    channelSource_.push_back(camera.source);
    demuxer->AddRoute(camera.stream, video_.back()->Packets(), video_.back()->ActiveFlag());
    read[camera.source] = true;
  }
  // A camera no view shows costs no reader.
  for (size_t i = 0; i < sources_.size(); ++i) {
    if (!read[i]) sources_[i]->demuxer.reset();
  }
  if (withAudio && audioStream_ >= 0 && AudioPath() != AudioChannel::Path::kDark) {
    // A player that may not sound needs no device; without one the clock runs alone.
    std::shared_ptr<AudioOutput> output;
    if (soundAllowed) output = sound ? std::move(sound) : AudioOutput::Create();
    audio_ = std::make_unique<AudioChannel>(Front(), audioStream_, &clock_, std::move(output));
    Front()->AddRoute(audioStream_, audio_->Packets(), audio_->ActiveFlag());
  }
}

void PlaybackEngine::Preroll() {
  if (prerolled_) return;
  prerolled_ = true;
  for (auto& source : sources_) {
    if (!source->demuxer) continue;
    Source* flushed = source.get();
    const bool sound = flushed == sources_.front().get();
    flushed->demuxer->SetFlushCallback([this, flushed, sound](int serial) {
      if (sound && audio_ && audio_->Feed()) audio_->Feed()->Flush(serial);
      if (sound && audio_ && !audio_->Feed()) audio_->WakePacing();
      flushed->serial = serial;
      Wake();
    });
    // A seek's end may settle the position with no picture to wait for (every view hidden).
    flushed->demuxer->SetSeekDoneCallback([this] { Wake(); });
  }
  for (auto& channel : video_) channel->SetPictureCallback([this] { Wake(); });
  // The streams of the views shown now are read; the presenter follows later changes.
  for (auto& channel : video_) channel->UpdateActive();
  // Opened ahead, the sound is read too, so that it is queued when the engine is adopted:
  // it sounds at normal speed, as every recording starts.
  if (!started_ && audio_) audio_->SetActive(soundAllowed_);
  clock_.SetPaused(true);
  clock_.Set(0);
  {
    std::lock_guard lock(holdMutex_);
    HoldLocked();
  }
  for (auto& channel : video_) channel->StartDecoding();
  if (audio_) audio_->StartDecoding();
  for (auto& source : sources_) {
    if (source->demuxer) source->demuxer->Start();
  }
}

void PlaybackEngine::Start() {
  if (started_) return;
  started_ = true;
  for (const auto& surface : surfaces_) {
    if (surface)
      surface->SetChangeCallback([this] {
        redraw_ = true;
        Wake();
      });
  }
  const bool prerolled = prerolled_;
  bool shownSincePreroll = false;
  for (auto& channel : video_) shownSincePreroll |= channel->UpdateActive();
  Preroll();
  // A view shown since the preroll has no picture decoded: every file is read again from the
  // start while the clock still stands at 0, so its first picture is the recording's first.
  if (prerolled && shownSincePreroll) Seek(0);
  presenter_ = NamedThread("rl-present", [this] { PresenterLoop(); });
}

std::shared_ptr<AudioOutput> PlaybackEngine::SoundOutput() const {
  return audio_ ? audio_->Output() : nullptr;
}

void PlaybackEngine::TakeOverSound() {
  if (started_ || !audio_ || !audio_->Output()) return;
  soundCarriedOver_ = audio_->Output()->TakeOver(audio_->Feed());
}

int64_t PlaybackEngine::Position() const {
  return std::clamp<int64_t>(clock_.Get(), 0, std::max<int64_t>(duration_, 0));
}

bool PlaybackEngine::ShownPosition(int64_t* ticks) const {
  for (const std::unique_ptr<VideoChannel>& channel : video_) {
    if (!channel->IsActive()) continue;
    const int64_t pts = channel->ShownPts();
    if (pts < 0) continue;
    *ticks = std::clamp<int64_t>(pts, 0, std::max<int64_t>(duration_, 0));
    return true;
  }
  return false;
}

void PlaybackEngine::Seek(int64_t ticks) {
  ticks = std::clamp<int64_t>(ticks, 0, std::max<int64_t>(duration_, 0));
  {
    std::lock_guard lock(holdMutex_);
    clock_.Set(ticks);
    HoldLocked();
    // Every file goes to the same moment; each camera then shows its first picture at or
    // after it.
    for (auto& source : sources_) {
      if (source->demuxer) source->demuxer->RequestSeek(ticks, ticks);
    }
  }
  // Counted after the seek is requested, so the presenter never pairs the new count with
  // the settled state of before.
  ++seeks_;
  soundCarriedOver_ = false;
  UpdateSoundPlaying();
  Wake();
}

void PlaybackEngine::HoldLocked() {
  if (std::any_of(video_.begin(), video_.end(), [](const auto& c) { return c->IsActive(); })) {
    heldSinceNs_ = SteadyNs();
    held_ = true;
    clock_.SetHeld(true);
  }
}

void PlaybackEngine::SetRunning(bool running, double speed) {
  // A pause after the engine ran is the user's: the sound carried over stops with it.
  if (running) {
    runAsked_ = true;
  } else if (runAsked_) {
    soundCarriedOver_ = false;
  }
  running_ = running;
  speed_ = speed;
  clock_.SetSpeed(speed);
  clock_.SetPaused(!running);
  if (audio_) {
    // Sound plays only at normal speed; when it comes back it must start in step, so the
    // streams are read again from the current position.
    const bool sound = soundAllowed_ && speed == 1.0;
    if (sound != audio_->IsActive()) {
      audio_->SetActive(sound);
      if (sound) Seek(clock_.Get());
      Front()->Wake();
    }
  }
  UpdateSoundPlaying();
  Wake();
}

void PlaybackEngine::UpdateSoundPlaying() {
  if (!audio_) return;
  if (audio_->Output()) {
    // A device carried over from the recording before plays on while this engine starts
    // (its first pictures shown, the clock held until then), so the sound has no gap.
    if (running_ && !held_) soundCarriedOver_ = false;
    const bool play = (soundCarriedOver_ || (running_ && !held_)) && audio_->IsActive();
    audio_->Output()->SetPlaying(audio_->Feed(), play);
  } else {
    audio_->WakePacing();
  }
}

bool PlaybackEngine::HasVideoChannel(int channel) const {
  return channel >= 0 && channel < static_cast<int>(video_.size()) && video_[channel]->HasSurface();
}

bool PlaybackEngine::HasVideoDecoder(int channel) const {
  return HasVideoChannel(channel) && video_[channel]->HasDecoder();
}

bool PlaybackEngine::HasAudioDecoder() const {
  return audio_ && audio_->GetPath() == AudioChannel::Path::kDecoder;
}

void PlaybackEngine::SetBrightness(int channel, int offset) {
  if (!HasVideoChannel(channel)) return;
  video_[channel]->SetBrightness(offset);
  Repaint();
}

void PlaybackEngine::SetMirror(int channel, bool on) {
  if (!HasVideoChannel(channel)) return;
  video_[channel]->SetMirror(on);
  Repaint();
}

bool PlaybackEngine::Grab(int channel, QImage* image) const {
  return HasVideoChannel(channel) && video_[channel]->Grab(image);
}

void PlaybackEngine::Repaint() {
  redraw_ = true;
  Wake();
}

bool PlaybackEngine::IsSettled() const { return !AnySeekPending() && !held_; }

void PlaybackEngine::SetSettledCallback(std::function<void()> callback) {
  std::lock_guard lock(settledMutex_);
  onSettled_ = std::move(callback);
}

void PlaybackEngine::NotifySettled() {
  std::lock_guard lock(settledMutex_);
  if (onSettled_) onSettled_();
}

void PlaybackEngine::SetEndCallback(std::function<void()> callback) {
  std::lock_guard lock(endMutex_);
  onEnd_ = std::move(callback);
}

void PlaybackEngine::NotifyEndWhenDue(std::chrono::nanoseconds* wait) {
  if (!clock_.IsRunning() || held_ || AnySeekPending()) return;
  const int64_t seeks = seeks_;
  if (endToldAtSeeks_ == seeks) return;
  const int64_t left = duration_ - clock_.Get();
  if (left > 0) {
    *wait = std::min(*wait, std::chrono::nanoseconds(static_cast<int64_t>(left * 100 / speed_)));
    return;
  }
  endToldAtSeeks_ = seeks;
  std::lock_guard lock(endMutex_);
  if (onEnd_) onEnd_();
}

PresentStats PlaybackEngine::Stats() const { return {shown_, late_, dropped_}; }

void PlaybackEngine::Wake() {
  std::lock_guard lock(wakeMutex_);
  woken_ = true;
  wake_.notify_all();
}

void PlaybackEngine::PresentChannel(VideoChannel* channel, int serial,
                                    std::chrono::nanoseconds* wait) {
  FrameQueue* frames = channel->Frames();
  int64_t pts = 0;
  int frameSerial = 0;
  // Serials only grow: older pictures are stale; a newer one waits for the next round,
  // which reads the new serial.
  while (frames->PeekPending(0, &pts, &frameSerial) && frameSerial < serial) {
    frames->DropPending();
  }
  if (!frames->PeekPending(0, &pts, &frameSerial) || frameSerial != serial) return;
  if (channel->ShownSerial() != serial) {
    // The first picture after a seek or the open is shown at once, running or not.
    channel->ShowNext();
    ++shown_;
    return;
  }
  if (!clock_.IsRunning()) return;
  const int64_t now = clock_.Get();
  if (pts > now) {
    const auto ahead = std::chrono::nanoseconds(static_cast<int64_t>((pts - now) * 100 / speed_));
    if (ahead > kShowEarly) {
      *wait = std::min(*wait, ahead);
      return;
    }
  }
  int64_t nextPts = 0;
  int nextSerial = 0;
  while (frames->PeekPending(1, &nextPts, &nextSerial) && nextSerial == serial && nextPts <= now) {
    frames->DropPending();
    ++dropped_;
    pts = nextPts;
  }
  if (now - pts >= frameInterval_) ++late_;
  channel->ShowNext();
  ++shown_;
  if (frames->PeekPending(0, &nextPts, &nextSerial) && nextPts > now) {
    const auto ahead =
        std::chrono::nanoseconds(static_cast<int64_t>((nextPts - clock_.Get()) * 100 / speed_));
    *wait = std::min(*wait, std::max(ahead, std::chrono::nanoseconds(0)));
  }
}

void PlaybackEngine::PresenterLoop() {
  int64_t notifiedSeeks = -1;  // none yet: the open's pictures are the first news
  // The reader refills its queues on its own rounds; it hears at once only when the streams
  // it reads change (and once at the start).
  std::vector<bool> reading(video_.size(), false);
  bool tellReader = true;
  while (!abort_) {
    // Everything that changes what is due wakes this thread after the change; the flag is
    // cleared before this round looks, so a change during the look wakes the sleep after it.
    {
      std::lock_guard lock(wakeMutex_);
      woken_ = false;
    }
    bool becameActive = false;
    bool anyActive = false;
    for (size_t i = 0; i < video_.size(); ++i) {
      becameActive |= video_[i]->UpdateActive();
      const bool active = video_[i]->IsActive();
      anyActive |= active;
      if (reading[i] != active) {
        reading[i] = active;
        tellReader = true;
      }
    }
    if (tellReader) {
      for (auto& source : sources_) {
        if (source->demuxer) source->demuxer->Wake();
      }
      tellReader = false;
    }
    if (becameActive) {
      // A view shown again gets the picture of the current position at once.
      Seek(clock_.Get());
    }
    if (redraw_.exchange(false)) {
      for (auto& channel : video_) channel->Redraw();
    }

    std::chrono::nanoseconds wait = kNoDeadline;
    for (size_t i = 0; i < video_.size(); ++i) {
      // Each file's pictures count from that file's last flush; none while it seeks.
      const Source& source = *sources_[channelSource_[i]];
      const int serial = source.serial;
      if (video_[i]->IsActive() && !source.demuxer->SeekPending()) {
        PresentChannel(video_[i].get(), serial, &wait);
      }
    }
    // The clock runs from here: the pictures after the seek's first ones are due from now.
    if (ReleaseHoldWhenShown(anyActive)) wait = std::chrono::nanoseconds(0);
    if (held_) {
      // A hold that never completes ends just after its time limit; past the limit it ends
      // with the seek, whose end wakes this thread.
      const auto left = std::chrono::nanoseconds(kMaxHold) -
                        std::chrono::nanoseconds(SteadyNs() - heldSinceNs_) +
                        std::chrono::milliseconds(1);
      if (left > std::chrono::nanoseconds(0)) wait = std::min(wait, left);
    }
    // Once per settling: a seek that comes and settles between two rounds is still told.
    const int64_t seeks = seeks_;
    if (seeks != notifiedSeeks && IsSettled()) {
      notifiedSeeks = seeks;
      NotifySettled();
    }
    NotifyEndWhenDue(&wait);
    if (wait <= std::chrono::nanoseconds(0)) continue;
    // A hidden player (the full-screen window's while it is closed) has nothing due and
    // sleeps until woken.
    std::unique_lock lock(wakeMutex_);
    if (wait == kNoDeadline) {
      wake_.wait(lock, [this] { return woken_ || abort_; });
    } else {
      wake_.wait_for(lock, wait, [this] { return woken_ || abort_; });
    }
  }
}

bool PlaybackEngine::ReleaseHoldWhenShown(bool anyActive) {
  {
    std::lock_guard lock(holdMutex_);
    // Only a seek that has flushed the queues can be complete; its serial is current then.
    if (!held_ || AnySeekPending()) return false;
    bool ready = true;
    for (size_t i = 0; i < video_.size(); ++i) {
      VideoChannel* channel = video_[i].get();
      const int serial = sources_[channelSource_[i]]->serial;
      // A stream that ended for this serial may still have its last picture queued (a seek
      // past the last frame shows that frame); it counts only once nothing is left.
      const bool ended = channel->FinishedSerial() == serial && !channel->Frames()->HasPending();
      if (channel->IsActive() && channel->ShownSerial() != serial && !ended) ready = false;
    }
    const bool timedOut = SteadyNs() - heldSinceNs_ > std::chrono::nanoseconds(kMaxHold).count();
    if (!ready && anyActive && !timedOut) return false;
    clock_.SetHeld(false);
    held_ = false;
  }
  UpdateSoundPlaying();
  return true;
}
