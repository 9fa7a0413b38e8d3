#pragma once

#include <cstdint>

// The program's own output volume, shared by every player of the process (what the system's
// wave-out volume was to the original design). The packed value holds the left channel in
// its low 16 bits and the right channel in its high 16 bits, each 0 (silence) .. 65535.
// Every function may be called from any thread; sound outputs read it as they play.
namespace ApplicationVolume {
void Set(uint32_t packed);
uint32_t Get();
// Linear gain 0..1 of one channel (0 left, 1 right).
double Gain(uint32_t packed, int channel);
}  // namespace ApplicationVolume
