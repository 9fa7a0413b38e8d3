// The software video view on X11 puts its pictures on a window of its own from shared
// memory. Under Xvfb: what the screen shows is the picture (black before one), as large as
// it fits with its own shape between black bars, after resizing and hiding; the engine writes
// pictures straight into the view's buffers; grabs still get the picture;
// ROADLOG_VIDEO_OUTPUT=backingstore paints through Qt, with the same bars.
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "TwoViewsOnCard.h"
#include "cardgen/CardGen.h"
#include "playback/VideoSurface.h"
#include "playback/PlaybackController.h"
#include "playback/SharedImagePool.h"
#include "playback/window/VideoView.h"
#include "playback/window/XShmVideoWidget.h"
#include "support/ImagePixels.h"

namespace {
// Four quadrants of plain colours, so a stretched picture can be checked anywhere.
QImage Quadrants(QImage image) {
  const int w = image.width() / 2;
  const int h = image.height() / 2;
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, colours[(y >= h ? 2 : 0) + (x >= w ? 1 : 0)].rgb());
    }
  }
  return image;
}

// What the screen shows where the view is.
QImage OnScreen(const QWidget& view) {
  const QPoint origin = view.mapToGlobal(QPoint());
  return view.screen()
      ->grabWindow(0, origin.x(), origin.y(), view.width(), view.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

bool SameOnScreen(const QWidget& view, const QImage& expected) {
  const QImage shown = OnScreen(view);
  return shown.size() == expected.size() && pixels::Compare(shown, expected).largest == 0;
}

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A picture at `place` in a black view of `size`.
QImage Boxed(QSize size, const QImage& picture, QPoint place) {
  QImage image = Filled(size, Qt::black);
  QPainter(&image).drawImage(place, picture);
  return image;
}

SharedImagePool* PoolOf(const VideoView& view) {
  const auto* xshm = view.findChild<XShmVideoWidget*>();
  return xshm ? xshm->Pool().get() : nullptr;
}
}  // namespace

class XShmVideoViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void showsPicturesInTheirShapeAfterResizeAndHide();
  void engineWritesIntoTheSharedBuffers();
  void backingStoreWhenForced();
};

void XShmVideoViewTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QSKIP("needs an X display (the test runs under xvfb-run)");
  }
}

void XShmVideoViewTest::showsPicturesInTheirShapeAfterResizeAndHide() {
  QWidget window;
  window.resize(400, 260);
  auto* view = new VideoView(QStringLiteral("Video window 1"), VideoPath::kSoftware, &window);
  view->setGeometry(10, 20, 160, 120);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(view->PutsFromSharedMemory());
  const std::shared_ptr<VideoSurface> surface = view->Surface();
  QCOMPARE(surface->TargetSize(), QSize(160, 120));
  QTRY_VERIFY(SameOnScreen(*view, Filled(view->size(), Qt::black)));

  // A picture in one of the view's buffers, as the engine writes it.
  const QImage picture = Quadrants(surface->AllocateImage(QSize(160, 120)));
  QVERIFY(PoolOf(*view)->SegmentOf(picture).shmId >= 0);
  surface->SetImage(picture);
  QTRY_VERIFY(SameOnScreen(*view, picture));
  QCOMPARE(view->Painted().convertToFormat(QImage::Format_RGB32), picture);

  // A picture of another size (made elsewhere) but the same shape fills the whole view.
  surface->SetImage(Quadrants(QImage(40, 30, QImage::Format_RGB32)));
  QTRY_VERIFY(SameOnScreen(*view, picture));
  // A wider one keeps its shape: black bars above and below.
  const QImage wide = Quadrants(QImage(160, 90, QImage::Format_RGB32));
  surface->SetImage(wide);
  QTRY_VERIFY(SameOnScreen(*view, Boxed(view->size(), wide, QPoint(0, 15))));

  // Resized to 16:9: the 4:3 picture scaled to the new height between bars left and right,
  // until the engine sends one of the new size.
  surface->SetImage(picture);
  view->resize(320, 180);
  QCOMPARE(surface->TargetSize(), QSize(320, 180));
  const QImage larger = Quadrants(QImage(240, 180, QImage::Format_RGB32));
  QTRY_VERIFY(SameOnScreen(*view, Boxed(view->size(), larger, QPoint(40, 0))));

  // Hidden, a new picture arrives; shown again, the screen shows it, and so does a grab.
  window.hide();
  QTRY_VERIFY(!surface->IsVisible());
  const QImage blue = Filled(QSize(320, 180), Qt::blue);
  surface->SetImage(blue);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(SameOnScreen(*view, blue));
  QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(view->geometry()),
           blue);

  // Moved inside its window (the rear window's picture does), the picture goes along.
  view->move(40, 30);
  QTRY_VERIFY(SameOnScreen(*view, blue));
  // The view alone hidden (the full-screen window switching cameras): the window's own
  // background shows there again.
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  view->hide();
  QTRY_VERIFY(SameOnScreen(*view, Filled(view->size(), Qt::white)));
  view->show();
  QTRY_VERIFY(SameOnScreen(*view, blue));

  surface->ClearImage();
  QTRY_VERIFY(SameOnScreen(*view, Filled(view->size(), Qt::black)));
}

