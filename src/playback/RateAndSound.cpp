/*
 * Moves the rate step and the sound switch, then sets the output volume from the two together. The
 * volume setting survives muting and speed changes, so returning to normal speed with the sound on
 * restores it.
 */
#include "playback/RateAndSound.h"

#include <algorithm>

#include "playback/ApplicationVolume.h"

using namespace PlaybackRules;

void RateAndSound::Slower() {
  if (rateIndex_ <= kSlowestCommandIndex) return;
  --rateIndex_;
  ApplyStep();
}

void RateAndSound::Faster() {
  if (rateIndex_ >= kFastestCommandIndex) return;
  ++rateIndex_;
  ApplyStep();
}

void RateAndSound::NormalSpeed() {
  // Set before Unmute, which sends the volume only when the step is already the normal one.
  rateIndex_ = kNormalRateIndex;
  Unmute();
}

void RateAndSound::Mute() {
  ApplicationVolume::Set(0);
  soundOn_ = false;
}

void RateAndSound::Unmute() {
  soundOn_ = true;
  if (IsNormalSpeed()) ApplyVolume();
}

void RateAndSound::SetVolume(int volume) {
  // At another speed the value is only stored, and the output stays as it is.
  volume_ = std::clamp(volume, 0, 100);
  Unmute();
}

bool RateAndSound::ResetRate() {
  if (IsNormalSpeed()) return false;
  rateIndex_ = kNormalRateIndex;
  return true;
}

void RateAndSound::ApplyForNewRecording() {
  if (IsNormalSpeed() && soundOn_) ApplyVolume();
}

void RateAndSound::ApplyVolume() { ApplicationVolume::Set(PackedVolume(volume_)); }

void RateAndSound::ApplyStep() {
  if (IsNormalSpeed() && soundOn_) {
    ApplyVolume();
  } else {
    ApplicationVolume::Set(0);
  }
}
