// The player on recordings kept as one file per camera: each camera's file made by the
// sample-card generator with one video stream, its frames numbered by the index strip, and
// the files handed over as the recording's RecordingFiles. The cameras differ in length and
// frame rate, so each is checked against its own "first frame at or after the moment".

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "EngineMedia.h"
#include "cardgen/CardGen.h"
#include "library/RecordingFiles.h"
#include "playback/MediaTime.h"
#include "playback/Player.h"
#include "playback/RecordingCameras.h"
#include "playback/VideoSurface.h"
#include "playback/window/VideoView.h"

using cardgen::AudioKind;
using State = Player::State;
using MediaTime::Duration;
using namespace std::chrono_literals;

namespace {
constexpr int kSettleMs = 5000;

// One camera's file as written: its frame rate and length.
struct CameraClip {
  QString path;
  int fps = 30;
  int seconds = 3;
  int LastFrame() const { return fps * seconds - 1; }
  // The first frame at or after ms, or the last frame past the end of this camera's file.
  int IndexAt(int64_t ms) const { return IndexAt(MediaTime::OfMs(ms)); }
  int IndexAt(Duration at) const {
    const int64_t index =
        (at.count() * fps + MediaTime::kTicksPerSecond - 1) / MediaTime::kTicksPerSecond;
    return static_cast<int>(std::min<int64_t>(index, LastFrame()));
  }
};

struct Rig {
  Rig() {
    front.resize(160, 96);
    rear.resize(128, 64);
    front.show();
    rear.show();
    player.SetViews(front.Surface(), rear.Surface());
  }
  VideoView front{QStringLiteral("Video window 1")};
  VideoView rear{QStringLiteral("Video window 2")};
  Player player;
};

bool Settle(const Player& player) {
  return QTest::qWaitFor([&player] { return player.IsPictureSettled(); }, kSettleMs);
}

int GrabbedIndex(const Player& player, Camera camera) {
  const QImage image = player.Grab(camera);
  return image.isNull() ? -1 : cardgen::ReadFrameIndex(image);
}

RecordingFiles Files(const QStringList& paths) {
  static const QStringList names{"front", "rear", "left_repeater", "right_repeater"};
  RecordingFiles files;
  for (int i = 0; i < paths.size(); ++i) files.cameras.push_back({paths[i], names[i]});
  return files;
}
}  // namespace

class CameraFilesPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void openCountsTheCamerasThatPlay_data();
  void openCountsTheCamerasThatPlay();
  void exactSeekShowsEachCameraItsMoment_data();
  void exactSeekShowsEachCameraItsMoment();
  void playingKeepsTheCamerasInStepToTheEnd();
  void hiddenPlayerReadsNothing();
  void rearViewSwitchesBetweenTheOtherCameras();

 private:
  CameraClip Make(const QString& name, int fps, int seconds, AudioKind audio, int width,
                  int height);
  QTemporaryDir dir_;
  CameraClip front_;     // 30 fps, 3 s, with sound
  CameraClip rearSame_;  // 30 fps, 2 s: ends first
  CameraClip rearSlow_;  // 15 fps, 2 s
  CameraClip rearLong_;  // 25 fps, 4 s: outlasts the front
  CameraClip side_;      // 20 fps, 3 s
  QString junk_, missing_;
};

CameraClip CameraFilesPlayerTest::Make(const QString& name, int fps, int seconds, AudioKind audio,
                                       int width, int height) {
  cardgen::RecordingOptions options;
  options.video = {{width, height, fps}};
  options.durationSec = seconds;
  options.audio = audio;
  const QString path = dir_.filePath(name);
  QString error;
  if (!cardgen::WriteRecording(path, options, &error)) qFatal("%s", qPrintable(error));
  return {path, fps, seconds};
}

void CameraFilesPlayerTest::initTestCase() {
  QVERIFY(dir_.isValid());
  front_ = Make("front.mp4", 30, 3, AudioKind::kAac, 160, 96);
  rearSame_ = Make("rear_same.mp4", 30, 2, AudioKind::kNone, 128, 64);
  rearSlow_ = Make("rear_slow.mp4", 15, 2, AudioKind::kAac, 128, 64);
  rearLong_ = Make("rear_long.mp4", 25, 4, AudioKind::kNone, 128, 64);
  side_ = Make("side.mp4", 20, 3, AudioKind::kNone, 128, 64);
  junk_ = dir_.filePath("junk.mp4");
  QFile junk(junk_);
  QVERIFY(junk.open(QIODevice::WriteOnly));
  junk.write("ftyp but nothing else\n");
  junk.close();
  missing_ = dir_.filePath("missing.mp4");
}

