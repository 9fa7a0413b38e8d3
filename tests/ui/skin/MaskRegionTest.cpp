/*
 * Draws small masks in memory and checks the region MaskRegion makes of them: each pixel that is
 * not pure white belongs to the shape.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "ui/skin/MaskRegion.h"

TEST(MaskRegion, NonWhiteRunsFormTheShape) {
  QImage mask(8, 3, QImage::Format_RGB32);
  mask.fill(Qt::white);
  // Row 0: a run at 2..4; row 1: two runs; row 2: grey counts as part of the shape.
  for (int x = 2; x <= 4; ++x) mask.setPixel(x, 0, qRgb(0, 0, 0));
  mask.setPixel(0, 1, qRgb(0, 0, 0));
  mask.setPixel(7, 1, qRgb(0, 0, 0));
  // 250 of 255 is almost white and still counts, so a tolerance for near-white would fail here.
  mask.setPixel(3, 2, qRgb(250, 250, 250));
  const QRegion region = MaskRegion(mask);
  EXPECT_TRUE(region.contains(QPoint(2, 0)));
  EXPECT_TRUE(region.contains(QPoint(4, 0)));
  EXPECT_FALSE(region.contains(QPoint(5, 0)));
  EXPECT_TRUE(region.contains(QPoint(0, 1)));
  EXPECT_FALSE(region.contains(QPoint(3, 1)));
  EXPECT_TRUE(region.contains(QPoint(7, 1)));
  EXPECT_TRUE(region.contains(QPoint(3, 2)));
  // Row 1 reaches x = 0 and x = 7, and rows 0 to 2 each hold a pixel, hence 8 x 3.
  EXPECT_EQ(region.boundingRect(), QRect(0, 0, 8, 3));
}

TEST(MaskRegion, WhiteOrMissingMaskGivesNoShape) {
  QImage white(4, 4, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_TRUE(MaskRegion(white).isEmpty());
  EXPECT_TRUE(MaskRegion(QImage()).isEmpty());
}
