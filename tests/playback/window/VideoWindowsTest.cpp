// The rear video window and the full-screen window, offscreen, driven by a real controller
// playing generated recordings: the rear window's states and placement, when it shows, full
// screen in and out (its player decoding nothing while hidden), the windows' keys.
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ControllerCard.h"
#include "SelectAndWait.h"
#include "cardgen/CardGen.h"
#include "library/RecordFolderScanner.h"
#include "playback/PlaybackController.h"
#include "playback/VideoSurface.h"
#include "playback/VideoWindowTexts.h"
#include "playback/window/FullScreenWindow.h"
#include "playback/window/RearVideoWindow.h"
#include "playback/window/VideoView.h"
#include "ui/skin/SkinButton.h"

using namespace RearWindowLayout;

namespace {
constexpr int kLanguage = 1;  // English texts in the assertions
constexpr int kSettleMs = 5000;

// The main window's part: a 1024 x 600 owner with the front view, the rear window, the
// full-screen window, all on one controller.
struct Rig {
  Rig() {
    owner.setGeometry(100, 50, 1024, 600);
    front = new VideoView(QStringLiteral("Video window 1"), &owner);
    front->setGeometry(10, 42, 800, 450);
    controller.AttachMainWindows(rear.View()->Surface(), front->Surface());
    owner.show();
  }
  QWidget owner;
  VideoView* front = nullptr;
  PlaybackController controller;
  RearVideoWindow rear{&controller, kLanguage, &owner};
  FullScreenWindow full{&controller, kLanguage, &owner};
};

int FrameOf(const std::shared_ptr<VideoSurface>& surface) {
  const QImage image = surface->Image();
  return image.isNull() ? -1 : cardgen::ReadFrameIndex(image);
}

// Runs the event loop until a timer of `ms` started now has fired. Timers fire in the order
// they are due, so every timer started before with a shorter interval has fired by then,
// however late the machine runs them.
void RunTimersDueWithin(int ms) {
  bool fired = false;
  QTimer::singleShot(ms, Qt::PreciseTimer, [&fired] { fired = true; });
  QVERIFY(QTest::qWaitFor([&fired] { return fired; }, ms + 10000));
}
}  // namespace

class VideoWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void rearWindowShowsAfterATwoStreamOpenOnly();
  void rearWindowStates();
  void rearWindowFollowsItsOwnerUnlessUndockedAndEnlarged();
  void fullScreenInAndOut();
  void keysOfTheVideoWindows();
  void cameraButtonOnlyForThreeCamerasSwitchesTheRearPicture();

 private:
  QTemporaryDir dir_;
  QString twoFolder_, oneFolder_;
  RecordingTable two_, one_;
};

void VideoWindowsTest::initTestCase() {
  twoFolder_ = dir_.filePath(QStringLiteral("two/"));
  oneFolder_ = dir_.filePath(QStringLiteral("one/"));
  two_ = controller_card::WriteCard(twoFolder_, 2, 3, 2, 10);
  one_ = controller_card::WriteCard(oneFolder_, 1, 2, 1, 10);
  QCOMPARE(two_.size(), size_t(2));
  QCOMPARE(one_.size(), size_t(1));
}

