#pragma once

#include <QImage>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "playback/AudioChannel.h"
#include "playback/Clock.h"
#include "playback/Demuxer.h"
#include "playback/PresentStats.h"
#include "playback/VideoChannel.h"

class VideoSurface;

// Everything that plays one recording: a demuxer thread per file, a decoder thread per used
// stream, the sound output and the presenter thread that shows each channel's due picture on
// its surface, all on one clock. A recording is one file holding every camera as its video
// streams, or one file per camera (front first), read side by side and sought together.
// Opened (PlaybackEngineOpen.cpp) and prepared by a Player on any one thread (a worker that
// opens a recording), then started and driven on the user-interface thread; no call here
// waits for decoding.
class PlaybackEngine {
 public:
  // Any thread. Opens and probes the file (the "load"); null when it is not readable media
  // or *cancel was set.
  static std::unique_ptr<PlaybackEngine> Open(
      const std::string& path, std::shared_ptr<const std::atomic<bool>> cancel = nullptr);
  // Any thread. Opens a recording kept as one file per camera, front first: each file's first
  // video stream is a camera, the front file's sound is the sound. A later file that is not
  // readable media or holds no video is left out (its camera shows nothing); null when the
  // front file is not readable media or *cancel was set.
  static std::unique_ptr<PlaybackEngine> OpenCameraFiles(
      const std::vector<std::string>& paths,
      std::shared_ptr<const std::atomic<bool>> cancel = nullptr);
  ~PlaybackEngine();
  PlaybackEngine(const PlaybackEngine&) = delete;
  PlaybackEngine& operator=(const PlaybackEngine&) = delete;

  // The cameras that can be shown: the file's video streams, or the camera files that hold
  // video.
  int VideoStreamCount() const { return static_cast<int>(videoStreams_.size()); }
  // For each camera, its place in the paths given to OpenCameraFiles (all 0 for one file).
  std::vector<int> CameraFileIndices() const;
  bool HasAudioStream() const { return audioStream_ >= 0; }
  // Path of the first audio stream, for the build's audio rule.
  AudioChannel::Path AudioPath() const;
  int64_t DurationTicks() const { return duration_; }
  // One frame of the front stream, in ticks (from its average frame rate; 30 fps if unknown).
  int64_t FrameInterval() const { return frameInterval_; }

  // Any thread, once, before Start. Opens a decoder for each of the first `channels` video
  // channels that has a surface (front, then rear; a null surface leaves that stream undrawn)
  // and the sound path and device when withAudio. Channel 0 shows camera 0; channel 1
  // shows camera rearCamera (1 unless several cameras compete for the rear view). Nothing
  // is drawn or hooked to the surfaces yet, so an engine prepared and then dropped leaves
  // the views as they are; files no channel reads are closed.
  // With sound given, the sound goes to that device behind what it plays (the recording
  // before, for one opened ahead), instead of to a device of its own.
  void Prepare(int channels, std::shared_ptr<VideoSurface> front,
               std::shared_ptr<VideoSurface> rear, bool withAudio, bool soundAllowed,
               int rearCamera = 1, std::shared_ptr<AudioOutput> sound = nullptr);
  // Any thread, once, after Prepare and before Start: starts reading and decoding with the
  // clock paused at 0, so the first pictures (and the first sound, when it may sound) are
  // decoded and waiting when Start shows them.
  // Nothing is drawn yet: an engine that plays on another's surfaces opens the next one this
  // way while the first still plays.
  void Preroll();
  // Owner's thread, after Prepare (and Preroll, when it ran). Hooks the surfaces, starts every
  // thread not yet running and cues the first picture with the clock paused at 0. No other
  // started engine may draw on the same surfaces.
  void Start();
  // Prepare and Start in one.
  void Start(int channels, std::shared_ptr<VideoSurface> front, std::shared_ptr<VideoSurface> rear,
             bool withAudio, bool soundAllowed);
  bool IsStarted() const { return started_; }
  // The sound device the engine plays on; null when it plays no sound on one.
  std::shared_ptr<AudioOutput> SoundOutput() const;
  // Owner's thread, before Start, for an engine prepared on the device of the one playing:
  // it plays and suspends the device from now on. Playing then, the device plays on through
  // this engine's start (and the other engine's close) until this one has run; the sound of
  // the engine before is heard to its end first.
  void TakeOverSound();

