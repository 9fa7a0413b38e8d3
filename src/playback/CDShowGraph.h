#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "playback/PlaybackResult.h"
#include "playback/PresentStats.h"

class VideoSurface;
class MetadataReader;
class PlaybackEngine;

// The playing machinery of one opened recording: the file's reader, a decoder and a
// renderer per video stream (front, rear), the sound path, and the metadata parser whose
// records the telemetry pass reads. Created by CDShowPlayer for every file and destroyed
// when the file is closed.
//
// Threads: every method is for the owner's (user-interface) thread, except
// GetCurrentPosition, which any thread may call. None of them waits for decoding: a seek or
// an open returns at once and the pictures follow.
class CDShowGraph {
 public:
  enum State : int32_t { kRunning = 0, kPaused = 1, kStopped = 2, kNothingLoaded = 3 };
  enum Mode : int32_t { kModeNone = 0, kModeTwoWindows = 2 };

  CDShowGraph(int32_t mode, std::shared_ptr<VideoSurface> front,
              std::shared_ptr<VideoSurface> rear);
  ~CDShowGraph();
  CDShowGraph(const CDShowGraph&) = delete;
  CDShowGraph& operator=(const CDShowGraph&) = delete;

  // Builds the graph for a file: loads it, counts its streams and connects them (one video
  // stream to the front view, two to front and rear, any other count to nothing; sound
  // through a decoder, PCM straight to the output, or none), then cues the first picture.
  // A negative result leaves nothing built.
  int32_t Build(const QString& path);
  // Build in two steps, so the slow part (reading and probing the file, opening decoders
  // and the sound device) can run on a worker. Prepare: any thread, on a graph no other
  // thread uses meanwhile; setting *cancel aborts its reading. Start: owner's thread, after
  // a Prepare that succeeded; only then does the graph draw on its views.
  int32_t Prepare(const QString& path, std::shared_ptr<const std::atomic<bool>> cancel = nullptr);
  void Start();
  // Releases everything the build made; state becomes stopped.
  void Teardown();

  int32_t Run();
  int32_t Pause();
  int32_t Stop();
  int32_t StopWhenReady();
  // Any thread. Position in 100-ns units.
  int32_t GetCurrentPosition(int64_t* position) const;
  // Any thread. The time of the picture on screen in 100-ns units; false when no picture is
  // drawn (no file, hidden views, nothing shown yet).
  bool GetShownPosition(int64_t* position) const;
  int32_t GetDuration(int64_t* duration);
  // One frame of the front stream in 100-ns units; 0 when no file is built.
  int64_t FrameInterval() const;
  // Exact seek: the picture shown afterwards is the first frame at or after the position.
  // The state does not change.
  int32_t SeekTo(int64_t position);
  // channel 1 front, 2 rear; offset -150..150 added to the picture's luma.
  void SetBrightness(int channel, int offset);
  // channel 1 front, 2 rear; left-right mirroring of that picture.
  void SetMirror(int channel, bool on);
  // channel 0 front, 1 rear: the picture on screen at its own size, 32 bits per pixel, top
  // row first. 1 filled, 0 nothing grabbed (no renderer for the channel, nothing shown yet).
  int32_t GrabFrame(int channel, QImage* image);
  void RepaintVideo();

  // The parser's record reader for the telemetry pass; null when no file is built.
  MetadataReader* Metadata();

  int32_t Ready() const { return ready_; }
  void SetReady(int32_t ready) { ready_ = ready; }
  int32_t Built() const { return built_; }
  float Rate() const { return rate_; }
  void SetRateField(float rate) { rate_ = rate; }
  int32_t GetState() const { return state_; }
  void SetState(int32_t state) { state_ = state; }
  int32_t VideoStreamCount() const { return videoStreams_; }
  QString Path() const { return path_; }
  uint8_t OpenFlag() const { return openFlag_; }
  void SetOpenFlag(uint8_t flag) { openFlag_ = flag; }
  int32_t GetMode() const { return mode_; }
  // Whether a file is loaded (what the callers call "has a filter graph manager").
  bool HasGraphManager() const { return engine_ != nullptr; }

  // The parts of the built graph by their names, in creation order: "CLStreamParseFilter",
  // the audio decoder and renderer, the decoders, converters and renderers of the streams.
  QStringList FilterNames() const;
  // True once the last seek (or the open) has its pictures on screen.
  bool IsPictureSettled() const;
  // callback runs on a playback thread each time the built file's pictures settle (after
  // the open and after each seek; it may come just after a newer seek began, so a waiter
  // checks IsPictureSettled again). Needs a built file and lasts until it is torn down or
  // the callback replaced; setting it waits for a call in progress. Hand the news to the
  // window with a queued call.
  void SetPictureSettledCallback(std::function<void()> callback);
  // Pictures shown, shown late and dropped since the build.
  PresentStats Statistics() const;

 private:
  int32_t mode_;
  std::shared_ptr<VideoSurface> front_;
  std::shared_ptr<VideoSurface> rear_;
  mutable std::mutex engineMutex_;  // guards engine_ against GetCurrentPosition from other threads
  std::unique_ptr<PlaybackEngine> engine_;
  std::unique_ptr<MetadataReader> parser_;
  QStringList filterNames_;
  int32_t ready_ = 0;
  int32_t built_ = 0;
  float rate_ = 1.0f;
  int64_t duration_ = 0;
  int32_t state_ = kNothingLoaded;
  int32_t videoStreams_ = 0;
  QString path_;
  uint8_t openFlag_ = 1;
};