void VideoWindowsTest::rearWindowShowsAfterATwoStreamOpenOnly() {
  Rig rig;
  QSignalSpy due(&rig.controller, &PlaybackController::rearWindowDue);
  rig.controller.SetRecordings(oneFolder_, one_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  RunTimersDueWithin(2 * PlaybackController::kRearWindowDelayMs);
  QCOMPARE(due.size(), 0);
  QVERIFY(rig.rear.isHidden());

  // Not at once: hidden when the recording is loaded, shown the delay after the open ended
  // (the open's end is told before the delay starts; a loaded machine only makes it later,
  // and a coarse timer fires at most 5 % early).
  rig.controller.SetRecordings(twoFolder_, two_);
  QElapsedTimer sinceOpen;
  bool hiddenWhenLoaded = false;
  connect(&rig.controller, &PlaybackController::openingChanged, &rig.owner, [&](bool opening) {
    if (!opening) sinceOpen.start();
  });
  connect(&rig.controller, &PlaybackController::recordingLoaded, &rig.owner,
          [&] { hiddenWhenLoaded = rig.rear.isHidden(); });
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  QVERIFY(hiddenWhenLoaded);
  QTRY_COMPARE_WITH_TIMEOUT(due.size(), 1, kSettleMs);
  QVERIFY(sinceOpen.elapsed() >= PlaybackController::kRearWindowDelayMs * 95 / 100);
  QVERIFY(rig.rear.isVisible());
  QVERIFY(QTest::qWaitFor([&] { return FrameOf(rig.rear.View()->Surface()) >= 0; }, kSettleMs));
  QCOMPARE(rig.rear.Button(kCaptionId)->text(), QStringLiteral("Camera 2"));

  // The caption button mirrors the rear camera and says so.
  QTest::mouseClick(rig.rear.Button(kCaptionId), Qt::LeftButton);
  QVERIFY(rig.controller.Mirror(Camera::kRear));
  QCOMPARE(rig.rear.Button(kCaptionId)->text(), QString::fromUtf16(u"◑　Camera 2"));
  rig.controller.SetMirror(Camera::kRear, false);

  rig.controller.NextFile();
  rig.controller.NextFile();  // past the end: the list state hides the window
  QCOMPARE(rig.controller.State(), ControlState::Loading);
  QVERIFY(rig.rear.isHidden());
}

void VideoWindowsTest::rearWindowStates() {
  Rig rig;
  rig.controller.SetRecordings(twoFolder_, two_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.rear.ShowWindow();
  const QPoint origin = rig.owner.geometry().topLeft();
  auto click = [&](int id) {
    SkinButton* button = rig.rear.Button(id);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  };
  QCOMPARE(rig.rear.geometry(), QRect(origin + QPoint(586, 306), QSize(224, 186)));
  QCOMPARE(rig.rear.View()->geometry(), QRect(2, 19, 220, 165));

  click(kCollapseId);
  QCOMPARE(rig.rear.geometry(), QRect(origin + QPoint(586, 474), QSize(224, 18)));
  QVERIFY(rig.rear.View()->isHidden());
  QVERIFY(!rig.rear.Button(kZoomId)->isEnabled());
  click(kExpandId);
  QCOMPARE(rig.rear.geometry().size(), QSize(224, 186));
  QVERIFY(rig.rear.View()->isVisible());

  click(kZoomId);
  // Beside the main window is off this small screen: as near to it as the screen allows.
  const QRect screen = rig.owner.screen()->availableGeometry();
  QCOMPARE(rig.rear.geometry().size(), QSize(664, 537));
  QVERIFY(screen.contains(rig.rear.geometry()));
  QCOMPARE(rig.rear.geometry().right(), screen.right());
  QCOMPARE(rig.rear.geometry().top(), origin.y());
  QCOMPARE(rig.rear.View()->geometry(), QRect(2, 40, 660, 495));
  const QPoint docked = rig.rear.pos();
  click(kUndockId);
  QCOMPARE(rig.rear.pos(), docked);  // undocking leaves it where it is
  QVERIFY(!rig.rear.WindowState().docked);
  QVERIFY(rig.rear.Button(kDockId)->isVisible());
  QVERIFY(rig.rear.Button(kUndockId)->isHidden());
  // Leaving the enlarged state docks the window again.
  click(kZoomId);
  QVERIFY(rig.rear.WindowState().docked);
  QVERIFY(!rig.rear.WindowState().enlarged);
  QCOMPARE(rig.rear.geometry(), QRect(origin + QPoint(586, 306), QSize(224, 186)));
}

void VideoWindowsTest::rearWindowFollowsItsOwnerUnlessUndockedAndEnlarged() {
  Rig rig;
  rig.controller.SetRecordings(twoFolder_, two_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.rear.ShowWindow();
  rig.owner.move(rig.owner.pos() + QPoint(30, 20));
  QVERIFY(QTest::qWaitFor(
      [&] { return rig.rear.pos() == rig.owner.geometry().topLeft() + QPoint(586, 306); }, 1000));

  rig.rear.Command(kZoomId);
  rig.rear.Command(kUndockId);
  const QPoint kept = rig.rear.pos();
  rig.owner.move(rig.owner.pos() + QPoint(40, 0));
  QTest::qWait(50);
  QCOMPARE(rig.rear.pos(), kept);
  rig.rear.Command(kDockId);
  const QRect screen = rig.owner.screen()->availableGeometry();
  QVERIFY(screen.contains(rig.rear.geometry()));
  QCOMPARE(rig.rear.geometry().top(), rig.owner.geometry().top());

  // Where beside the main window is on the screen, it goes exactly there.
  rig.owner.move(screen.topLeft() + QPoint(-1025 + 10, 5));
  QVERIFY(QTest::qWaitFor(
      [&] { return rig.rear.pos() == rig.owner.geometry().topLeft() + QPoint(1025, 0); }, 1000));

  // Undocked and dragged off the screen, a change of screens brings it back.
  rig.rear.Command(kUndockId);
  rig.rear.move(screen.right() + 100, screen.top());
  QVERIFY(!screen.contains(rig.rear.geometry()));
  emit rig.owner.screen()->availableGeometryChanged(screen);
  QVERIFY(QTest::qWaitFor([&] { return screen.contains(rig.rear.geometry()); }, 1000));
}

void VideoWindowsTest::fullScreenInAndOut() {
  Rig rig;
  rig.controller.SetRecordings(twoFolder_, two_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  QTest::qWait(400);
  QVERIFY(rig.rear.isVisible());
  const Player& fullPlayer = rig.controller.FullScreenPlayer();
  QVERIFY(fullPlayer.IsLoaded());
  // Hidden: the full-screen player shows (and so decodes) nothing.
  QCOMPARE(fullPlayer.Statistics().shown, int64_t(0));
  QVERIFY(rig.full.FrontView()->Surface()->Image().isNull());

  rig.controller.Pause();
  rig.controller.ToggleFullScreen();
  QVERIFY(rig.full.isVisible());
  QVERIFY(rig.rear.isHidden());
  QCOMPARE(rig.controller.State(), ControlState::Playing);  // entering while paused plays
  QCOMPARE(rig.full.Caption(), QStringLiteral("Camera 1"));
  QVERIFY(rig.full.Hint().startsWith(QStringLiteral("[ ESC ] Exit")));
  QVERIFY(rig.full.FrontView()->isVisible());
  QVERIFY(rig.full.RearView()->isHidden());
  QVERIFY(
      QTest::qWaitFor([&] { return FrameOf(rig.full.FrontView()->Surface()) >= 0; }, kSettleMs));
  // Mirroring does nothing while full screen is shown.
  rig.controller.ToggleMirror(Camera::kFront);
  QVERIFY(!rig.controller.Mirror(Camera::kFront));

  // Enter switches cameras while running, not while paused.
  QTest::keyClick(&rig.full, Qt::Key_Return);
  QCOMPARE(rig.full.Caption(), QStringLiteral("Camera 2"));
  QVERIFY(rig.full.RearView()->isVisible());
  rig.controller.Pause();
  QTest::keyClick(&rig.full, Qt::Key_Return);
  QCOMPARE(rig.full.Caption(), QStringLiteral("Camera 2"));
  QTest::keyClick(&rig.full, Qt::Key_Space);
  QCOMPARE(rig.controller.State(), ControlState::Playing);

  QTest::keyClick(&rig.full, Qt::Key_Escape);
  QVERIFY(!rig.controller.IsFullScreen());
  QVERIFY(rig.full.isHidden());
  QVERIFY(rig.rear.isVisible());

  // The mouse's ways out: a double-click on the picture, the button in the bar.
  for (const bool byButton : {false, true}) {
    rig.controller.ToggleFullScreen();
    QVERIFY(rig.full.isVisible());
    if (byButton) {
      QVERIFY(rig.full.LeaveButton()->isVisible());
      QVERIFY(rig.full.rect().contains(rig.full.LeaveButton()->geometry()));
      rig.full.LeaveButton()->click();
    } else {
      QTest::mouseDClick(rig.full.FrontView(), Qt::LeftButton);
    }
    QVERIFY(!rig.controller.IsFullScreen());
    QVERIFY(rig.full.isHidden());
  }
  // Hidden again: no more pictures for the full-screen player.
  QTest::qWait(200);
  const int64_t shown = fullPlayer.Statistics().shown;
  QTest::qWait(500);
  QCOMPARE(fullPlayer.Statistics().shown, shown);
}

void VideoWindowsTest::keysOfTheVideoWindows() {
  Rig rig;
  rig.controller.SetRecordings(twoFolder_, two_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.rear.ShowWindow();
  QTest::keyClick(&rig.rear, Qt::Key_Space);
  QCOMPARE(rig.controller.State(), ControlState::Paused);
  rig.controller.SeekToSecond(1);
  QTest::keyClick(&rig.rear, Qt::Key_Period);
  QVERIFY(QTest::qWaitFor([&] { return FrameOf(rig.front->Surface()) == 11; }, kSettleMs));
  QTest::keyClick(&rig.rear, Qt::Key_Comma);
  QTest::keyClick(&rig.rear, Qt::Key_Comma);
  QVERIFY(QTest::qWaitFor([&] { return FrameOf(rig.front->Surface()) == 9; }, kSettleMs));
  QTest::keyClick(&rig.rear, Qt::Key_1);
  QVERIFY(rig.controller.Mirror(Camera::kFront));
  QTest::keyClick(&rig.rear, Qt::Key_2);
  QVERIFY(rig.controller.Mirror(Camera::kRear));
  QTest::keyClick(&rig.rear, Qt::Key_Escape);  // not in full screen: nothing
  QVERIFY(!rig.controller.IsFullScreen());
  QTest::keyClick(&rig.rear, Qt::Key_Return);
  QVERIFY(rig.controller.IsFullScreen());
}

void VideoWindowsTest::cameraButtonOnlyForThreeCamerasSwitchesTheRearPicture() {
  Rig rig;
  rig.controller.SetRecordings(twoFolder_, two_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.rear.ShowWindow();
  SkinButton* button = rig.rear.Button(kNextCameraId);
  QVERIFY(button->isHidden());  // two cameras: nothing to switch to

  // A TeslaCam moment: four cameras tinted apart, the rear window showing the back camera.
  QTemporaryDir tesla;
  cardgen::CardOptions card;
  card.count = 1;
  card.recording.durationSec = 4;
  card.recording.video = {{96, 64, 10}, {96, 64, 10}};
  card.recording.audio = cardgen::AudioKind::kNone;
  QVERIFY(
      !cardgen::WriteLayoutCard(tesla.path(), cardgen::CardLayoutKind::kTeslaCam, card).isEmpty());
  RecordFolderScanner scanner;
  const QString folder = tesla.path() + u'/';
  rig.controller.SetRecordings(folder, scanner.ScanRecordFolder(folder));
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.rear.ShowWindow();
  const auto rearTint = [&] {
    return cardgen::ReadCameraTint(rig.rear.View()->Surface()->Image());
  };
  QVERIFY(QTest::qWaitFor([&] { return rearTint() == 1; }, kSettleMs));
  QVERIFY(button->isVisible());
  QCOMPARE(button->toolTip(), QStringLiteral("Show camera: Left repeater"));
  QVERIFY(!button->geometry().intersects(rig.rear.Button(kCaptionId)->geometry()));
  QVERIFY(!button->geometry().intersects(rig.rear.Button(kZoomId)->geometry()));

  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(button->toolTip(), QStringLiteral("Show camera: Right repeater"));
  QVERIFY(QTest::qWaitFor([&] { return rearTint() == 2; }, kSettleMs));
  QCOMPARE(rig.controller.MainPlayer().RearCamera(), 2);
  QCOMPARE(rig.controller.State(), ControlState::Playing);

  // Collapsed there is no picture to switch; open again, the button is back.
  QTest::mouseClick(rig.rear.Button(kCollapseId), Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(button->isHidden());
  QTest::mouseClick(rig.rear.Button(kExpandId), Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(button->isVisible());
}

QTEST_MAIN(VideoWindowsTest)
#include "VideoWindowsTest.moc"
