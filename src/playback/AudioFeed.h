#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class Clock;

// One engine's sound on its way to an AudioOutput: a bounded ring of 16-bit stereo samples
// that the audio decoder thread fills and the output's thread empties. Emptied while the
// device plays, it re-anchors the engine's clock to the sample being heard. A feed says when
// its stream has ended, so that the output can go on into the feed queued behind it (the
// next recording of a drive) without a gap.
class AudioFeed {
 public:
  static constexpr int kChannels = 2;

  AudioFeed(Clock* clock, int sampleRate);
  AudioFeed(const AudioFeed&) = delete;
  AudioFeed& operator=(const AudioFeed&) = delete;

  int SampleRate() const { return sampleRate_; }

  // Audio decoder thread. Queues interleaved samples that start at pts (ticks). Waits while
  // the ring is full; false when aborted or when serial is no longer current.
  bool Write(const int16_t* samples, size_t frames, int64_t pts, int serial);
  // Audio decoder thread. The stream of serial has no more samples.
  void EndOfStream(int serial);

  // Any thread. Drops what is queued and accepts only samples of the new serial.
  void Flush(int serial);
  // Any thread. Releases a waiting writer for good.
  void Abort();
  // Any thread, before the clock goes: the clock is no longer anchored and the feed counts
  // as ended (what is queued is still heard, when the output plays it).
  void Detach();

  // Output thread: copies up to maxFrames frames out of the ring and returns how many. When
  // anchor holds, the clock is anchored to the sample heard now: the first frame copied is
  // heard after the bufferedFrames handed to the device before it, so the clock is that
  // frame's time less theirs.
  size_t Read(int16_t* out, size_t maxFrames, int64_t bufferedFrames, bool anchor);
  // Output thread: nothing is queued and no more will come (the stream ended, or the feed
  // was detached).
  bool Finished() const;
  // Any thread. Whether Detach ran.
  bool IsDetached() const;
  // Any thread. The stream of the current serial has ended (its last samples may still be
  // queued).
  bool HasEnded() const;

 private:
  Clock* clock_;
  const int sampleRate_;
  mutable std::mutex mutex_;
  std::condition_variable cond_;
  std::vector<int16_t> ring_;
  size_t readIndex_ = 0;
  size_t fill_ = 0;      // samples (not frames) in the ring
  size_t wantRoom_ = 0;  // samples of room a waiting writer needs, 0 when none waits
  int64_t readPts_ = 0;
  bool hasPts_ = false;
  int serial_ = 0;
  int endedSerial_ = -1;  // the serial whose stream has ended, -1 for none
  bool aborted_ = false;
  bool detached_ = false;
};
