#pragma once

#include <QAudioFormat>
#include <QThread>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "playback/AudioFeed.h"

class QAudioSink;
class QObject;

// A sound device: a QAudioSink on its own thread that pulls 16-bit stereo samples from the
// feeds queued on it, in turn. The feed in front is heard until it has finished (its stream
// ended, or its engine went after another took the device over); then the next one goes on
// in the same pull, so the next recording of a drive follows the last sample of the one
// before with no silence between. The engine of one feed (the first queued, later the one
// that takes the device over) plays and suspends the device; it is shared by the engines
// whose feeds it holds and goes with the last of them.
class AudioOutput {
 public:
  static constexpr int kChannels = AudioFeed::kChannels;

  // Null when there is no sound device (or no Qt application object): the caller then runs
  // on the monotonic clock.
  // Any thread, once PrepareDevices has run.
  static std::shared_ptr<AudioOutput> Create();
  // An output with no device behind it, emptied only by Read on its owner's thread: what an
  // engine hands to a device, taken as it would be (tests).
  static std::shared_ptr<AudioOutput> CreateUnplayed(int sampleRate);
  // Application thread: makes the system's list of sound devices (and the objects that watch
  // it), so that they belong to the thread with an event loop and not to a worker that
  // happens to open the first recording. Quick after the first call.
  static void PrepareDevices();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  int SampleRate() const { return format_.sampleRate(); }

  // Any thread. Queues feed behind the feeds already queued; the first feed of an output
  // whose feeds all went has the device's play and suspend.
  void Queue(std::shared_ptr<AudioFeed> feed);
  // Any thread. The engine of feed plays and suspends the device from now on; returns
  // whether it was playing for another feed's engine (which no longer controls it).
  bool TakeOver(const AudioFeed* feed);
  // Any thread, once the feed is detached. Drops it, except when it is the one being heard,
  // its stream has ended and another feed has taken the device over: then its last samples
  // are heard first.
  void Remove(const AudioFeed* feed);
  // Any thread. Plays or suspends the device, when feed's engine has it.
  void SetPlaying(const AudioFeed* feed, bool playing);

  // Any thread. Whether the device plays (as the engine that has it last said).
  bool IsPlaying() const;
  // Any thread. Every feed queued has been heard to its end: nothing more will come.
  bool IsDrained() const;

  // Sink thread (an unplayed output: its owner's thread). Copies up to maxFrames frames from
  // the feeds in turn and returns how many; bufferedFrames were handed on before and are not
  // yet heard.
  size_t Read(int16_t* out, size_t maxFrames, int64_t bufferedFrames);

 private:
  class Pull;
  explicit AudioOutput(const QAudioFormat& format);
  void StartDevice();
  // Sink thread: resumes or suspends the sink as playing_ says now.
  void ApplyPlaying();

  QAudioFormat format_;
  QThread thread_;
  QObject* context_ = nullptr;  // lives on thread_, parent of the sink and its pull device

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<AudioFeed>> feeds_;  // in the order they are heard
  const AudioFeed* controller_ = nullptr;          // the feed whose engine plays and suspends
  bool playing_ = false;
};
