/*
 * Time is not counted but computed: the anchor pairs a tick value with the moment it applied, and
 * elapsed time multiplied by the speed is added.
 */
#include "playback/Clock.h"

int64_t Clock::NowLocked(TimePoint now) const {
  if (paused_ || held_) return anchorTicks_;
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - anchorTime_);
  // 20 ms are 20,000,000 ns, or 200,000 ticks; at speed 2 the clock advances 400,000.
  return anchorTicks_ + static_cast<int64_t>(static_cast<double>(elapsed.count()) / 100.0 * speed_);
}

// Called before speed, pause or hold changes, so time already passed is counted under the old
// setting.
void Clock::ReanchorLocked(TimePoint now) {
  anchorTicks_ = NowLocked(now);
  anchorTime_ = now;
}

int64_t Clock::Get() const {
  std::lock_guard lock(mutex_);
  return NowLocked(std::chrono::steady_clock::now());
}

void Clock::Set(int64_t ticks) {
  std::lock_guard lock(mutex_);
  anchorTicks_ = ticks;
  anchorTime_ = std::chrono::steady_clock::now();
}

void Clock::SetSpeed(double speed) {
  std::lock_guard lock(mutex_);
  ReanchorLocked(std::chrono::steady_clock::now());
  speed_ = speed;
}

void Clock::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  ReanchorLocked(std::chrono::steady_clock::now());
  paused_ = paused;
}

void Clock::SetHeld(bool held) {
  std::lock_guard lock(mutex_);
  ReanchorLocked(std::chrono::steady_clock::now());
  held_ = held;
}

bool Clock::IsRunning() const {
  std::lock_guard lock(mutex_);
  return !paused_ && !held_;
}
