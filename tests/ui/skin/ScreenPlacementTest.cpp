/*
 * Checks with plain rectangles, no real screen, that KeepInside shifts a window into an area and
 * keeps its size.
 */
#include <gtest/gtest.h>

#include "ui/skin/ScreenPlacement.h"

namespace {
using ScreenPlacement::KeepInside;

// A window past the right or bottom edge ends flush with it: x = 1280 - 664 = 616, y = 800 - 150 =
// 650. When it cannot fit, the left and top edges win.
TEST(ScreenPlacement, MovesCompanionsBackInsideTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  const struct {
    const char* what;
    QRect window;
    QRect placed;
  } cases[] = {
      {"inside stays", QRect(100, 50, 300, 150), QRect(100, 50, 300, 150)},
      {"touching the right edge stays", QRect(616, 0, 664, 537), QRect(616, 0, 664, 537)},
      // The main window centred on 1280 x 800 sits at (128, 100).
      {"enlarged rear beside the main window", QRect(128 + 1025, 100, 664, 537),
       QRect(616, 100, 664, 537)},
      {"large map left of the main window", QRect(128 - 501, 100, 500, 600),
       QRect(0, 100, 500, 600)},
      {"below the bottom", QRect(10, 700, 300, 150), QRect(10, 650, 300, 150)},
      {"above the top", QRect(10, -40, 300, 150), QRect(10, 0, 300, 150)},
      {"larger than the screen shows its top left", QRect(-50, -50, 1400, 900),
       QRect(0, 0, 1400, 900)},
  };
  for (const auto& c : cases) EXPECT_EQ(KeepInside(c.window, screen), c.placed) << c.what;
}

TEST(ScreenPlacement, AvailableAreaOfASecondScreenWithAPanel) {
  // A screen right of the first, with a 30-pixel panel at its top.
  const QRect area(1280, 30, 1920, 1050);
  EXPECT_EQ(KeepInside(QRect(1000, 0, 500, 600), area), QRect(1280, 30, 500, 600));
  // The area ends at x = 1280 + 1920 = 3200 and y = 30 + 1050 = 1080, so the corner lands at 3200
  // - 500 and 1080 - 600.
  EXPECT_EQ(KeepInside(QRect(3000, 900, 500, 600), area), QRect(2700, 480, 500, 600));
  // An empty area leaves the window where it was.
  EXPECT_EQ(KeepInside(QRect(5, 5, 50, 50), QRect()), QRect(5, 5, 50, 50));
}
}  // namespace