void CameraFilesPlayerTest::openCountsTheCamerasThatPlay_data() {
  QTest::addColumn<QStringList>("paths");
  QTest::addColumn<bool>("opens");
  QTest::addColumn<int>("cameras");
  QTest::addColumn<int>("durationSec");
  QTest::addColumn<bool>("rearShown");

  QTest::newRow("front and rear") << QStringList{front_.path, rearSame_.path} << true << 2 << 3
                                  << true;
  QTest::newRow("rear outlasts the front")
      << QStringList{front_.path, rearLong_.path} << true << 2 << 4 << true;
  // The rear view then shows what it shows for a one-camera recording: nothing.
  QTest::newRow("junk rear") << QStringList{front_.path, junk_} << true << 1 << 3 << false;
  QTest::newRow("missing rear") << QStringList{front_.path, missing_} << true << 1 << 3 << false;
  QTest::newRow("front only") << QStringList{front_.path} << true << 1 << 3 << false;
  QTest::newRow("three cameras") << QStringList{front_.path, rearSame_.path, side_.path} << true
                                 << 3 << 3 << true;
  QTest::newRow("junk front") << QStringList{junk_, rearSame_.path} << false << 0 << 0 << false;
  QTest::newRow("missing front") << QStringList{missing_, rearSame_.path} << false << 0 << 0
                                 << false;
}

void CameraFilesPlayerTest::openCountsTheCamerasThatPlay() {
  QFETCH(QStringList, paths);
  QFETCH(bool, opens);
  QFETCH(int, cameras);
  QFETCH(int, durationSec);
  QFETCH(bool, rearShown);

  Rig rig;
  rig.player.SetWithSound(true);
  Player& player = rig.player;
  const Result result = player.Open(Files(paths));
  QCOMPARE(static_cast<bool>(result), opens);
  if (!opens) {
    QVERIFY(!player.IsLoaded());
    return;
  }
  QCOMPARE(player.VideoStreamCount(), cameras);
  // The listing counts the same cameras without opening a player.
  QCOMPARE(CountRecordingCameras(Files(paths)), cameras);
  QCOMPARE(player.CameraNames().size(), cameras);
  QCOMPARE(player.CameraNames().front(), QStringLiteral("front"));
  QCOMPARE(player.Path(), front_.path);
  QCOMPARE(player.Files().cameras.size(), static_cast<size_t>(paths.size()));
  // The front file's sound, whatever the other files hold.
  QVERIFY(player.PlaysSound());
  QCOMPARE(player.Duration(), Duration(durationSec * 1s));
  QCOMPARE(player.FrameInterval(), MediaTime::OfMs(1000) / front_.fps);
  QVERIFY(Settle(player));
  QCOMPARE(GrabbedIndex(player, Camera::kFront), 0);
  QCOMPARE(GrabbedIndex(player, Camera::kRear), rearShown ? 0 : -1);
  QCOMPARE(player.DrawsRearCamera(), rearShown);
  QVERIFY(player.Metadata() != nullptr);
}

void CameraFilesPlayerTest::exactSeekShowsEachCameraItsMoment_data() {
  QTest::addColumn<int>("rear");
  QTest::addColumn<int>("ms");
  const char* names[] = {"same rate, shorter", "15 fps", "25 fps, longer"};
  for (int rear = 0; rear < 3; ++rear) {
    // Within both files, between frames, past the rear's end, the front's end, beyond.
    for (int ms : {0, 1000, 1010, 990, 1500, 1966, 2500, 2999, 3000, 3500, 60000}) {
      QTest::newRow(qPrintable(QString("%1 %2 ms").arg(names[rear]).arg(ms))) << rear << ms;
    }
  }
}

