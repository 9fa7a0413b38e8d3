#pragma once

#include <span>

#include "config/ConfigRecord.h"

// The configuration dialog's rules that need no window: how its sliders map to the values
// of the setting file, and which keys reach its controls.

// Control ids of the sliders.
inline constexpr int kDriveShockSliderId = 1071;
inline constexpr int kParkingShockSliderId = 1072;
inline constexpr int kMotionFrontSliderId = 1073;
inline constexpr int kMotionRearSliderId = 1074;
inline constexpr int kParkingTimerSliderId = 1075;
inline constexpr int kLedBlinkSliderId = 1076;
inline constexpr int kSpeakerVolumeSliderId = 1077;

// A slider of the dialog: positions 0..rangeMax show the value scale * position + offset.
struct ConfigSlider {
  int id;
  int ConfigRecord::*member;
  int rangeMax;
  int scale;
  int offset;
};

std::span<const ConfigSlider> ConfigSliders();
// The slider of a control id; nullptr for any other id.
const ConfigSlider* FindConfigSlider(int id);

// The value a slider position shows.
int ConfigSliderValue(const ConfigSlider& slider, int position);
// The position a value read from the file puts the slider at (integer division, so an entry
// time of 7 minutes sits at 5 minutes), kept within the slider's range.
int ConfigSliderPosition(const ConfigSlider& slider, int value);

// Of the key presses, only Backspace, Escape, Left, Right, Delete and the digits of the
// main keyboard reach the dialog's controls; the keypad's digits and every other key are
// swallowed.
bool ConfigDialogKeyPasses(int key, bool keypad);
