#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

#include "playback/CDShowGraph.h"

class VideoSurface;

// The player of a window that shows video (the main window has one, the full-screen window
// another). It outlives every file it plays and holds a CDShowGraph for the open one.
// Threads: every method is for the owner's (user-interface) thread.
class CDShowPlayer {
 public:
  CDShowPlayer() = default;
  ~CDShowPlayer();
  CDShowPlayer(const CDShowPlayer&) = delete;
  CDShowPlayer& operator=(const CDShowPlayer&) = delete;

  // Gives the player its two video views (their surfaces); creates an empty graph.
  void AttachWindows(std::shared_ptr<VideoSurface> rear, std::shared_ptr<VideoSurface> front);
  // 1 opened, 0 failed (no front view, empty path, or a file that cannot be played).
  int32_t OpenFile(const QString& path);

  // OpenFile in steps, for an open on a worker: the request is taken on the owner's thread,
  // Prepare runs on any thread (setting *cancel aborts its reading), and Adopt, back on the
  // owner's thread, closes the file open before and starts the prepared one. Prepare gives
  // null where OpenFile fails; a prepared graph that is dropped instead of adopted never
  // touches the views.
  struct OpenRequest {
    QString path;
    int32_t mode = 0;
    std::shared_ptr<VideoSurface> front;
    std::shared_ptr<VideoSurface> rear;
    uint8_t metadataFlag = 1;
  };
  OpenRequest MakeOpenRequest(const QString& path) const;
  static std::unique_ptr<CDShowGraph> Prepare(const OpenRequest& request,
                                              std::shared_ptr<const std::atomic<bool>> cancel);
  // 1 adopted and started, 0 for a null graph (the player is then closed).
  int32_t Adopt(std::unique_ptr<CDShowGraph> graph);
  void Close();
  int32_t GetVideoStreamCount() const;

  // Duration in milliseconds, 0 when it cannot be read.
  int64_t GetDurationMs();
  // 1 unless the seek failed; 1 and nothing done without a loaded file.
  int32_t SeekToMs(int64_t ms);
  // Stores the rate; a running graph is paused and run again so that it takes it.
  int32_t SetRate(float rate);
  void SetBrightness(int channel, int offset);
  void SetMirror(int channel, bool on);
  int32_t GrabFrame(int channel, QImage* image);

  CDShowGraph* Graph() const { return graph_.get(); }
  int32_t Mode() const { return mode_; }
  uint8_t MetadataFlag() const { return metadataFlag_; }
  void SetMetadataFlag(uint8_t flag) { metadataFlag_ = flag; }

 private:
  int32_t mode_ = 0;
  std::shared_ptr<VideoSurface> front_;
  std::shared_ptr<VideoSurface> rear_;
  std::unique_ptr<CDShowGraph> graph_;
  uint8_t metadataFlag_ = 1;
};
