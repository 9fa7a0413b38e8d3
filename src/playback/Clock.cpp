#include "playback/Clock.h"

namespace {
// A playing device hands on samples many times a second, each time anchoring the clock; an
// anchor older than this is of sound that has stopped since (a pause that raced a pull).
constexpr auto kHeardAnchorLife = std::chrono::milliseconds(300);
}  // namespace

int64_t Clock::NowLocked(TimePoint now) const {
  if (paused_ || held_) return anchorTicks_;
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - anchorTime_);
  // 20 ms are 20,000,000 ns, or 200,000 ticks; at speed 2 the clock advances 400,000.
  return anchorTicks_ + static_cast<int64_t>(static_cast<double>(elapsed.count()) / 100.0 * speed_);
}

void Clock::ReanchorLocked(TimePoint now) {
  anchorTicks_ = NowLocked(now);
  anchorTime_ = now;
  heard_ = false;
}

void Clock::SetStateLocked(bool paused, bool held) {
  const auto now = std::chrono::steady_clock::now();
  const bool wasRunning = !paused_ && !held_;
  const bool runs = !paused && !held;
  // Standing with the sound heard on, the anchor stays as the device set it: still while the
  // clock keeps standing, and run on from when the clock runs again.
  const bool keepHeard = heard_ && !wasRunning && (!runs || now - anchorTime_ <= kHeardAnchorLife);
  if (!keepHeard) ReanchorLocked(now);
  paused_ = paused;
  held_ = held;
}

int64_t Clock::Get() const {
  std::lock_guard lock(mutex_);
  return NowLocked(std::chrono::steady_clock::now());
}

void Clock::Set(int64_t ticks) {
  std::lock_guard lock(mutex_);
  anchorTicks_ = ticks;
  anchorTime_ = std::chrono::steady_clock::now();
  heard_ = false;
}

void Clock::Anchor(int64_t ticks) {
  std::lock_guard lock(mutex_);
  anchorTicks_ = ticks;
  anchorTime_ = std::chrono::steady_clock::now();
  heard_ = true;
}

void Clock::SetSpeed(double speed) {
  std::lock_guard lock(mutex_);
  if (speed == speed_) return;
  ReanchorLocked(std::chrono::steady_clock::now());
  speed_ = speed;
}

void Clock::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  SetStateLocked(paused, held_);
}

void Clock::SetHeld(bool held) {
  std::lock_guard lock(mutex_);
  SetStateLocked(paused_, held);
}

bool Clock::IsRunning() const {
  std::lock_guard lock(mutex_);
  return !paused_ && !held_;
}