void XShmVideoViewTest::engineWritesIntoTheSharedBuffers() {
  TwoViewsOnCard rig;
  QVERIFY(rig.Open(VideoPath::kSoftware, QSize(160, 120), Camera::kRear));
  VideoView* front = rig.front;
  VideoView* rear = rig.rear;
  const int index = controller_card::kFps;
  for (const VideoView* view : {front, rear}) {
    // The 160x96 front and 128x64 rear pictures fill the 160x120 views' width, between bars.
    const QRect placed = view == rear ? QRect(0, 20, 160, 80) : QRect(0, 12, 160, 96);
    QVERIFY(view->PutsFromSharedMemory());
    QTRY_VERIFY_WITH_TIMEOUT(
        cardgen::ReadFrameIndex(OnScreen(*view).copy(placed), view == rear) == index, 5000);
    // The converter wrote the picture on screen into the view's own shared buffer, at the
    // size it is shown.
    const QImage shown = view->Surface()->Image();
    QCOMPARE(shown.size(), placed.size());
    QVERIFY(PoolOf(*view)->SegmentOf(shown).shmId >= 0);
    QVERIFY(SameOnScreen(*view, Boxed(view->size(), shown, placed.topLeft())));
  }
}

void XShmVideoViewTest::backingStoreWhenForced() {
  qputenv("ROADLOG_VIDEO_OUTPUT", "backingstore");
  QWidget window;
  window.resize(200, 150);
  auto* view = new VideoView(QStringLiteral("Video window 1"), VideoPath::kSoftware, &window);
  view->setGeometry(0, 0, 160, 120);
  window.show();
  qunsetenv("ROADLOG_VIDEO_OUTPUT");
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(!view->PutsFromSharedMemory());
  QVERIFY(view->findChild<XShmVideoWidget*>() == nullptr);
  QVERIFY(view->Surface()->AllocateImage(QSize(160, 120)).isNull());
  QTRY_VERIFY(SameOnScreen(*view, Filled(view->size(), Qt::black)));
  const QImage picture = Quadrants(QImage(160, 120, QImage::Format_RGB32));
  view->Surface()->SetImage(picture);
  QTRY_VERIFY(SameOnScreen(*view, picture));
  const QImage tall = Quadrants(QImage(60, 120, QImage::Format_RGB32));
  view->Surface()->SetImage(tall);
  QTRY_VERIFY(SameOnScreen(*view, Boxed(view->size(), tall, QPoint(50, 0))));
}

QTEST_MAIN(XShmVideoViewTest)
#include "XShmVideoViewTest.moc"
