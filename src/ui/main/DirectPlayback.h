#pragma once

#include <memory>

#include "playback/CDShowPlayer.h"
#include "ui/main/IMainPlayback.h"

class CVideoSurface;

// The main window's player over CDShowPlayer alone: opens, runs, pauses and seeks the open
// recording in the given views. The playback controller, which also owns the telemetry and
// the full-screen player, takes its place when it is wired in.
class DirectPlayback : public IMainPlayback {
 public:
  DirectPlayback(std::shared_ptr<CVideoSurface> front, std::shared_ptr<CVideoSurface> rear);

  bool Open(const QString& path) override;
  void Play() override;
  void Pause() override;
  void Close() override;
  int GraphState() const override;
  int VideoStreamCount() const override;
  int DurationSeconds() const override;
  int PositionSeconds() const override;
  void SeekSeconds(int second) override;
  void SetRate(double rate) override;
  void SetMirror(int camera, bool on) override;
  void SetBrightness(int bright) override;

 private:
  bool IsOpen() const;

  CDShowPlayer player_;
  int bright_ = 50;
  bool mirror_[2] = {false, false};
};
