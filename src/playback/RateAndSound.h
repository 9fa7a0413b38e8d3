#pragma once

#include "playback/PlaybackRules.h"

// The playback speed and the sound, with the rule that ties them: sound is heard only at
// normal speed and only when the user has not muted it. Holds the rate step, the sound
// switch and the volume setting, and sets the application's output volume to match; the
// players are given the rate by their owner. No signals: the owner tells its listeners.
class RateAndSound {
 public:
  int RateIndex() const { return rateIndex_; }
  // The rate handed to the players for the current step.
  float Rate() const { return PlaybackRules::kRateSteps[static_cast<size_t>(rateIndex_)].rate; }
  bool IsNormalSpeed() const { return rateIndex_ == PlaybackRules::kNormalRateIndex; }
  bool SoundOn() const { return soundOn_; }
  int Volume() const { return volume_; }

  // One step slower or faster, within the steps the commands may reach.
  void Slower();
  void Faster();
  // Normal speed with the sound switched on.
  void NormalSpeed();
  void Mute();
  void Unmute();
  // Volume setting 0..100; switches the sound on with it.
  void SetVolume(int volume);
  // Back to normal speed without touching the output (the folder is unloaded); true when
  // the step changed.
  bool ResetRate();
  // A recording starts: the output gets the volume when the sound may be heard.
  void ApplyForNewRecording();

 private:
  void ApplyVolume();
  // After a step: the volume at normal speed with the sound on, silence otherwise.
  void ApplyStep();

  int rateIndex_ = PlaybackRules::kNormalRateIndex;
  bool soundOn_ = true;
  int volume_ = 50;
};
