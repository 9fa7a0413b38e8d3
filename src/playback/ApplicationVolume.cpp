/*
 * Keeps one packed volume in an atomic that starts at full on both channels, and turns either half
 * into a linear gain.
 */
#include "playback/ApplicationVolume.h"

#include <atomic>

namespace {
std::atomic<uint32_t> g_volume{0xFFFFFFFFu};
}  // namespace

namespace ApplicationVolume {
void Set(uint32_t packed) { g_volume = packed; }

uint32_t Get() { return g_volume; }

// For 0x8000FFFF channel 0 gives 1.0 and channel 1 gives 32768 / 65535, about 0.5.
double Gain(uint32_t packed, int channel) {
  const uint32_t value = channel == 0 ? (packed & 0xFFFFu) : (packed >> 16);
  return static_cast<double>(value) / 65535.0;
}
}  // namespace ApplicationVolume
