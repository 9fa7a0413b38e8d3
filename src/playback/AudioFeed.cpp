#include "playback/AudioFeed.h"

#include <algorithm>
#include <chrono>

#include "playback/ApplicationVolume.h"
#include "playback/Clock.h"
#include "playback/MediaTime.h"

namespace {
// Half a second of sound queued ahead: enough to ride out a busy decoder, small enough that
// a seek or a volume change is heard at once.
constexpr int kRingMilliseconds = 500;
}  // namespace

AudioFeed::AudioFeed(Clock* clock, int sampleRate) : clock_(clock), sampleRate_(sampleRate) {
  ring_.resize(static_cast<size_t>(sampleRate) * kChannels * kRingMilliseconds / 1000);
}

bool AudioFeed::Write(const int16_t* samples, size_t frames, int64_t pts, int serial) {
  size_t count = frames * kChannels;
  std::unique_lock lock(mutex_);
  if (serial != serial_) return false;
  if (!hasPts_) {
    readPts_ = pts;
    hasPts_ = true;
  }
  while (count > 0) {
    // Waits for room for the rest of the block (half the ring at most), so that a block goes
    // in at once and the device's pulls wake this thread only when it can write it.
    const size_t want = std::min(count, ring_.size() / 2);
    wantRoom_ = want;
    cond_.wait_for(lock, std::chrono::milliseconds(50),
                   [&] { return aborted_ || serial != serial_ || ring_.size() - fill_ >= want; });
    wantRoom_ = 0;
    if (aborted_ || serial != serial_) return false;
    const size_t room = ring_.size() - fill_;
    if (room == 0) continue;
    const size_t n = std::min(room, count);
    for (size_t i = 0; i < n; ++i) ring_[(readIndex_ + fill_ + i) % ring_.size()] = samples[i];
    fill_ += n;
    samples += n;
    count -= n;
  }
  return true;
}

void AudioFeed::EndOfStream(int serial) {
  std::lock_guard lock(mutex_);
  if (serial == serial_) endedSerial_ = serial;
}

size_t AudioFeed::Read(int16_t* out, size_t maxFrames, int64_t bufferedFrames, bool anchor) {
  const uint32_t volume = ApplicationVolume::Get();
  const double gain[kChannels] = {ApplicationVolume::Gain(volume, 0),
                                  ApplicationVolume::Gain(volume, 1)};
  std::lock_guard lock(mutex_);
  const size_t frames = std::min(maxFrames, fill_ / kChannels);
  for (size_t i = 0; i < frames * kChannels; ++i) {
    const int16_t sample = ring_[(readIndex_ + i) % ring_.size()];
    out[i] = static_cast<int16_t>(sample * gain[i % kChannels]);
  }
  readIndex_ = (readIndex_ + frames * kChannels) % ring_.size();
  fill_ -= frames * kChannels;
  if (frames > 0) {
    // The first frame copied now is heard once the device has played the frames it holds.
    const int64_t bufferedTicks = bufferedFrames * MediaTime::kTicksPerSecond / sampleRate_;
    if (anchor && !detached_) clock_->Anchor(readPts_ - bufferedTicks);
    readPts_ += static_cast<int64_t>(frames) * MediaTime::kTicksPerSecond / sampleRate_;
    if (wantRoom_ > 0 && ring_.size() - fill_ >= wantRoom_) cond_.notify_all();
  }
  return frames;
}

bool AudioFeed::Finished() const {
  std::lock_guard lock(mutex_);
  return fill_ == 0 && (detached_ || endedSerial_ == serial_);
}

bool AudioFeed::IsDetached() const {
  std::lock_guard lock(mutex_);
  return detached_;
}

bool AudioFeed::HasEnded() const {
  std::lock_guard lock(mutex_);
  return endedSerial_ == serial_;
}

void AudioFeed::Flush(int serial) {
  std::lock_guard lock(mutex_);
  serial_ = serial;
  readIndex_ = 0;
  fill_ = 0;
  hasPts_ = false;
  cond_.notify_all();
}

void AudioFeed::Abort() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
  cond_.notify_all();
}

void AudioFeed::Detach() {
  std::lock_guard lock(mutex_);
  detached_ = true;
  aborted_ = true;
  cond_.notify_all();
}
