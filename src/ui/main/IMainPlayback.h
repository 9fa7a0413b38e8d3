#pragma once

#include <QString>

// What the main window asks of the player of the open recording. The window keeps no
// playback logic of its own: it calls these from its commands and reads the state back.
// Threads: user-interface thread only.
class IMainPlayback {
 public:
  // Graph states as the interruption rule reads them; kNone without an open recording.
  static constexpr int kRunning = 0;
  static constexpr int kPaused = 1;
  static constexpr int kStopped = 2;
  static constexpr int kNone = -1;

  virtual ~IMainPlayback() = default;
  // Opens the recording file; false when it cannot be played (nothing stays open).
  virtual bool Open(const QString& path) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Stops and closes the open recording.
  virtual void Close() = 0;
  virtual int GraphState() const = 0;
  virtual int VideoStreamCount() const = 0;
  // Whole seconds; -1 without an open recording.
  virtual int DurationSeconds() const = 0;
  virtual int PositionSeconds() const = 0;
  virtual void SeekSeconds(int second) = 0;
  virtual void SetRate(double rate) = 0;
  // camera 1 front, 2 rear.
  virtual void SetMirror(int camera, bool on) = 0;
  // 0..100, the viewer's brightness setting.
  virtual void SetBrightness(int bright) = 0;
};
