#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

struct Expected {
  int first;
  int last;
  int step;
  int width;
  int height;
};

// Every bitmap the windows address by id, at the size their layouts rely on.
const Expected kBitmaps[] = {
    {3008, 3008, 1, 1024, 600}, {3009, 3009, 1, 364, 150}, {3010, 3010, 1, 364, 121},
    {2009, 2009, 1, 340, 340},  {2284, 2284, 1, 224, 186}, {2285, 2285, 1, 664, 537},
    {2002, 2002, 1, 117, 39},   {2003, 2003, 1, 24, 14},   {2004, 2004, 1, 728, 56},
    {2005, 2005, 1, 108, 56},   {2010, 2010, 1, 128, 20},  {2219, 2220, 1, 128, 20},
    {2227, 2230, 1, 56, 46},    {2231, 2233, 1, 60, 22},   {2011, 2018, 1, 52, 25},
    {2021, 2028, 1, 52, 25},    {2063, 2066, 1, 52, 25},   {2267, 2273, 1, 52, 25},
    {2031, 2034, 1, 24, 16},    {2036, 2038, 1, 24, 16},   {2238, 2245, 1, 24, 22},
    {2191, 2194, 1, 24, 22},    {2246, 2249, 1, 23, 16},   {2251, 2253, 1, 30, 16},
    {2254, 2257, 1, 23, 16},    {2041, 2048, 1, 23, 16},   {2051, 2054, 1, 23, 16},
    {2155, 2158, 1, 23, 16},    {2161, 2168, 1, 23, 16},   {2171, 2178, 1, 23, 16},
    {2182, 2184, 1, 23, 16},    {2186, 2186, 1, 23, 16},   {2198, 2203, 1, 54, 23},
    {2500, 2511, 1, 54, 23},    {2283, 2283, 1, 228, 22},  {2286, 2286, 1, 104, 18},
    {2234, 2237, 1, 24, 16},    {2288, 2290, 1, 24, 16},   {2213, 2218, 1, 24, 16},
    {2195, 2197, 1, 13, 44},    {2204, 2206, 1, 13, 44},   {2275, 2275, 1, 250, 20},
    {2300, 2475, 1, 135, 112},  {210, 211, 1, 18, 18},     {202, 209, 1, 24, 24},
    {212, 212, 1, 5, 5},        {213, 213, 1, 9, 9},       {214, 214, 1, 615, 23},
    {215, 215, 1, 286, 166},    {216, 216, 1, 286, 266},   {217, 217, 1, 615, 42},
    {3012, 3012, 1, 300, 150},  {3013, 3013, 1, 500, 600},  {2276, 2278, 1, 24, 16},
    {2279, 2281, 1, 52, 25},    {2291, 2293, 1, 52, 25},
};

TEST(SkinBitmaps, EveryIdAtItsSizeAndDoubleSize) {
  for (const Expected& e : kBitmaps) {
    for (int id = e.first; id <= e.last; id += e.step) {
      const QImage one(QStringLiteral(":/bitmaps/%1.png").arg(id));
      const QImage two(QStringLiteral(":/bitmaps/%1@2x.png").arg(id));
      ASSERT_FALSE(one.isNull()) << id;
      ASSERT_FALSE(two.isNull()) << id;
      EXPECT_EQ(one.width(), e.width) << id;
      EXPECT_EQ(one.height(), e.height) << id;
      EXPECT_EQ(two.width(), 2 * e.width) << id;
      EXPECT_EQ(two.height(), 2 * e.height) << id;
    }
  }
}

// Needle masks are black inside the needle, white elsewhere, and the hub is part of every
// needle's shape (the needle buttons are windows of that shape only).
TEST(SkinBitmaps, GaugeMasksAreBlackAndWhiteNeedles) {
  for (int k = 0; k < 88; ++k) {
    const QImage mask =
        QImage(QStringLiteral(":/bitmaps/%1.png").arg(2301 + 2 * k)).convertToFormat(QImage::Format_RGB32);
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
