// The rear view's camera switch (key C) of a recording kept as a file per camera, on a
// generated TeslaCam card whose cameras are tinted apart: the files are opened again on a
// worker while the camera shown so far plays on, a switch asked for again replaces the one on
// its way, and the position and play/pause state carry over. Also: a card of every layout
// plays its cameras in step after seeks.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "SelectAndWait.h"
#include "cardgen/CardGen.h"
#include "library/RecordFolderScanner.h"
#include "playback/MediaTime.h"
#include "playback/PlaybackController.h"
#include "playback/VideoSurface.h"

using namespace std::chrono_literals;

namespace {
constexpr int kSettleMs = 5000;
constexpr int kFps = 10;

struct Rig {
  Rig() {
    for (const auto& surface : {front, rear}) {
      surface->SetTargetSize(QSize(96, 64));
      surface->SetVisible(true);
    }
    controller.AttachMainWindows(rear, front);
    controller.AttachFullScreenWindows(fullRear, fullFront);
  }
  int RearTint() { return cardgen::ReadCameraTint(controller.MainPlayer().Grab(Camera::kRear)); }
  int RearIndex() {
    const QImage image = controller.MainPlayer().Grab(Camera::kRear);
    return image.isNull() ? -1 : cardgen::ReadFrameIndex(image);
  }
  bool Settled() {
    const Player& player = controller.MainPlayer();
    return QTest::qWaitFor([&player] { return player.IsPictureSettled(); }, kSettleMs);
  }
  bool SwitchLanded() {
    return QTest::qWaitFor([this] { return !controller.IsSwitchingCamera(); }, kSettleMs);
  }
  std::shared_ptr<VideoSurface> front = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> rear = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> fullFront = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> fullRear = std::make_shared<VideoSurface>();
  PlaybackController controller;
};

RecordingTable WriteLayoutCard(const QString& dir, cardgen::CardLayoutKind layout) {
  cardgen::CardOptions card;
  card.count = 2;
  card.eventEvery = 0;
  card.recording.durationSec = 6;
  card.recording.video = {{96, 64, kFps}, {96, 64, kFps}};
  card.recording.audio = cardgen::AudioKind::kNone;
  if (cardgen::WriteLayoutCard(dir, layout, card).isEmpty()) return {};
  RecordFolderScanner scanner;
  return scanner.ScanRecordFolder(dir);
}
}  // namespace

class CameraSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void switchOpensOnAWorkerAndCarriesPositionAndState();
  void theCameraChosenGoesOnIntoTheNextFile();
  void twoCamerasHaveNothingToSwitchTo();
  void everyLayoutPlaysItsCamerasInStepAfterSeeks();
};

void CameraSwitchTest::switchOpensOnAWorkerAndCarriesPositionAndState() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = WriteLayoutCard(folder, cardgen::CardLayoutKind::kTeslaCam);
  QCOMPARE(table.size(), size_t(2));
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder, table);
  QVERIFY(controller_card::SelectAndWait(c, 0));
  QCOMPARE(c.MainPlayer().RearCamera(), 1);
  QTRY_COMPARE_WITH_TIMEOUT(rig.RearTint(), 1, kSettleMs);
  QCOMPARE(c.NextCameraName(), QStringLiteral("left_repeater"));
  QList<int> landed;  // the rear view's camera each time the switch's news came
  connect(&c, &PlaybackController::rearCameraChanged, this,
          [&] { landed.append(c.MainPlayer().RearCamera()); });

  // Playing: the key returns at once; the camera shown so far plays on until the new one's
  // files are open, then the new camera takes the rear view where playback has got to.
  const MediaTime::Duration pressedAt = c.MainPlayer().Position();
  c.RunKeyCommand(KeyCommand::kNextCamera);
  QVERIFY(c.IsSwitchingCamera());
  QCOMPARE(c.MainPlayer().RearCamera(), 1);
  QCOMPARE(c.MainState(), Player::State::kRunning);
  QCOMPARE(c.NextCameraName(), QStringLiteral("right_repeater"));  // the one after it
  QVERIFY(rig.SwitchLanded());
  QCOMPARE(c.MainPlayer().RearCamera(), 2);
  QCOMPARE(c.FullScreenPlayer().RearCamera(), 2);
  QCOMPARE(c.MainState(), Player::State::kRunning);
  QCOMPARE(c.State(), ControlState::Playing);
  QVERIFY(c.MainPlayer().Position() >= pressedAt);
  QTRY_COMPARE_WITH_TIMEOUT(rig.RearTint(), 2, kSettleMs);
  QCOMPARE(landed, (QList<int>{1, 2}));

  // Paused: pressed twice, the second switch replaces the first before it lands; the third
  // camera is never shown, and the picture is the paused moment's.
  c.SeekToSecond(2);
  QVERIFY(rig.Settled());
  QCOMPARE(rig.RearIndex(), 2 * kFps);
  landed.clear();
  c.RunKeyCommand(KeyCommand::kNextCamera);
  c.RunKeyCommand(KeyCommand::kNextCamera);
  QCOMPARE(c.NextCameraName(), QStringLiteral("left_repeater"));  // after the rear, which comes
  QVERIFY(rig.SwitchLanded());
  QCOMPARE(landed, (QList<int>{2, 2, 1}));
  QCOMPARE(c.MainState(), Player::State::kPaused);
  QCOMPARE(c.MainPlayer().Position(), MediaTime::OfSeconds(2));
  QVERIFY(rig.Settled());
  QCOMPARE(rig.RearTint(), 1);
  QCOMPARE(rig.RearIndex(), 2 * kFps);

  // Round to the camera on screen before anything landed: nothing is left on its way.
  landed.clear();
  for (int i = 0; i < 3; ++i) c.RunKeyCommand(KeyCommand::kNextCamera);
  QVERIFY(!c.IsSwitchingCamera());
  QCOMPARE(landed, (QList<int>{1, 1, 1}));
  QCOMPARE(c.MainPlayer().RearCamera(), 1);

  // A switch on its way is dropped with its recording: the next one opens with its rear camera.
  c.RunKeyCommand(KeyCommand::kNextCamera);
  QVERIFY(c.IsSwitchingCamera());
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  c.NextFile();  // the next file of the drive may be open already: then it plays at once
  QVERIFY(!c.IsSwitchingCamera());
  QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, kSettleMs);
  QCOMPARE(c.MainPlayer().RearCamera(), 1);
  QCOMPARE(c.NextCameraName(), QStringLiteral("left_repeater"));
}

