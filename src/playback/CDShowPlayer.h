#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

#include "playback/CDShowGraph.h"

class CVideoSurface;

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
  void AttachWindows(std::shared_ptr<CVideoSurface> rear, std::shared_ptr<CVideoSurface> front);
  // 1 opened, 0 failed (no front view, empty path, or a file that cannot be played).
  int32_t OpenFile(const QString& path);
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
  std::shared_ptr<CVideoSurface> front_;
  std::shared_ptr<CVideoSurface> rear_;
  std::unique_ptr<CDShowGraph> graph_;
  uint8_t metadataFlag_ = 1;
};
