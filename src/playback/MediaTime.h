#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <ratio>

// Media time: positions, durations and seeks are 64-bit counts of 100 nanoseconds ("ticks").
// Interfaces hand them over as MediaTime::Duration, a std::chrono duration of ticks; the
// engine's internals keep the bare count. The viewer itself works in whole seconds, truncating.
// This header holds the unit and every conversion, with no media library behind it, so the core,
// the engine, tests and benchmarks all convert one way.
namespace MediaTime {

inline constexpr int64_t kTicksPerMs = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMs;

// Whole seconds of a position (truncating toward zero).
constexpr int64_t ToSeconds(int64_t ticks) { return ticks / kTicksPerSecond; }
constexpr int64_t ToMs(int64_t ticks) { return ticks / kTicksPerMs; }
constexpr double ToSecondsReal(int64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

// The position of a second or millisecond, saturating at the int64 limits instead of
// overflowing (a bad command-line value must not wrap around to the first frame).
constexpr int64_t FromSeconds(int64_t seconds) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / kTicksPerSecond;
  if (seconds > kMax) return std::numeric_limits<int64_t>::max();
  if (seconds < -kMax) return std::numeric_limits<int64_t>::min();
  return seconds * kTicksPerSecond;
}
constexpr int64_t FromMs(int64_t ms) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / kTicksPerMs;
  if (ms > kMax) return std::numeric_limits<int64_t>::max();
  if (ms < -kMax) return std::numeric_limits<int64_t>::min();
  return ms * kTicksPerMs;
}

// A position (the time since the start of the recording) or a length of media time. A
// std::chrono::seconds or milliseconds converts to it without a cast.
using Duration = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr int64_t ToSeconds(Duration time) { return ToSeconds(time.count()); }
constexpr int64_t ToMs(Duration time) { return ToMs(time.count()); }
constexpr double ToSecondsReal(Duration time) { return ToSecondsReal(time.count()); }
// Saturating, as FromSeconds and FromMs.
constexpr Duration OfSeconds(int64_t seconds) { return Duration(FromSeconds(seconds)); }
constexpr Duration OfMs(int64_t ms) { return Duration(FromMs(ms)); }

}  // namespace MediaTime