void CameraFilesPlayerTest::exactSeekShowsEachCameraItsMoment() {
  QFETCH(int, rear);
  QFETCH(int, ms);
  const CameraClip& rearClip = rear == 0 ? rearSame_ : rear == 1 ? rearSlow_ : rearLong_;
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(Files({front_.path, rearClip.path})));
  QVERIFY(Settle(player));
  // Seek away first, so the target is reached from elsewhere in the files.
  QVERIFY(player.Seek(1800ms));
  QVERIFY(player.Seek(MediaTime::OfMs(ms)));
  QVERIFY(Settle(player));
  const int64_t at = std::min<int64_t>(ms, MediaTime::ToMs(player.Duration()));
  QCOMPARE(player.Position(), MediaTime::OfMs(at));
  QCOMPARE(GrabbedIndex(player, Camera::kFront), front_.IndexAt(at));
  QCOMPARE(GrabbedIndex(player, Camera::kRear), rearClip.IndexAt(at));
  if (rearClip.fps == front_.fps && at < rearClip.seconds * 1000) {
    QCOMPARE(GrabbedIndex(player, Camera::kRear), GrabbedIndex(player, Camera::kFront));
  }
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.rear.Surface()->Image()), rearClip.IndexAt(at));
}

void CameraFilesPlayerTest::playingKeepsTheCamerasInStepToTheEnd() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(Files({front_.path, rearSame_.path})));
  player.SetRate(0.5f);
  QVERIFY(player.Run());
  QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 500ms, kSettleMs);
  player.Pause();
  QVERIFY(Settle(player));
  // Two readers, one clock: the paused cameras show the same moment.
  QTRY_COMPARE(GrabbedIndex(player, Camera::kRear), GrabbedIndex(player, Camera::kFront));

  // The rear file ends a second before the front: its last picture stays while the front
  // plays on to its own end.
  player.SetRate(1.0f);
  player.Seek(1500ms);
  QVERIFY(player.Run());
  QTRY_VERIFY_WITH_TIMEOUT(player.Position() == player.Duration(), 3000 + kSettleMs);
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(player, Camera::kFront), front_.LastFrame(), kSettleMs);
  QCOMPARE(GrabbedIndex(player, Camera::kRear), rearSame_.LastFrame());
  QCOMPARE(player.CurrentState(), State::kRunning);
}

void CameraFilesPlayerTest::hiddenPlayerReadsNothing() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(Files({front_.path, rearSlow_.path})));
  QVERIFY(Settle(player));
  rig.front.hide();
  rig.rear.hide();
  QTest::qWait(50);
  const int64_t shownBefore = player.Statistics().shown;
  QVERIFY(player.Run());
  QTest::qWait(500);
  player.Pause();
  QCOMPARE(player.Statistics().shown, shownBefore);
  const Duration position = player.Position();
  QVERIFY(position > 300ms);
  rig.front.show();
  rig.rear.show();
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(player, Camera::kFront), front_.IndexAt(position),
                            kSettleMs);
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(player, Camera::kRear), rearSlow_.IndexAt(position),
                            kSettleMs);
}

void CameraFilesPlayerTest::rearViewSwitchesBetweenTheOtherCameras() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(Files({front_.path, rearSlow_.path, side_.path})));
  QCOMPARE(player.RearCamera(), 1);
  player.Seek(1500ms);
  QVERIFY(Settle(player));
  QCOMPARE(GrabbedIndex(player, Camera::kRear), rearSlow_.IndexAt(1500));

  // The next camera takes the rear view at the same moment and state; past the last one the
  // first other comes back.
  QVERIFY(player.SetRearCamera(2));
  QCOMPARE(player.RearCamera(), 2);
  QCOMPARE(player.CameraNames().at(player.RearCamera()), QStringLiteral("left_repeater"));
  QCOMPARE(player.CurrentState(), State::kStopped);
  QVERIFY(Settle(player));
  QCOMPARE(player.Position(), 1500ms);
  QCOMPARE(GrabbedIndex(player, Camera::kFront), front_.IndexAt(1500));
  QCOMPARE(GrabbedIndex(player, Camera::kRear), side_.IndexAt(1500));
  QVERIFY(player.SetRearCamera(3));
  QCOMPARE(player.RearCamera(), 1);
  QVERIFY(Settle(player));
  QCOMPARE(GrabbedIndex(player, Camera::kRear), rearSlow_.IndexAt(1500));

  // Two cameras (or one file holding both) have nothing to switch to.
  QVERIFY(player.Open(Files({front_.path, rearSlow_.path})));
  QVERIFY(!player.SetRearCamera(2));
}

QTEST_MAIN(CameraFilesPlayerTest)
#include "CameraFilesPlayerTest.moc"
