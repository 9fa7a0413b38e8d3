// The GL path of the video view under a real display (Xvfb, Mesa's GL on the processor):
// its picture equals the scaler path's, settings included, and the engine hands a GL view
// planes, never a converted picture, while grabs still return the shown frame.
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "TwoViewsOnCard.h"
#include "cardgen/CardGen.h"
#include "playback/VideoSurface.h"
#include "playback/FFmpegPtr.h"
#include "playback/PictureConverter.h"
#include "playback/PlaybackController.h"
#include "playback/YuvPictureConverter.h"
#include "playback/window/VideoView.h"
#include "support/ImagePixels.h"
#include "support/RampFrame.h"

namespace {
constexpr int kWidth = 96;
constexpr int kHeight = 64;

bool HaveGl() {
  QOpenGLContext context;
  return context.create();
}
}  // namespace

class GlVideoViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pictureEqualsTheScalerPath_data();
  void pictureEqualsTheScalerPath();
  void playsPlanesAndGrabsTheShownFrame();
};

void GlVideoViewTest::initTestCase() {
  if (!HaveGl()) QSKIP("no OpenGL on this display (the test runs under xvfb-run)");
}

void GlVideoViewTest::pictureEqualsTheScalerPath_data() {
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("space");
  QTest::addColumn<int>("range");
  QTest::addColumn<int>("brightness");
  QTest::addColumn<bool>("mirror");
  const int unspecified = AVCOL_SPC_UNSPECIFIED;
  const int limited = AVCOL_RANGE_MPEG;
  QTest::newRow("BT.601 limited") << int(AV_PIX_FMT_YUV420P) << unspecified << limited << 0
                                  << false;
  QTest::newRow("brightened, mirrored")
      << int(AV_PIX_FMT_YUV420P) << unspecified << limited << 40 << true;
  QTest::newRow("darkened") << int(AV_PIX_FMT_YUV420P) << unspecified << limited << -60 << false;
  QTest::newRow("BT.709, mirrored")
      << int(AV_PIX_FMT_YUV420P) << int(AVCOL_SPC_BT709) << limited << 0 << true;
  QTest::newRow("full range by format")
      << int(AV_PIX_FMT_YUVJ420P) << unspecified << int(AVCOL_RANGE_UNSPECIFIED) << 25 << false;
  QTest::newRow("full range by tag")
      << int(AV_PIX_FMT_YUV420P) << int(AVCOL_SPC_BT709) << int(AVCOL_RANGE_JPEG) << 0 << true;
  QTest::newRow("4:4:4 converted first")
      << int(AV_PIX_FMT_YUV444P) << int(AVCOL_SPC_BT709) << limited << -20 << true;
}

void GlVideoViewTest::pictureEqualsTheScalerPath() {
  QFETCH(int, format);
  QFETCH(int, space);
  QFETCH(int, range);
  QFETCH(int, brightness);
  QFETCH(bool, mirror);
  const FramePtr frame =
      frames::Ramps(static_cast<AVPixelFormat>(format), static_cast<AVColorSpace>(space),
                    static_cast<AVColorRange>(range), kWidth, kHeight);
  QVERIFY(frame);

  PictureConverter scaler;
  const QImage expected = scaler.Convert(frame.get(), QSize(), brightness, mirror);
  QVERIFY(!expected.isNull());

  VideoView view(QStringLiteral("Video window 1"), VideoPath::kGl);
  view.resize(kWidth, kHeight);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  YuvPictureConverter planes;
  YuvPicture picture = planes.Convert(frame.get());
  QVERIFY(!picture.IsNull());
  picture.brightness = brightness;
  picture.mirror = mirror;
  view.Surface()->SetPlanes(picture);
  const QImage painted = view.Painted();
  QCOMPARE(view.Path(), VideoPath::kGl);  // the shader built
  QCOMPARE(painted.size(), expected.size());

  // The two paths reconstruct the half-size chroma differently (the scaler takes one chroma
  // sample for two pixels, the shader interpolates): steep chroma ramps differ by a few levels.
  const pixels::Difference d = pixels::Compare(painted, expected);
  const QString figures =
      QStringLiteral("largest %1, mean %2").arg(d.largest).arg(d.mean, 0, 'f', 2);
  qInfo("%s", qPrintable(figures));
  const bool close = d.largest <= 10 && d.mean <= 2.0;
  if (!close) {
    // Both pictures, to look at.
    const QString name =
        QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
    expected.save(QDir::temp().filePath("gl-view-" + name + "-scaler.png"));
    painted.save(QDir::temp().filePath("gl-view-" + name + "-gl.png"));
  }
  QVERIFY2(close, qPrintable(figures));
}

void GlVideoViewTest::playsPlanesAndGrabsTheShownFrame() {
  TwoViewsOnCard rig;
  QVERIFY(rig.Open(VideoPath::kGl, QSize(320, 240), Camera::kFront));
  VideoView* front = rig.front;
  VideoView* rear = rig.rear;
  QTRY_VERIFY_WITH_TIMEOUT(!front->Surface()->Planes().IsNull(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(!rear->Surface()->Image().isNull(), 5000);
  // The GL view gets planes only: no frame was converted for it on the processor.
  QVERIFY(front->Surface()->Image().isNull());
  QVERIFY(rear->Surface()->Planes().IsNull());

  // A grab converts the shown frame on demand and shows the same frame as the view: the
  // first frame of second 1, mirrored.
  const int index = controller_card::kFps;
  QTRY_VERIFY_WITH_TIMEOUT(
      cardgen::ReadFrameIndex(rig.controller.MainPlayer().Grab(Camera::kFront), true) == index,
                           5000);
  // The 160x96 picture keeps its shape in the 320x240 view: 320x192 between black bars.
  const QRect placed(0, 24, 320, 192);
  QTRY_COMPARE_WITH_TIMEOUT(cardgen::ReadFrameIndex(front->Painted().copy(placed), true), index,
                            5000);
  const QImage painted = front->Painted().convertToFormat(QImage::Format_RGB32);
  for (const QPoint bar : {QPoint(160, 0), QPoint(5, 23), QPoint(160, 216), QPoint(315, 239)}) {
    QCOMPARE(painted.pixel(bar), qRgb(0, 0, 0));
  }
}

QTEST_MAIN(GlVideoViewTest)
#include "GlVideoViewTest.moc"
