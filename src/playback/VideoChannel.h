#pragma once

#include <QImage>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "playback/VideoSurface.h"
#include "playback/Decoder.h"
#include "playback/FrameQueue.h"
#include "playback/PacketQueue.h"
#include "playback/PictureConverter.h"
#include "playback/YuvPictureConverter.h"

class Demuxer;

// One video stream of an engine: its packet queue, its decoder thread (the "decoder" of the
// stream), its frame queue and the picture settings of the channel. The engine's presenter
// decides which frame is due; this class shows it on the channel's surface.
class VideoChannel {
 public:
  // The surface may be null: the stream is then neither decoded nor drawn.
  VideoChannel(Demuxer* demuxer, int streamIndex, std::shared_ptr<VideoSurface> surface);
  ~VideoChannel();
  VideoChannel(const VideoChannel&) = delete;
  VideoChannel& operator=(const VideoChannel&) = delete;

  // True when a decoder for the stream could be opened (a stream no decoder knows stays dark).
  bool HasDecoder() const { return decoder_ != nullptr; }
  bool HasSurface() const { return surface_ != nullptr; }
  int StreamIndex() const { return streamIndex_; }
  PacketQueue* Packets() { return &packets_; }
  FrameQueue* Frames() { return &frames_; }
  // Whether the demuxer reads and the decoder decodes this stream: a visible surface.
  const std::atomic<bool>* ActiveFlag() const { return &active_; }
  bool IsActive() const { return active_; }
  // Presenter thread: follows the surface's visibility; true when it just became visible.
  bool UpdateActive();

  // Before StartDecoding. Called on the decoder thread when the presenter may have news: a
  // picture queued where none was pending, the first picture of a serial, or the end of the
  // stream for a serial. Pictures queued behind others come without a call (the presenter
  // already sleeps until the first is due).
  void SetPictureCallback(std::function<void()> callback) { onPicture_ = std::move(callback); }
  void StartDecoding();
  // Any thread. Stops the decoder thread for good.
  void Stop();

  // Any thread. Picture settings, applied from the next picture drawn.
  void SetBrightness(int offset) { brightness_ = offset; }
  void SetMirror(bool on) { mirror_ = on; }

  // Presenter thread: draws the picture on screen again (new size, settings or kind of view).
  void Redraw();
  // Presenter thread: the oldest pending frame becomes the one on screen and is drawn.
  void ShowNext();

  // Any thread: the picture on screen at its own size with the channel's settings.
  bool Grab(QImage* image) const;

  // Serial whose stream end the decoder reached, -1 before any.
  int FinishedSerial() const { return finishedSerial_; }
  // Serial of the picture on screen, -1 before any (presenter thread).
  int ShownSerial() const { return shownSerial_; }
  // Any thread: the time of the picture on screen in ticks, -1 before any.
  int64_t ShownPts() const { return shownPts_; }

 private:
  void DecodeLoop();

  Demuxer* demuxer_;
  int streamIndex_;
  std::shared_ptr<VideoSurface> surface_;
  PacketQueue packets_;
  FrameQueue frames_;
  std::unique_ptr<Decoder> decoder_;
  std::thread thread_;
  std::atomic<bool> active_{false};
  std::atomic<int> brightness_{0};
  std::atomic<bool> mirror_{false};
  std::atomic<int> finishedSerial_{-1};
  std::function<void()> onPicture_;
  int shownSerial_ = -1;
  std::atomic<int64_t> shownPts_{-1};
  // Hands the shown frame to a view that wants planes; converted at most once per frame.
  void ShowPlanes(const AVFrame* frame);

  // Presenter thread only:
  PictureConverter converter_;
  YuvPictureConverter planeConverter_;
  YuvPicture planes_;  // the planes on screen, kept for a redraw with new settings
};
