#include <gtest/gtest.h>

#include "playback/PictureFit.h"

namespace {
using namespace PictureFit;

TEST(PictureFit, PicturesKeepTheirShapeWithBars) {
  const struct {
    const char* what;
    QSize picture;
    QRect area;
    QRect placed;
  } cases[] = {
      {"16:9 in the 16:9 front area fills it",
       {1920, 1080},
       {10, 42, 800, 450},
       {10, 42, 800, 450}},
      {"5:3 rear in the 4:3 picture-in-picture: bars above and below",
       {160, 96},
       {2, 19, 220, 165},
       {2, 35, 220, 132}},
      {"16:9 rear enlarged 4:3", {320, 180}, {2, 40, 660, 495}, {2, 102, 660, 371}},
      {"4:3 in a 16:9 full screen: bars left and right",
       {640, 480},
       {0, 40, 1280, 760},
       {133, 40, 1013, 760}},
      {"portrait picture", {90, 160}, {0, 0, 160, 90}, {54, 0, 51, 90}},
      {"empty area", {160, 96}, {0, 0, 0, 0}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FittedRect(c.picture, c.area), c.placed) << c.what;
}

TEST(PictureFit, AFittedPictureFitsToItself) {
  // The engine converts to the fitted size and the view places what it gets: a picture of
  // the fitted size must come out unscaled, whatever the rounding.
  for (const QSize picture : {QSize(160, 96), QSize(320, 180), QSize(1920, 1080), QSize(720, 576),
                              QSize(641, 479), QSize(90, 160)}) {
    for (const QSize area : {QSize(220, 165), QSize(660, 495), QSize(800, 450), QSize(1280, 760),
                             QSize(333, 101), QSize(7, 500)}) {
      const QSize fitted = FittedSize(DisplayAspect(picture.width(), picture.height()), area);
      ASSERT_FALSE(fitted.isEmpty());
      EXPECT_TRUE(fitted.width() == area.width() || fitted.height() == area.height());
      EXPECT_LE(fitted.width(), area.width());
      EXPECT_LE(fitted.height(), area.height());
      EXPECT_EQ(FittedRect(fitted, QRect(QPoint(), area)).size(), fitted)
          << picture.width() << "x" << picture.height() << " in " << area.width() << "x"
          << area.height();
    }
  }
}

TEST(PictureFit, SampleAspectRatioWidensThePicture) {
  // PAL 720 x 576 with 16:15 pixels is 4:3; anamorphic 64:45 pixels make it 16:9.
  EXPECT_NEAR(DisplayAspect(720, 576, 16, 15), 4.0 / 3.0, 1e-9);
  EXPECT_EQ(FittedSize(DisplayAspect(720, 576, 64, 45), QSize(800, 600)), QSize(800, 450));
  // An unknown ratio (0/1 in FFmpeg) is square pixels.
  EXPECT_NEAR(DisplayAspect(160, 96, 0, 1), 160.0 / 96.0, 1e-9);
  EXPECT_EQ(DisplayAspect(0, 96), 0.0);
  EXPECT_EQ(FittedSize(0.0, QSize(220, 165)), QSize(220, 165));
}
}  // namespace
