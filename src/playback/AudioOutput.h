#pragma once

#include <QAudioFormat>
#include <QThread>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class Clock;
class QAudioSink;
class QObject;

// The sound device of one engine: a QAudioSink on its own thread, pulling 16-bit stereo
// samples from a bounded ring that the audio decoder thread fills. The device's pull is the
// "callback": it copies samples out with the program's volume applied and re-anchors the
// engine's clock to the sample being heard.
class AudioOutput {
 public:
  static constexpr int kChannels = 2;

  // Null when there is no sound device (or no Qt application object): the caller then runs
  // on the monotonic clock.
  // Any thread, once PrepareDevices has run.
  static std::unique_ptr<AudioOutput> Create(Clock* clock);
  // Application thread: makes the system's list of sound devices (and the objects that watch
  // it), so that they belong to the thread with an event loop and not to a worker that
  // happens to open the first recording. Quick after the first call.
  static void PrepareDevices();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  int SampleRate() const { return format_.sampleRate(); }

  // Audio decoder thread. Queues interleaved samples that start at pts (ticks). Waits while
  // the ring is full; false when aborted or when serial is no longer current.
  bool Write(const int16_t* samples, size_t frames, int64_t pts, int serial);

  // Any thread. Drops what is queued and accepts only samples of the new serial.
  void Flush(int serial);
  // Any thread. Plays or suspends the device.
  void SetPlaying(bool playing);
  // Any thread. Releases a waiting writer for good.
  void Abort();

 private:
  class Pull;
  AudioOutput(Clock* clock, const QAudioFormat& format);
  // Sink thread: copies up to maxFrames frames out of the ring; returns frames copied.
  size_t Read(int16_t* out, size_t maxFrames, qint64 bytesBufferedInDevice);

  Clock* clock_;
  QAudioFormat format_;
  QThread thread_;
  QObject* context_ = nullptr;  // lives on thread_, parent of the sink and its pull device

  std::mutex mutex_;
  std::condition_variable cond_;
  std::vector<int16_t> ring_;
  size_t readIndex_ = 0;
  size_t fill_ = 0;      // samples (not frames) in the ring
  size_t wantRoom_ = 0;  // samples of room a waiting writer needs, 0 when none waits
  int64_t readPts_ = 0;
  bool hasPts_ = false;
  int serial_ = 0;
  bool playing_ = false;
  bool aborted_ = false;
};
