/*
 * Keeps the sliders as a table in which each row ties a control id to a field of ConfigRecord and
 * to its scale. The lookup returns a row, and the two conversions work from that row alone, so a
 * slider is changed in one place. The key filter is independent of the table.
 */
#include "config/ConfigDialogRules.h"

#include <Qt>
#include <algorithm>
#include <array>

namespace {

// The numbers are last position, scale and offset. The parking timer's 3, 5, 5 gives 5, 10, 15 and
// 20; the LED blink's 190, 10, 100 gives 100 to 2000 in tens.
constexpr std::array kSliders = {
    ConfigSlider{kDriveShockSliderId, &ConfigRecord::driveShockSensitivity, 10, 1, 0},
    ConfigSlider{kParkingShockSliderId, &ConfigRecord::parkingShockSensitivity, 2, 1, 1},
    ConfigSlider{kMotionFrontSliderId, &ConfigRecord::motionFrontSensitivity, 2, 1, 1},
    ConfigSlider{kMotionRearSliderId, &ConfigRecord::motionRearSensitivity, 2, 1, 1},
    ConfigSlider{kParkingTimerSliderId, &ConfigRecord::parkingTimer, 3, 5, 5},
    ConfigSlider{kLedBlinkSliderId, &ConfigRecord::ledBlink, 190, 10, 100},
    ConfigSlider{kSpeakerVolumeSliderId, &ConfigRecord::speakerVolume, 5, 1, 0},
};

}  // namespace

std::span<const ConfigSlider> ConfigSliders() { return kSliders; }

const ConfigSlider* FindConfigSlider(int id) {
  for (const ConfigSlider& slider : kSliders) {
    if (slider.id == id) return &slider;
  }
  return nullptr;
}

int ConfigSliderValue(const ConfigSlider& slider, int position) {
  return slider.scale * position + slider.offset;
}

int ConfigSliderPosition(const ConfigSlider& slider, int value) {
  // Values outside the range go to the nearest end: a parking timer of 60 gives (60 - 5) / 5 = 11,
  // clamped to 3, which shows 20.
  return std::clamp((value - slider.offset) / slider.scale, 0, slider.rangeMax);
}

bool ConfigDialogKeyPasses(int key, bool keypad) {
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
      return true;
    default:
      // The keypad flag matters only for digits; the editing keys above pass from either part of
      // the keyboard.
      return !keypad && key >= Qt::Key_0 && key <= Qt::Key_9;
  }
}
