// The time, volume and brightness sliders wired to a real controller playing a generated
// recording: click and drag on the time slider seek on release with the thumb frozen while
// dragged; volume and brightness reach the controller.
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "ControllerCard.h"
#include "SelectAndWait.h"
#include "playback/VideoSurface.h"
#include "playback/MediaTime.h"
#include "playback/PlaybackController.h"
#include "support/MouseEvents.h"
#include "telemetry/TimeSlider.h"
#include "ui/skin/SkinSlider.h"
#include "telemetry/window/PlaybackSliders.h"

namespace {

using mouse::Drag;
using mouse::Press;
using mouse::Release;
constexpr int kSeconds = 17;

struct Rig {
  Rig() {
    controller.AttachMainWindows(rear, front);
    time.SetSkin(2004, 720, 14, 8, 14);
    time.SetRangeMax(720);
    for (SkinSlider* s : {&volume, &brightness}) {
      s->SetSkin(2005, 100, 14, 8, 14);
      s->SetRangeMax(99);
    }
  }
  int GraphSecond() {
    return int(MediaTime::ToSeconds(controller.MainPlayer().Position()));
  }
  std::shared_ptr<VideoSurface> front = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> rear = std::make_shared<VideoSurface>();
  PlaybackController controller;
  SkinSlider time{nullptr, 1034};
  SkinSlider volume{nullptr, 1035};
  SkinSlider brightness{nullptr, 1037};
  PlaybackSliders sliders{&controller, &time, &volume, &brightness};
};
}  // namespace

class PlaybackSlidersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void clickOnTheTrackSeeksOnRelease();
  void thumbStaysFrozenWhileDragged();
  void volumeAndBrightness();

 private:
  QTemporaryDir dir_;
  QString folder_;
  RecordingTable table_;
};

void PlaybackSlidersTest::initTestCase() {
  folder_ = dir_.path() + u'/';
  table_ = controller_card::WriteCard(folder_, 1, kSeconds, 1, 2);
  QCOMPARE(table_.size(), size_t(1));
}

void PlaybackSlidersTest::clickOnTheTrackSeeksOnRelease() {
  Rig rig;
  // Nothing open: a click changes nothing.
  Press(&rig.time, {100, 7});
  Release(&rig.time, {100, 7});
  QVERIFY(!rig.sliders.Dragging());

  rig.controller.SetRecordings(folder_, table_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.controller.Pause();
  const MetadataTimeline& t = rig.controller.Telemetry().Timeline();
  const int expected = TimeSliderSecond(100, t.TimelineX(), t.PixelsPerSecond(), kSeconds);
  QCOMPARE(expected, 2);
  Press(&rig.time, {100, 7});
  QVERIFY(rig.sliders.Dragging());
  QVERIFY(rig.time.GetPos() > 90);  // the thumb went there at once
  Release(&rig.time, {100, 7});
  QVERIFY(!rig.sliders.Dragging());
  QCOMPARE(rig.controller.CurrentSecond(), expected);
  QVERIFY(QTest::qWaitFor([&] { return rig.GraphSecond() == expected; }, 3000));
  QCOMPARE(rig.controller.State(), ControlState::Paused);  // a seek, no pause
}

void PlaybackSlidersTest::thumbStaysFrozenWhileDragged() {
  Rig rig;
  rig.controller.SetRecordings(folder_, table_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  const int thumb = rig.time.Model().ThumbX();
  Press(&rig.time, {thumb + 4, 7});
  Drag(&rig.time, {400, 7});
  const int held = rig.time.GetPos();
  rig.controller.SeekToSecond(1);  // what a poll or a seek elsewhere reports
  rig.controller.Play();
  QCOMPARE(rig.time.GetPos(), held);
  Release(&rig.time, {400, 7});
  const MetadataTimeline& t = rig.controller.Telemetry().Timeline();
  const int expected = TimeSliderSecond(held, t.TimelineX(), t.PixelsPerSecond(), kSeconds);
  QCOMPARE(rig.sliders.DragSecond(), expected);
  QCOMPARE(rig.controller.CurrentSecond(), expected);
  QCOMPARE(rig.controller.State(), ControlState::Playing);

  // A press on the thumb released where it began ends the drag all the same.
  const int at = rig.time.Model().ThumbX() + 4;
  Press(&rig.time, {at, 7});
  Release(&rig.time, {at, 7});
  QTRY_VERIFY(!rig.sliders.Dragging());
  rig.controller.SeekToSecond(3);
  QCOMPARE(rig.time.GetPos(), t.TimelineX()[3]);
}

void PlaybackSlidersTest::volumeAndBrightness() {
  Rig rig;
  QSignalSpy wheel(&rig.sliders, &PlaybackSliders::wheelTargetChanged);
  rig.controller.Mute();
  Press(&rig.volume, {30, 7});
  Release(&rig.volume, {30, 7});
  QCOMPARE(rig.controller.Volume(), rig.volume.GetPos());
  QVERIFY(rig.controller.SoundOn());  // moving the volume unmutes
  QCOMPARE(wheel.last().at(0).value<PlaybackSliders::WheelTarget>(),
           PlaybackSliders::WheelTarget::kVolume);
  Press(&rig.brightness, {80, 7});
  Release(&rig.brightness, {80, 7});
  QCOMPARE(rig.controller.Brightness(), rig.brightness.GetPos());
  QCOMPARE(wheel.last().at(0).value<PlaybackSliders::WheelTarget>(),
           PlaybackSliders::WheelTarget::kBrightness);
  // The wheel (through the controller) moves the slider back.
  rig.controller.SetBrightness(10);
  QCOMPARE(rig.brightness.GetPos(), 10);
}

QTEST_MAIN(PlaybackSlidersTest)
#include "PlaybackSlidersTest.moc"
