#pragma once

#include "ui/main/IMainPlayback.h"

class PlaybackController;

// The main window's player over the playback controller: both players (the full-screen one
// beside the main one), the open recording's telemetry and information database. The
// window keeps its own list, rate steps, sound and position poll, so the controller's own
// poll is turned off.
class ControllerPlayback : public IMainPlayback {
 public:
  explicit ControllerPlayback(PlaybackController* controller);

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
  PlaybackController* controller_;
};
