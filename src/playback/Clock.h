#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

// The playback clock of one engine, in ticks (100 ns) of media time. It runs on the monotonic
// clock scaled by a real-valued speed; while sound plays at normal speed the sound device's
// callback re-anchors it to the sample being heard. Paused or held, it stands still: a hold
// keeps it at a seek target until the pictures of that target are on screen.
// Every method may be called from any thread.
class Clock {
 public:
  int64_t Get() const;
  void Set(int64_t ticks);
  // The sound device: ticks is the sample being heard now. Like Set, except that a clock
  // standing (paused or held) while the device plays on (a recording carried on into, its
  // first pictures coming) takes up the time heard since this anchor when it runs again,
  // rather than running from where it stood.
  void Anchor(int64_t ticks);
  void SetSpeed(double speed);
  void SetPaused(bool paused);
  void SetHeld(bool held);
  bool IsRunning() const;

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  int64_t NowLocked(TimePoint now) const;
  void ReanchorLocked(TimePoint now);
  void SetStateLocked(bool paused, bool held);

  mutable std::mutex mutex_;
  int64_t anchorTicks_ = 0;
  TimePoint anchorTime_ = std::chrono::steady_clock::now();
  double speed_ = 1.0;
  bool paused_ = true;
  bool held_ = false;
  bool heard_ = false;  // the anchor is the sample heard at anchorTime_ (Anchor)
};
