#include <gtest/gtest.h>

#include "ui/skin/SliderModel.h"

namespace {

// The time slider of the main window: 720 × 14, thumb 8, range and selection 0..720.
SliderModel TimeSlider() {
  SliderModel m;
  m.SetGeometry(720, 8);
  m.SetRangeMax(720);
  m.SetSelection(720);
  return m;
}

TEST(SliderModel, ClickOnTheTrackMovesTheThumbThere) {
  SliderModel m = TimeSlider();
  EXPECT_TRUE(m.Press(100));
  // x' = 100 - 4 = 96 → 96 × 720 / 712.
  EXPECT_EQ(m.Position(), 97);
  EXPECT_EQ(m.ThumbX(), 712 * 97 / 720);
  EXPECT_FALSE(m.Dragging());
  m.Release();
  EXPECT_TRUE(m.CaptureEnded());
  EXPECT_FALSE(m.CaptureEnded());  // the press position followed
}

TEST(SliderModel, RightOfTheThumbRoundsUpOnCoarseRanges) {
  SliderModel m;
  m.SetGeometry(100, 8);  // volume: track 92 for 0..99
  m.SetRangeMax(99);
  m.SetSelection(99);
  m.SetPos(10);
  // r = 92 / 99 / 2 = 0 for this range; on a coarse range r rounds to the nearer step.
  m.Press(60);
  EXPECT_EQ(m.Position(), 56 * 99 / 92);
  m.Release();

  SliderModel coarse;
  coarse.SetGeometry(100, 8);
  coarse.SetRangeMax(2);
  coarse.SetSelection(2);
  coarse.Press(4 + 70);  // x' = 70, r = 92 / 2 / 2 = 23 → (70 + 23) × 2 / 92 = 2
  EXPECT_EQ(coarse.Position(), 2);
}

TEST(SliderModel, DragFollowsAndPinsToTheEnds) {
  SliderModel m = TimeSlider();
  m.SetPos(360);
  const int thumb = m.ThumbX();
  m.Press(thumb + 3);  // on the thumb: drag offset 3
  EXPECT_TRUE(m.Dragging());
  EXPECT_EQ(m.Position(), 360);
  EXPECT_TRUE(m.Move(thumb + 3 + 100));
  EXPECT_EQ(m.Position(), 720 * (thumb + 100 + 720 / 720 / 2) / 712);
  m.Move(5000);
  EXPECT_EQ(m.Position(), 720);
  m.Move(-5000);
  EXPECT_EQ(m.Position(), 0);
  EXPECT_EQ(m.Thumb(), SliderModel::kThumbPressed);
  m.Release();
  EXPECT_FALSE(m.Dragging());
  EXPECT_TRUE(m.CaptureEnded());
}

TEST(SliderModel, SetPosIsIgnoredWhilePressedAndWhenDisabled) {
  SliderModel m = TimeSlider();
  m.Press(200);
  const int held = m.Position();
  EXPECT_FALSE(m.SetPos(500));
  EXPECT_EQ(m.Position(), held);
  m.Release();
  EXPECT_TRUE(m.SetPos(500));
  EXPECT_EQ(m.Position(), 500);
  m.SetEnabled(false);
  EXPECT_FALSE(m.SetPos(10));
  EXPECT_FALSE(m.Press(10));
  EXPECT_EQ(m.Position(), 500);
  EXPECT_EQ(m.Thumb(), SliderModel::kThumbDisabled);
}

TEST(SliderModel, SelectionAndRangeLimitThePosition) {
  SliderModel m = TimeSlider();
  m.SetPos(700);
  m.SetSelection(300);
  EXPECT_EQ(m.Position(), 300);
  EXPECT_FALSE(m.SetPos(400));  // pulled back to 300: no change
  m.SetSelection(720);
  m.SetPos(720);
  EXPECT_TRUE(m.SetRangeMax(99));
  EXPECT_EQ(m.Position(), 99);
  m.SetRangeMax(0);
  EXPECT_EQ(m.Minimum(), 0);
  EXPECT_EQ(m.Maximum(), 1);
  m.SetRangeMax(-5);
  EXPECT_EQ(m.Minimum(), -5);
  EXPECT_EQ(m.Maximum(), 0);
}

TEST(SliderModel, PaintPlanByState) {
  SliderModel m = TimeSlider();
  using S = SliderModel;
  // No progress yet: played frame over everything up to the selection end.
  auto plan = m.PaintPlan();
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].frame, S::kFramePlayed);
  m.SetValue(360);
  plan = m.PaintPlan();
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].frame, S::kFramePlayed);
  EXPECT_EQ(plan[0].right, 360 * 712 / 720 + 4 + 1);
  EXPECT_EQ(plan[1].frame, S::kFrameAhead);
  m.SetEnabled(false);
  plan = m.PaintPlan();
  EXPECT_EQ(plan[0].frame, S::kFrameDisabled);
  EXPECT_EQ(plan[1].frame, S::kFrameOutside);
  // Without a selection the whole track is outside it.
  SliderModel bare;
  bare.SetGeometry(100, 8);
  bare.SetRangeMax(99);
  plan = bare.PaintPlan();
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].frame, S::kFrameOutside);
}

}  // namespace
