#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "ui/skin/SkinCatalogue.h"

namespace {

// Every bitmap of the catalogue is in the resources at its size and at double size.
TEST(SkinBitmaps, EveryIdAtItsSizeAndDoubleSize) {
  for (const skin::BitmapRange& range : skin::kBitmaps) {
    for (int id = range.first; id <= range.last; ++id) {
      const QImage one(QStringLiteral(":/bitmaps/%1.png").arg(id));
      const QImage two(QStringLiteral(":/bitmaps/%1@2x.png").arg(id));
      ASSERT_FALSE(one.isNull()) << id;
      ASSERT_FALSE(two.isNull()) << id;
      EXPECT_EQ(one.width(), range.size.width) << id;
      EXPECT_EQ(one.height(), range.size.height) << id;
      EXPECT_EQ(two.width(), 2 * range.size.width) << id;
      EXPECT_EQ(two.height(), 2 * range.size.height) << id;
    }
  }
}

// Needle masks are black inside the needle, white elsewhere, and the hub is part of every
// needle's shape (the needle buttons are windows of that shape only).
TEST(SkinBitmaps, GaugeMasksAreBlackAndWhiteNeedles) {
  for (int k = 0; k < skin::bitmap::kGaugeNeedles; ++k) {
    const QImage mask = QImage(QStringLiteral(":/bitmaps/%1.png").arg(skin::bitmap::GaugeMask(k)))
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(mask.isNull());
    int black = 0;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        const QRgb c = mask.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << k;
        black += c == 0;
      }
    }
    EXPECT_EQ(mask.pixel(67, 63) & 0xFFFFFF, 0u) << k;
    EXPECT_GT(black, 150) << k;
    EXPECT_LT(black, 600) << k;
  }
}

}  // namespace