void CameraSwitchTest::theCameraChosenGoesOnIntoTheNextFile() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = WriteLayoutCard(folder, cardgen::CardLayoutKind::kTeslaCam);
  QCOMPARE(table.size(), size_t(2));
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder, table);
  QVERIFY(controller_card::SelectAndWait(c, 0));
  // The next file continues the drive: it is opened ahead with the back camera first.
  QTRY_VERIFY_WITH_TIMEOUT(c.RecordOpenedAhead() >= 0, kSettleMs);
  const int ahead = c.RecordOpenedAhead();
  c.RunKeyCommand(KeyCommand::kNextCamera);
  QVERIFY(rig.SwitchLanded());
  QCOMPARE(c.MainPlayer().RearCamera(), 2);
  // Opened again for the left repeater, it goes on with it at once.
  QTRY_COMPARE_WITH_TIMEOUT(c.RecordOpenedAhead(), ahead, kSettleMs);
  c.NextFile();
  QCOMPARE(c.RecordIndex(), ahead);
  QCOMPARE(c.MainPlayer().RearCamera(), 2);
  QCOMPARE(c.FullScreenPlayer().RearCamera(), 2);
  QTRY_COMPARE_WITH_TIMEOUT(rig.RearTint(), 2, kSettleMs);
  QCOMPARE(c.NextCameraName(), QStringLiteral("right_repeater"));

  // A recording opened anew (not ahead) takes it too.
  c.PreviousFile();
  QVERIFY(QTest::qWaitFor([&] { return c.HasRecording() && !c.IsOpening(); }, kSettleMs));
  QCOMPARE(c.MainPlayer().RearCamera(), 2);
}

void CameraSwitchTest::twoCamerasHaveNothingToSwitchTo() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = WriteLayoutCard(folder, cardgen::CardLayoutKind::kDatedRecord);
  QCOMPARE(table.size(), size_t(2));
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder, table);
  QVERIFY(controller_card::SelectAndWait(c, 0));
  QCOMPARE(c.VideoStreamCount(), 2);
  QCOMPARE(c.NextCameraName(), QString());
  QSignalSpy changed(&c, &PlaybackController::rearCameraChanged);
  c.RunKeyCommand(KeyCommand::kNextCamera);
  QVERIFY(!c.IsSwitchingCamera());
  QCOMPARE(changed.size(), 0);
  QCOMPARE(c.MainPlayer().RearCamera(), 1);
}

void CameraSwitchTest::everyLayoutPlaysItsCamerasInStepAfterSeeks() {
  // A card of each layout (6 s recordings), its first row paused at moments out of order on
  // its time line: every camera shows the picture of that moment. An action camera's and a
  // plain folder's files hold one camera; the action camera's recording is two chapter files,
  // each numbering its pictures from 0, and seconds 6 on lie in the second.
  const struct {
    cardgen::CardLayoutKind layout;
    bool rear;
  } layouts[] = {{cardgen::CardLayoutKind::kDatedRecord, true},
                 {cardgen::CardLayoutKind::kOemMovie, true},
                 {cardgen::CardLayoutKind::kTeslaCam, true},
                 {cardgen::CardLayoutKind::kActionCam, false},
                 {cardgen::CardLayoutKind::kPlainFolder, false}};
  for (const auto& l : layouts) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const RecordingTable table = WriteLayoutCard(folder, l.layout);
    QVERIFY(!table.empty());
    Rig rig;
    PlaybackController& c = rig.controller;
    c.SetRecordings(folder, table);
    QVERIFY(controller_card::SelectAndWait(c, 0));
    c.Pause();
    const bool chapters = l.layout == cardgen::CardLayoutKind::kActionCam;
    const std::vector<int> seconds =
        chapters ? std::vector<int>{4, 8, 1, 11, 6, 0} : std::vector<int>{4, 1, 5, 0, 3};
    for (const int second : seconds) {
      c.SeekDrive(second);
      QVERIFY(QTest::qWaitFor([&c] { return !c.IsOpening(); }, kSettleMs));
      QVERIFY(rig.Settled());
      QCOMPARE(c.State(), ControlState::Paused);
      const QImage front = c.MainPlayer().Grab(Camera::kFront);
      QVERIFY(!front.isNull());
      QCOMPARE(cardgen::ReadFrameIndex(front), second % 6 * kFps);
      if (l.rear) QCOMPARE(rig.RearIndex(), second * kFps);
    }
  }
}

QTEST_MAIN(CameraSwitchTest)
#include "CameraSwitchTest.moc"
