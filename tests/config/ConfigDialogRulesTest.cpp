// The configuration dialog's window-free rules: slider values, the key filter and the time
// check it shares with roadlog-cfg.
#include <gtest/gtest.h>

#include "config/ConfigDialogRules.h"
#include "config/TimeFile.h"

// Each row is checked both ways, so it needs a value that sits exactly on a step: parking timer
// position 3 shows 20, and 20 leads back to position 3.
TEST(ConfigDialogRules, SlidersShowTheFilesValuesAndFindTheirPositions) {
  const struct {
    int id;
    int position;  // shows value
    int value;
  } cases[] = {
      {kDriveShockSliderId, 0, 0},  {kDriveShockSliderId, 10, 10},  {kParkingShockSliderId, 0, 1},
      {kMotionRearSliderId, 2, 3},  {kParkingTimerSliderId, 0, 5},  {kParkingTimerSliderId, 3, 20},
      {kLedBlinkSliderId, 40, 500}, {kLedBlinkSliderId, 190, 2000}, {kSpeakerVolumeSliderId, 5, 5},
  };
  for (const auto& c : cases) {
    // An id without a slider gives null, so the assert has to stop the test before the pointer is
    // dereferenced.
    const ConfigSlider* slider = FindConfigSlider(c.id);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(ConfigSliderValue(*slider, c.position), c.value) << c.id;
    EXPECT_EQ(ConfigSliderPosition(*slider, c.value), c.position) << c.id;
  }
  // A file value between the steps puts the slider on the step below it; out-of-range values
  // stay on the slider.
  EXPECT_EQ(ConfigSliderPosition(*FindConfigSlider(kParkingTimerSliderId), 7), 0);
  // Timer steps are 5 apart starting at 5, so 19 lies between position 2 (15) and position 3 (20)
  // and goes down, not to the nearest.
  EXPECT_EQ(ConfigSliderPosition(*FindConfigSlider(kParkingTimerSliderId), 19), 2);
  // Blink positions count in tens from 100: 100 + 40 * 10 = 500, so 505 still belongs to position
  // 40.
  EXPECT_EQ(ConfigSliderPosition(*FindConfigSlider(kLedBlinkSliderId), 505), 40);
  EXPECT_EQ(ConfigSliderPosition(*FindConfigSlider(kDriveShockSliderId), 99), 10);
  EXPECT_EQ(FindConfigSlider(1078), nullptr);
}

// The keypad flag matters for digits but not for arrows: Key_5 from the keypad is refused, while
// Key_Left from it passes.
TEST(ConfigDialogRules, OnlyEditingKeysAndMainKeyboardDigitsPass) {
  const struct {
    int key;
    bool keypad;
    bool passes;
  } cases[] = {
      {Qt::Key_0, false, true},       {Qt::Key_9, false, true},
      {Qt::Key_5, true, false},       {Qt::Key_Backspace, false, true},
      {Qt::Key_Delete, false, true},  {Qt::Key_Left, true, true},
      {Qt::Key_Right, false, true},   {Qt::Key_Escape, false, true},
      {Qt::Key_Return, false, false}, {Qt::Key_Enter, true, false},
      {Qt::Key_Tab, false, false},    {Qt::Key_A, false, false},
      {Qt::Key_Up, false, false},     {Qt::Key_Minus, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigDialogKeyPasses(c.key, c.keypad), c.passes) << c.key << " " << c.keypad;
  }
}

// Each refused row has a single bad field, so the expected error is clear without fixing an order
// of checks. 1900 is no leap year but 2000 is, and year 99 is accepted while 0 is not.
TEST(ConfigDialogRules, TimeFieldsAndTheCommandLineAcceptTheSameDates) {
  const struct {
    std::array<const char16_t*, 6> fields;
    TimeFieldError expected;
  } cases[] = {
      {{u"2024", u"2", u"29", u"23", u"59", u"59"}, TimeFieldError::None},
      {{u"2000", u"02", u"29", u"0", u"0", u"0"}, TimeFieldError::None},
      {{u"2023", u"2", u"29", u"0", u"0", u"0"}, TimeFieldError::Day},
      {{u"1900", u"2", u"29", u"0", u"0", u"0"}, TimeFieldError::Day},
      {{u"0", u"1", u"1", u"0", u"0", u"0"}, TimeFieldError::Year},
      {{u"99", u"1", u"1", u"0", u"0", u"0"}, TimeFieldError::None},
      {{u"", u"1", u"1", u"0", u"0", u"0"}, TimeFieldError::Year},
      {{u"2024", u"1", u"1", u"", u"0", u"0"}, TimeFieldError::Hour},
      {{u"20245", u"1", u"1", u"0", u"0", u"0"}, TimeFieldError::Year},
      {{u"2024", u"1", u"1", u"0", u"1x", u"0"}, TimeFieldError::Minute},
      {{u"2024", u"1", u"1", u"0", u"0", u"60"}, TimeFieldError::Second},
  };
  for (const auto& c : cases) {
    std::array<QString, 6> texts;
    for (size_t i = 0; i < 6; ++i) texts[i] = QString::fromUtf16(c.fields[i]);
    // The second parse below reuses this object; the test compares the two verdicts, not the
    // parsed numbers.
    TimeFields fields;
    EXPECT_EQ(
        ParseTimeFieldTexts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, &fields),
        c.expected)
        << texts[0].toStdString() << "/" << texts[1].toStdString() << "/" << texts[2].toStdString();
    // roadlog-cfg's --time text of the same fields gives the same answer.
    const QString line = QStringLiteral("%1/%2/%3 %4:%5:%6")
                             .arg(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    // An empty field stays empty in the line, so a missing year gives "/1/1 0:0:0", which must be
    // refused too.
    EXPECT_EQ(ParseTimeText(line, &fields, nullptr), c.expected == TimeFieldError::None)
        << line.toStdString();
  }
}
