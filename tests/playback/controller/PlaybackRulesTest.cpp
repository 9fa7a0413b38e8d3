// The window-free playback rules: gauge image, step targets, rate labels, texts, volume.
#include <gtest/gtest.h>

#include "playback/MediaTime.h"
#include "playback/PlaybackRules.h"
#include "playback/RearWindowLayout.h"

using namespace PlaybackRules;

// The expected images fit kmh * 87 / 220, truncated: 217 gives 85.8 and so image 85. Negative
// speeds stay on image 0, and anything from 220 up stays on 87, so a wild speed value still picks
// an existing image.
TEST(PlaybackRules, GaugeImageOfASpeed) {
  const struct {
    int kmh, image;
  } cases[] = {{0, 0},    {-5, 0},   {2, 0},    {5, 1},     {100, 39},
               {217, 85}, {220, 87}, {230, 87}, {10000, 87}};
  for (const auto& c : cases) EXPECT_EQ(GaugeIndex(c.kmh), c.image) << c.kmh;
}

// A step is five seconds, clamped to 0 and to the duration: 3 - 5 becomes 0, and 58 + 5 becomes
// 60. An empty recording, with position and duration both 0, stays at 0.
TEST(PlaybackRules, StepTargetsStayInsideTheRecording) {
  EXPECT_EQ(StepBackTarget(3), 0);
  EXPECT_EQ(StepBackTarget(12), 7);
  EXPECT_EQ(StepForwardTarget(58, 60), 60);  // two seconds before the end goes to the end
  EXPECT_EQ(StepForwardTarget(10, 60), 15);
  EXPECT_EQ(StepForwardTarget(0, 0), 0);
}

TEST(PlaybackRules, FrameStepsMoveOneFrameFromThePictureShown) {
  // A tenth of a second is 1,000,000 ticks, so the two-second recording holds frames 0 to 19 and
  // the last one starts at 19 * kFrame, not at kDuration.
  constexpr int64_t kFrame = MediaTime::kTicksPerSecond / 10;
  constexpr int64_t kDuration = 2 * MediaTime::kTicksPerSecond;
  const struct {
    int64_t position;
    int direction;
    int64_t target;
  } cases[] = {
      {10 * kFrame, +1, 11 * kFrame},
      {10 * kFrame, -1, 9 * kFrame},
      {10 * kFrame + kFrame / 2, -1, 9 * kFrame},  // paused between two frames: frame 10 shown
      {10 * kFrame + kFrame / 2, +1, 11 * kFrame},
      {0, -1, 0},
      {19 * kFrame, +1, 19 * kFrame},  // the last frame stays
      {kDuration, +1, 19 * kFrame},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameStepTarget(c.position, kFrame, kDuration, c.direction), c.target)
        << c.position << " " << c.direction;
  }
  // With a frame length of 0 there is no frame grid to step on, so the position comes back
  // unchanged.
  EXPECT_EQ(FrameStepTarget(123, 0, kDuration, 1), 123);
}