  // User-interface thread (Position: any thread).
  int64_t Position() const;
  // Any thread: the time of the picture on screen (the first shown channel that is drawn);
  // false when no stream is drawn or none has shown a picture yet.
  bool ShownPosition(int64_t* ticks) const;
  void Seek(int64_t ticks);
  // Runs at speed, or pauses. Sound plays only at speed 1.0 and when allowed.
  void SetRunning(bool running, double speed);
  bool HasVideoChannel(int channel) const;
  bool HasVideoDecoder(int channel) const;
  bool HasAudioDecoder() const;
  // Whether the file's sound is played (decoded or as PCM).
  bool HasAudioChannel() const { return audio_ != nullptr; }
  void SetBrightness(int channel, int offset);
  void SetMirror(int channel, bool on);
  bool Grab(int channel, QImage* image) const;
  void Repaint();
  // True once the last seek (or open) has its pictures on screen.
  bool IsSettled() const;
  // Any thread. callback runs on the presenter thread once the open's pictures, and then
  // each seek's (or a run of quick seeks'), are on screen; it may come just after a newer
  // seek began, so a waiter checks IsSettled again. Empty for none. Returns only when no
  // call of the previous callback is in progress.
  void SetSettledCallback(std::function<void()> callback);
  PresentStats Stats() const;
  // Any thread. callback runs on the presenter thread when the running clock reaches the end
  // of the recording (the last picture has had its time on screen), once until the next seek.
  // Empty for none. Returns only when no call of the previous callback is in progress.
  void SetEndCallback(std::function<void()> callback);

 private:
  // One file read by its own demuxer, with the serial of its last flush.
  struct Source {
    std::unique_ptr<Demuxer> demuxer;
    int fileIndex = 0;
    std::atomic<int> serial{0};
  };
  // A camera: a video stream of one of the files.
  struct CameraStream {
    int source = 0;
    int stream = 0;
  };

  PlaybackEngine() = default;
  void AddSource(std::unique_ptr<Demuxer> demuxer, int fileIndex, bool everyVideoStream);
  void SetFrameIntervalFromFront();
  Demuxer* Front() const { return sources_.front()->demuxer.get(); }
  bool AnySeekPending() const;
  void PresenterLoop();
  void PresentChannel(VideoChannel* channel, int serial, std::chrono::nanoseconds* wait);
  void UpdateSoundPlaying();
  // Presenter thread: ends a seek's hold once every shown stream has its picture; true when
  // it did.
  bool ReleaseHoldWhenShown(bool anyActive);
  void Wake();
  // Holds the clock until the pictures of the next serial are on screen (holdMutex_ held).
  void HoldLocked();
  void NotifySettled();
  // Presenter thread: tells of the end once the running clock passed it; otherwise shortens
  // *wait to the time left until the end.
  void NotifyEndWhenDue(std::chrono::nanoseconds* wait);

  std::vector<std::unique_ptr<Source>> sources_;  // the front file's first
  std::vector<CameraStream> videoStreams_;
  std::vector<int> channelSource_;  // the source each of video_ reads
  int audioStream_ = -1;
  int64_t duration_ = 0;
  int64_t frameInterval_ = kTicksPerSecond / 30;
  Clock clock_;
  std::vector<std::unique_ptr<VideoChannel>> video_;
  std::unique_ptr<AudioChannel> audio_;
  std::vector<std::shared_ptr<VideoSurface>> surfaces_;
  bool soundAllowed_ = false;
  // The device was playing when this engine took it over, and it has not run yet.
  std::atomic<bool> soundCarriedOver_{false};
  std::atomic<bool> runAsked_{false};  // SetRunning(true) came since the start
  bool started_ = false;
  bool prerolled_ = false;
  std::atomic<bool> running_{false};
  std::atomic<double> speed_{1.0};

  std::thread presenter_;
  std::atomic<bool> abort_{false};
  std::mutex holdMutex_;  // a seek and the release of its hold never interleave
  std::atomic<bool> held_{false};
  std::atomic<bool> redraw_{false};
  std::atomic<int64_t> heldSinceNs_{0};  // steady clock, when the last hold began
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool woken_ = false;             // a Wake() the presenter has not yet seen (under wakeMutex_)
  std::atomic<int64_t> seeks_{0};  // seeks requested since the start
  std::mutex settledMutex_;        // a callback being replaced is never running
  std::function<void()> onSettled_;
  std::mutex endMutex_;  // a callback being replaced is never running
  std::function<void()> onEnd_;
  std::atomic<int64_t> endToldAtSeeks_{-1};  // the seek count when the end was last told
  std::atomic<int64_t> shown_{0};
  std::atomic<int64_t> late_{0};
  std::atomic<int64_t> dropped_{0};
};
