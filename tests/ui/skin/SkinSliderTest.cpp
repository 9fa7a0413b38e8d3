#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "support/MouseEvents.h"
#include "ui/skin/SkinSlider.h"

namespace {

using mouse::Drag;
using mouse::Press;
using mouse::Release;

}  // namespace

class SkinSliderTest : public QObject {
  Q_OBJECT

 private slots:
  void sliderNotificationsAndSetPosDuringPress();
};

void SkinSliderTest::sliderNotificationsAndSetPosDuringPress() {
  QWidget parent;
  auto* slider = new SkinSlider(&parent, 1034);
  slider->SetSkin(2004, 720, 14, 8, 14);
  slider->SetRangeMax(720);
  slider->SetSelection(720);
  parent.resize(740, 30);
  parent.show();
  QSignalSpy pressed(slider, &SkinSlider::pressed);
  QSignalSpy dragged(slider, &SkinSlider::dragged);
  QSignalSpy released(slider, &SkinSlider::released);
  // A click 100 pixels into the track moves the thumb there at once.
  Press(slider, {100, 7});
  QCOMPARE(pressed.count(), 1);
  QCOMPARE(pressed.at(0).at(0).toInt(), 1034);
  QCOMPARE(slider->GetPos(), 97);
  slider->SetPos(500);  // the playback poll cannot move the thumb under the finger
  QCOMPARE(slider->GetPos(), 97);
  Release(slider, {100, 7});
  QCOMPARE(released.count(), 1);
  slider->SetPos(500);
  QCOMPARE(slider->GetPos(), 500);
  // Grab the thumb and drag past the right end: pinned to the maximum.
  const int thumb = slider->Model().ThumbX();
  Press(slider, {thumb + 2, 7});
  Drag(slider, {thumb + 60, 7});
  Drag(slider, {2000, 7});
  QCOMPARE(dragged.count(), 2);
  QCOMPARE(slider->GetPos(), 720);
  Release(slider, {2000, 7});
  QCOMPARE(released.count(), 2);
  // A press on the thumb released without moving sends no release notification.
  Press(slider, {slider->Model().ThumbX() + 2, 7});
  Release(slider, {slider->Model().ThumbX() + 2, 7});
  QCOMPARE(released.count(), 2);
  // A disabled slider ignores position changes.
  slider->setEnabled(false);
  slider->SetPos(10);
  QCOMPARE(slider->GetPos(), 720);
  QCOMPARE(slider->Model().Thumb(), SliderModel::kThumbDisabled);
}

QTEST_MAIN(SkinSliderTest)
#include "SkinSliderTest.moc"