TEST(PlaybackRules, RateLabelsAndTexts) {
  const char* labels[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(RateLabel(i), QString::fromLatin1(labels[i]));
  // Label and rate are separate values: step 4 reads "2x" but holds 1.5, and step 5 reads "4x" but
  // holds 2.0. Neither can be worked out from the other.
  EXPECT_EQ(kRateSteps[4].rate, 1.5f);
  EXPECT_EQ(kRateSteps[5].rate, 2.0f);
  EXPECT_EQ(TimeText(65, 3599), QStringLiteral("01:05 / 59:59"));
  EXPECT_EQ(TimeText(0, 120), QStringLiteral("00:00 / 02:00"));
  EXPECT_EQ(SpeedText(57), QStringLiteral("57 km/h"));
  // Distances go in as metres and are rounded to two decimals. The trailing space is part of the
  // text, while a distance of zero gives an empty string with no unit at all.
  EXPECT_EQ(DistanceText(12345.0), QStringLiteral("12.35 km "));
  EXPECT_EQ(DistanceText(0.0), QString());
  EXPECT_EQ(SpeedSummaryText(40, 97), QStringLiteral("40 / 97 km/h "));
  // In miles: speeds rounded to whole mph, the same field widths.
  constexpr SpeedUnit kMi = SpeedUnit::kMiles;
  EXPECT_EQ(SpeedText(57, kMi), QStringLiteral("35 mph"));
  EXPECT_EQ(DistanceText(12345.0, kMi), QStringLiteral("7.67 mi "));
  EXPECT_EQ(DistanceText(0.0, kMi), QString());
  // 40 km/h is 24.85 mph and shows as 25, so this case would fail if the conversion truncated
  // instead of rounding.
  EXPECT_EQ(SpeedSummaryText(40, 97, kMi), QStringLiteral("25 / 60 mph "));
  // Leaving the unit out must mean kilometres.
  EXPECT_EQ(SpeedText(57, SpeedUnit::kKilometres), SpeedText(57));
  EXPECT_EQ(ResetSummaryText(kMi), QStringLiteral("0 / 0 mph "));
}

TEST(PlaybackRules, VolumeIsPackedForBothChannels) {
  EXPECT_EQ(PackedVolume(0), 0u);
  // One channel sits in the upper 16 bits and the other in the lower 16. The unsigned literals
  // matter, because the product would overflow a signed int.
  EXPECT_EQ(PackedVolume(100), 65535u * 65536u + 65535u);
  EXPECT_EQ(PackedVolume(50), 32767u * 65536u + 32767u);  // truncate(50 * 655.35)
  EXPECT_EQ(PackedVolume(150), PackedVolume(100));
}

TEST(MediaTime, ConversionsTruncateAndSaturate) {
  EXPECT_EQ(MediaTime::ToSeconds(19'999'999), 1);
  EXPECT_EQ(MediaTime::FromSeconds(3), 30'000'000);
  EXPECT_EQ(MediaTime::ToMs(MediaTime::FromMs(1234)), 1234);
  // A second is 10,000,000 ticks, so this product is far beyond 64 bits and must stop at the limit
  // instead of wrapping round to a wrong sign.
  EXPECT_EQ(MediaTime::FromSeconds(INT64_MAX / 100), INT64_MAX);
  EXPECT_EQ(MediaTime::FromMs(INT64_MIN / 100), INT64_MIN);
}

TEST(RearWindowLayout, PlacesTheWindowAndItsControlsByState) {
  using namespace RearWindowLayout;
  const Placement small = Place({.open = true, .enlarged = false, .docked = true});
  EXPECT_EQ(small.window, QRect(586, 306, 224, 186));
  // The picture is 4:3 with a margin of 2 at the left, right and bottom: 2 + 220 + 2 = 224 wide
  // and 19 + 165 + 2 = 186 high.
  EXPECT_EQ(small.picture, QRect(2, 19, 220, 165));
  EXPECT_EQ(small.backgroundId, kNormalBackgroundId);
  EXPECT_EQ(small.zoom.rect.topLeft(), QPoint(174, 1));
  EXPECT_TRUE(small.zoom.visible && small.zoom.enabled && small.collapse.visible);
  EXPECT_FALSE(small.expand.visible || small.undock.visible || small.dock.visible);
  EXPECT_EQ(small.caption.rect, QRect(41, 0, 104, 18));
  // The camera switch between the caption and the zoom button, overlapping neither.
  EXPECT_EQ(small.nextCamera.rect, QRect(149, 1, 24, 16));
  EXPECT_TRUE(small.nextCamera.visible);
  EXPECT_FALSE(small.nextCamera.rect.intersects(small.caption.rect) ||
               small.nextCamera.rect.intersects(small.zoom.rect));
  EXPECT_FALSE(small.draggable);

  const Placement strip = Place({.open = false, .enlarged = false, .docked = true});
  // Collapsing keeps the bottom edge in place: 474 + 18 = 492, the same as 306 + 186 for the open
  // window.
  EXPECT_EQ(strip.window, QRect(586, 474, 224, 18));
  EXPECT_TRUE(strip.picture.isEmpty());
  EXPECT_TRUE(strip.zoom.visible);
  EXPECT_FALSE(strip.zoom.enabled);  // no zoom while collapsed
  EXPECT_FALSE(strip.collapse.visible);
  EXPECT_TRUE(strip.expand.visible);
  EXPECT_FALSE(strip.nextCamera.visible);  // no picture to switch
  EXPECT_EQ(strip.expand.rect.topLeft(), QPoint(199, 1));
  // A collapsed window that was enlarged is a strip all the same.
  EXPECT_EQ(Place({.open = false, .enlarged = true, .docked = true}).window, strip.window);

  const Placement big = Place({.open = true, .enlarged = true, .docked = true});
  EXPECT_EQ(big.window, QRect(1025, 0, 664, 537));
  // The same margins and 4:3 shape as the small window, under a taller title area: 40 + 495 + 2 =
  // 537.
  EXPECT_EQ(big.picture, QRect(2, 40, 660, 495));
  EXPECT_EQ(big.backgroundId, kEnlargedBackgroundId);
  EXPECT_EQ(big.zoom.rect.topLeft(), QPoint(601, 12));
  EXPECT_EQ(big.collapse.rect.topLeft(), QPoint(626, 12));
  EXPECT_EQ(big.caption.rect.topLeft(), QPoint(260, 10));
  EXPECT_TRUE(big.undock.visible);
  EXPECT_TRUE(big.nextCamera.visible);
  EXPECT_FALSE(big.nextCamera.rect.intersects(big.undock.rect));
  EXPECT_FALSE(big.dock.visible || big.expand.visible || big.draggable);

  // Undocking swaps the dock and undock buttons, and it is what makes the window draggable; the
  // docked layouts above are fixed.
  const Placement loose = Place({.open = true, .enlarged = true, .docked = false});
  EXPECT_TRUE(loose.dock.visible);
  EXPECT_FALSE(loose.undock.visible);
  EXPECT_TRUE(loose.draggable);
}
