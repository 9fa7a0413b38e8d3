// The player and its engine against real recordings from the sample-card generator, with real
// video views on Qt's offscreen platform. Pictures are identified by the frame index strip
// the generator draws into every frame.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cmath>

#include "EngineMedia.h"
#include "cardgen/CardGen.h"
#include "playback/MediaTime.h"
#include "playback/Player.h"
#include "playback/VideoSurface.h"
#include "playback/window/VideoView.h"

using cardgen::AudioKind;
using State = Player::State;
using MediaTime::Duration;
using namespace std::chrono_literals;

namespace {
constexpr int kSettleMs = 5000;
constexpr int kLastFrame = engine_media::kFps * engine_media::kSeconds - 1;

// A player with its two views, as a window that shows video sets them up.
struct Rig {
  explicit Rig(bool shown = true) {
    front.resize(160, 96);
    rear.resize(128, 64);
    if (shown) {
      front.show();
      rear.show();
    }
    player.SetViews(front.Surface(), rear.Surface());
  }
  VideoView front{QStringLiteral("Video window 1")};
  VideoView rear{QStringLiteral("Video window 2")};
  Player player;
};

bool Settle(const Player& player) {
  return QTest::qWaitFor([&player] { return player.IsPictureSettled(); }, kSettleMs);
}

// Frame index of the grabbed picture of a camera, -1 when none.
int GrabbedIndex(const Player& player, Camera camera, bool mirrored = false) {
  const QImage image = player.Grab(camera);
  return image.isNull() ? -1 : cardgen::ReadFrameIndex(image, mirrored);
}

// The first frame at or after a position, or the last frame beyond the end.
int ExpectedIndexAt(Duration position) {
  const int64_t index = (position.count() * engine_media::kFps + MediaTime::kTicksPerSecond - 1) /
                        MediaTime::kTicksPerSecond;
  return static_cast<int>(std::min<int64_t>(index, kLastFrame));
}
int ExpectedIndex(int64_t ms) { return ExpectedIndexAt(MediaTime::OfMs(ms)); }

double MeanLuma(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
  }
  return sum / (image.width() * image.height());
}
}  // namespace

class PlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void openFollowsStreamsAndSound_data();
  void openFollowsStreamsAndSound();
  void badFilesDoNotOpen_data();
  void badFilesDoNotOpen();
  void stateTable();
  void rateIsClampedWhenRunning_data();
  void rateIsClampedWhenRunning();
  void exactSeekShowsFirstFrameAtOrAfter_data();
  void exactSeekShowsFirstFrameAtOrAfter();
  void exactSeekWhileRunningKeepsRunning();
  void settledCallbackFollowsEachSeek();
  void runAtTheEndStartsAgain();
  void prerolledFileShowsItsFirstPicture_data();
  void prerolledFileShowsItsFirstPicture();
  void endIsToldOnceUntilTheNextSeek();
  void playingReachesTheLastPictureOfEachStream_data();
  void playingReachesTheLastPictureOfEachStream();
  void mirrorAndBrightnessReachThePicture();
  void viewKeepsThePictureShapeWithBars();
  void hiddenPlayerKeepsItsClock();
  void fileVanishingWhilePlayingIsHarmless();

 private:
  QString Make(const QString& name, const cardgen::RecordingOptions& options);
  QTemporaryDir dir_;
  QString oneNone_, oneAac_, twoAac_, twoPcm_, twoNone_, twoBFrames_, three_;
};

QString PlayerTest::Make(const QString& name, const cardgen::RecordingOptions& options) {
  const QString path = dir_.filePath(name);
  QString error;
  if (!cardgen::WriteRecording(path, options, &error)) qFatal("%s", qPrintable(error));
  return path;
}

void PlayerTest::initTestCase() {
  QVERIFY(dir_.isValid());
  oneNone_ = Make("one_none.mp4", engine_media::Options(1, AudioKind::kNone));
  oneAac_ = Make("one_aac.mp4", engine_media::Options(1, AudioKind::kAac));
  twoAac_ = Make("two_aac.mp4", engine_media::Options(2, AudioKind::kAac));
  twoPcm_ = Make("two_pcm.mp4", engine_media::Options(2, AudioKind::kPcm));
  twoNone_ = Make("two_none.mp4", engine_media::Options(2, AudioKind::kNone));
  twoBFrames_ = Make("two_bframes.mp4", engine_media::Options(2, AudioKind::kAac, true));
  three_ = dir_.filePath("three.mp4");
  const QString error = engine_media::AddVideoStreamCopy(twoAac_, three_);
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void PlayerTest::openFollowsStreamsAndSound_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("withSound");
  QTest::addColumn<int>("streams");
  QTest::addColumn<bool>("sounds");
  QTest::addColumn<bool>("rearShown");

  QTest::newRow("one stream, no sound") << oneNone_ << true << 1 << false << false;
  QTest::newRow("one stream, AAC") << oneAac_ << true << 1 << true << false;
  QTest::newRow("two streams, AAC") << twoAac_ << true << 2 << true << true;
  QTest::newRow("two streams, PCM") << twoPcm_ << true << 2 << true << true;
  QTest::newRow("two streams, no sound") << twoNone_ << true << 2 << false << true;
  QTest::newRow("a player without sound") << twoAac_ << false << 2 << false << true;
  QTest::newRow("three streams: nothing shown") << three_ << true << 3 << false << false;
}

void PlayerTest::openFollowsStreamsAndSound() {
  QFETCH(QString, file);
  QFETCH(bool, withSound);
  QFETCH(int, streams);
  QFETCH(bool, sounds);
  QFETCH(bool, rearShown);

  Rig rig;
  rig.player.SetWithSound(withSound);
  QVERIFY(rig.player.Open(file));
  Player& player = rig.player;
  QCOMPARE(player.VideoStreamCount(), streams);
  QCOMPARE(player.PlaysSound(), sounds);
  QCOMPARE(player.CurrentState(), State::kStopped);
  QCOMPARE(player.Path(), file);
  QCOMPARE(player.Duration(), Duration(engine_media::kSeconds * 1s));
  QVERIFY(Settle(player));
  QCOMPARE(GrabbedIndex(player, Camera::kFront), streams <= 2 ? 0 : -1);
  QCOMPARE(GrabbedIndex(player, Camera::kRear), rearShown ? 0 : -1);
  // The metadata reader comes with every playable recording of the generator.
  QVERIFY(player.Metadata() != nullptr);

  // Opening the same file again replaces everything: stopped at the start.
  QVERIFY(player.Run());
  QVERIFY(player.Open(file));
  QCOMPARE(player.CurrentState(), State::kStopped);
  QCOMPARE(player.Position(), Duration(0));
}

void PlayerTest::badFilesDoNotOpen_data() {
  QTest::addColumn<QString>("file");
  const QString empty = dir_.filePath("empty.mp4");
  QFile(empty).open(QIODevice::WriteOnly);
  // Power lost while recording: the index at the end of the file was never written.
  const QString cut = dir_.filePath("cut.mp4");
  {
    QFile source(twoAac_);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QFile target(cut);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write(source.read(source.size() / 2));
  }
  const QString text = dir_.filePath("text.mp4");
  {
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a recording\n");
  }
  QTest::newRow("zero-length") << empty;
  QTest::newRow("truncated") << cut;
  QTest::newRow("not media") << text;
  QTest::newRow("vanished") << dir_.filePath("gone.mp4");
  QTest::newRow("empty path") << QString();
}

void PlayerTest::badFilesDoNotOpen() {
  QFETCH(QString, file);
  Player unattached;
  QVERIFY(!unattached.Open(twoAac_));  // no front view
  Rig rig;
  QVERIFY(rig.player.Open(twoAac_));
  const Result result = rig.player.Open(file);
  QVERIFY(!result);
  QVERIFY(!result.error().isEmpty());
  // No path asks for nothing: the file open before stays. A file that fails closes it.
  QCOMPARE(rig.player.IsLoaded(), file.isEmpty());
  if (file.isEmpty()) return;
  QCOMPARE(rig.player.CurrentState(), State::kNothingLoaded);
  QCOMPARE(rig.player.VideoStreamCount(), 0);
  QVERIFY(rig.player.Grab(Camera::kFront).isNull());
}

void PlayerTest::stateTable() {
  Rig rig;
  Player& player = rig.player;
  QCOMPARE(player.CurrentState(), State::kNothingLoaded);
  QVERIFY(!player.Run());
  QVERIFY(!player.Pause());
  QVERIFY(!player.Stop());
  QVERIFY(!player.Seek(1s));
  QCOMPARE(player.CurrentState(), State::kNothingLoaded);

  QVERIFY(player.Open(twoAac_));
  struct Step {
    bool (Player::*command)();
    bool done;
    State state;
  };
  const Step steps[] = {
      {&Player::Stop, false, State::kStopped},  // stopped after the open
      {&Player::Run, true, State::kRunning},   {&Player::Run, false, State::kRunning},
      {&Player::Pause, true, State::kPaused},  {&Player::Pause, true, State::kPaused},
      {&Player::Run, true, State::kRunning},   {&Player::Stop, true, State::kStopped},
      {&Player::Stop, false, State::kStopped}, {&Player::Pause, true, State::kPaused},
      {&Player::Stop, true, State::kStopped},
  };
  int n = 0;
  for (const Step& step : steps) {
    QVERIFY2((player.*step.command)() == step.done, qPrintable(QString("step %1").arg(n)));
    QVERIFY2(player.CurrentState() == step.state, qPrintable(QString("step %1").arg(n)));
    ++n;
  }
  player.Close();
  QCOMPARE(player.CurrentState(), State::kNothingLoaded);
  QVERIFY(!player.Run());
}

void PlayerTest::rateIsClampedWhenRunning_data() {
  QTest::addColumn<float>("rate");
  QTest::addColumn<float>("played");
  QTest::newRow("4x") << 4.0f << 2.0f;
  QTest::newRow("2x") << 2.0f << 2.0f;
  QTest::newRow("1.5x") << 1.5f << 1.5f;
  QTest::newRow("1x") << 1.0f << 1.0f;
  QTest::newRow("1/4x") << 0.25f << 0.5f;
  QTest::newRow("1/8x") << 0.125f << 0.5f;
}

void PlayerTest::rateIsClampedWhenRunning() {
  QFETCH(float, rate);
  QFETCH(float, played);
  Rig rig(false);  // hidden views: the clock alone
  Player& player = rig.player;
  QVERIFY(player.Open(twoAac_));
  // A paused player keeps its rate unclamped and stays paused.
  player.Pause();
  player.SetRate(rate);
  QCOMPARE(player.CurrentState(), State::kPaused);
  QCOMPARE(player.Rate(), rate);
  QVERIFY(player.Run());
  QCOMPARE(player.Rate(), played);
  // The clock moves at the played rate. Each reading of the position is bracketed by two
  // readings of the steady clock, so a thread put aside between them (a loaded machine)
  // only widens the bounds: the speed lies between the advance over the longest and over
  // the shortest span the readings allow. A measurement that ran into the end of the file
  // (a long stall) is made again from the start.
  using Steady = std::chrono::steady_clock;
  const auto seconds = [](Steady::duration span) {
    return std::chrono::duration<double>(span).count();
  };
  bool measured = false;
  for (int attempt = 0; attempt < 5 && !measured; ++attempt) {
    if (attempt > 0) QVERIFY(player.Seek(0s));
    QVERIFY(Settle(player));
    const Steady::time_point before0 = Steady::now();
    const Duration start = player.Position();
    const Steady::time_point after0 = Steady::now();
    QTest::qWait(300);
    const Steady::time_point before1 = Steady::now();
    const Duration end = player.Position();
    const Steady::time_point after1 = Steady::now();
    if (end >= player.Duration()) continue;
    const double advance = MediaTime::ToSecondsReal(end - start);
    const double slowest = advance / seconds(after1 - before0);
    const double fastest = advance / seconds(before1 - after0);
    // 1 % for the clock's own rounding and the steady clock's resolution.
    QVERIFY2(slowest <= played * 1.01 && fastest >= played * 0.99,
             qPrintable(QStringLiteral("between %1 and %2").arg(slowest).arg(fastest)));
    measured = true;
  }
  QVERIFY(measured);
  // A running player given a new rate keeps running at it.
  player.SetRate(1.0f);
  QCOMPARE(player.CurrentState(), State::kRunning);
  QCOMPARE(player.Rate(), 1.0f);
}

void PlayerTest::exactSeekShowsFirstFrameAtOrAfter_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("ms");
  for (const auto& [name, file] :
       {std::pair{"P-frames", twoAac_}, std::pair{"B-frames", twoBFrames_}}) {
    for (int ms : {0, 1000, 2000, 1500, 1010, 990, 2966, 2999, 3000, 60000}) {
      QTest::newRow(qPrintable(QString("%1 %2 ms").arg(name).arg(ms))) << file << ms;
    }
  }
}

void PlayerTest::exactSeekShowsFirstFrameAtOrAfter() {
  QFETCH(QString, file);
  QFETCH(int, ms);
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(file));
  QVERIFY(Settle(player));
  // Seek away first, so the target is reached from elsewhere in the file.
  QVERIFY(player.Seek(2500ms));
  QVERIFY(player.Seek(MediaTime::OfMs(ms)));
  QCOMPARE(player.CurrentState(), State::kStopped);
  QVERIFY(Settle(player));
  QCOMPARE(player.Position(), MediaTime::OfMs(std::min(ms, engine_media::kSeconds * 1000)));
  QCOMPARE(GrabbedIndex(player, Camera::kFront), ExpectedIndex(ms));
  QCOMPARE(GrabbedIndex(player, Camera::kRear), ExpectedIndex(ms));
  // What the views paint is the same picture.
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.front.Surface()->Image()), ExpectedIndex(ms));
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.rear.Surface()->Image()), ExpectedIndex(ms));
}

void PlayerTest::settledCallbackFollowsEachSeek() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(twoAac_));
  QVERIFY(Settle(player));
  std::atomic<int> calls{0};
  player.SetPictureSettledCallback([&calls] { ++calls; });
  for (int ms : {1000, 2500}) {
    const int before = calls;
    QVERIFY(player.Seek(MediaTime::OfMs(ms)));
    QVERIFY(QTest::qWaitFor([&] { return calls > before; }, kSettleMs));
    QVERIFY(player.IsPictureSettled());
    QCOMPARE(GrabbedIndex(player, Camera::kFront), ExpectedIndex(ms));
    QCOMPARE(GrabbedIndex(player, Camera::kRear), ExpectedIndex(ms));
  }
  player.SetPictureSettledCallback(nullptr);
  const int calledBefore = calls;
  QVERIFY(player.Seek(500ms));
  QVERIFY(Settle(player));
  QCOMPARE(calls.load(), calledBefore);
}

void PlayerTest::exactSeekWhileRunningKeepsRunning() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(twoBFrames_));
  player.SetRate(0.5f);
  QVERIFY(player.Run());
  QTest::qWait(200);
  QVERIFY(player.Seek(2000ms));
  QCOMPARE(player.CurrentState(), State::kRunning);
  QVERIFY(Settle(player));
  // The sought frame comes first; at half speed at most a frame or two follow by now.
  const int front = GrabbedIndex(player, Camera::kFront);
  QVERIFY2(front >= ExpectedIndex(2000) && front <= ExpectedIndex(2000) + 2,
           qPrintable(QString::number(front)));
  // Both streams stay on the one clock.
  player.Pause();
  QVERIFY(Settle(player));
  QTest::qWait(100);
  QCOMPARE(GrabbedIndex(player, Camera::kRear), GrabbedIndex(player, Camera::kFront));
}

void PlayerTest::runAtTheEndStartsAgain() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(oneAac_));
  const Duration duration = player.Duration();
  player.Seek(duration);
  QVERIFY(Settle(player));
  QCOMPARE(GrabbedIndex(player, Camera::kFront), kLastFrame);
  QVERIFY(player.Run());
  QVERIFY(Settle(player));
  QVERIFY2(player.Position() < duration / 2,
           qPrintable(QString::number(player.Position().count())));

  // Played to the end, the position rests on the duration.
  player.Seek(duration - 100ms);
  QTRY_VERIFY_WITH_TIMEOUT(player.Position() == duration, 3000);
  QCOMPARE(player.CurrentState(), State::kRunning);
}

void PlayerTest::prerolledFileShowsItsFirstPicture_data() {
  QTest::addColumn<bool>("shownBeforePreroll");
  QTest::newRow("views shown all along") << true;
  // Opened ahead while another window showed the video: nothing was decoded for these views.
  QTest::newRow("views shown after the preroll") << false;
}

void PlayerTest::prerolledFileShowsItsFirstPicture() {
  QFETCH(bool, shownBeforePreroll);
  Rig rig(shownBeforePreroll);
  Player& player = rig.player;
  Player::OpenRequest request = player.MakeOpenRequest(RecordingFiles{{CameraFile{twoAac_, {}}}});
  request.preroll = true;
  std::unique_ptr<Player::Prepared> prepared = Player::Prepare(request, nullptr);
  QVERIFY(prepared);
  if (!shownBeforePreroll) {
    rig.front.show();
    rig.rear.show();
  }
  // Time for the decoders to run ahead; the clock must still start at the first picture.
  QTest::qWait(100);
  QVERIFY(player.Adopt(std::move(prepared)));
  QVERIFY(player.Run());
  QVERIFY(Settle(player));
  QVERIFY(player.Pause());
  QVERIFY(Settle(player));
  // Paused at once: the picture is at most a few frames on from the first, never skipped
  // past it by a late seek.
  const std::optional<Duration> shown = player.ShownPosition();
  QVERIFY(shown);
  const int index = GrabbedIndex(player, Camera::kFront);
  QVERIFY2(index >= 0 && index == ExpectedIndexAt(*shown), qPrintable(QString::number(index)));
  // Every picture up to it was shown (or dropped for a later one when late): none was passed
  // over by a seek.
  const PresentStats stats = player.Statistics();
  QVERIFY2(stats.shown + stats.dropped >= 2 * (index + 1),
           qPrintable(QStringLiteral("%1 shown, %2 dropped by picture %3")
                          .arg(stats.shown)
                          .arg(stats.dropped)
                          .arg(index)));
}

void PlayerTest::endIsToldOnceUntilTheNextSeek() {
  Rig rig;
  Player& player = rig.player;
  std::atomic<int> ends{0};
  player.SetEndCallback([&ends] { ++ends; });
  QVERIFY(player.Open(oneNone_));
  const Duration duration = player.Duration();
  player.Seek(duration - 200ms);
  QVERIFY(Settle(player));
  QVERIFY(player.Run());
  QTRY_COMPARE_WITH_TIMEOUT(ends.load(), 1, kSettleMs);
  // Told when the last picture has had its time: the clock stands at the end.
  QCOMPARE(player.Position(), duration);
  QCOMPARE(GrabbedIndex(player, Camera::kFront), kLastFrame);
  // Running on at the end tells nothing more; a seek back and the end comes again.
  player.Seek(duration - 100ms);
  QTRY_COMPARE_WITH_TIMEOUT(ends.load(), 2, kSettleMs);
  QVERIFY(player.Pause());
  player.Seek(duration - 100ms);
  QVERIFY(Settle(player));
  QCOMPARE(ends.load(), 2);  // paused: the clock does not reach the end
}

void PlayerTest::playingReachesTheLastPictureOfEachStream_data() {
  QTest::addColumn<int>("streams");
  QTest::addColumn<float>("rate");
  QTest::addColumn<int>("slowPictureMs");
  QTest::newRow("two streams at 1x") << 2 << 1.0f << 0;
  // Each picture waits for its buffer longer than a frame lasts at 2x: the decoder falls
  // behind and hands over every picture into an empty queue, with no other stream whose
  // pictures would wake the presenter.
  QTest::newRow("one stream, decoder behind") << 1 << 2.0f << 25;
}

void PlayerTest::playingReachesTheLastPictureOfEachStream() {
  // Played from the start, the reader refills its queues several times and every picture
  // reaches the presenter without it looking on a timer: the last ones come on screen.
  QFETCH(int, streams);
  QFETCH(float, rate);
  QFETCH(int, slowPictureMs);
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(streams == 2 ? twoAac_ : oneNone_));
  QVERIFY(Settle(player));
  if (slowPictureMs > 0) {
    rig.front.Surface()->SetImageAllocator([slowPictureMs](QSize) {
      QThread::msleep(slowPictureMs);
      return QImage();
    });
  }
  const Duration duration = player.Duration();
  player.SetRate(rate);
  QVERIFY(player.Run());
  QTRY_VERIFY_WITH_TIMEOUT(player.Position() == duration,
                           engine_media::kSeconds * 1000 + kSettleMs);
  for (Camera camera : {Camera::kFront, Camera::kRear}) {
    if (CameraIndex(camera) >= streams) break;
    QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(player, camera), kLastFrame, kSettleMs);
  }
  // Every picture was shown or, when late, dropped for a later one; none went missing.
  const PresentStats stats = player.Statistics();
  QVERIFY2(stats.shown + stats.dropped >= streams * (kLastFrame + 1),
           qPrintable(QStringLiteral("%1 shown, %2 dropped").arg(stats.shown).arg(stats.dropped)));
}

void PlayerTest::mirrorAndBrightnessReachThePicture() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(twoAac_));
  player.Seek(1s);
  QVERIFY(Settle(player));
  const QImage plain = player.Grab(Camera::kRear);
  QVERIFY(!plain.isNull());

  player.SetMirror(Camera::kRear, true);
  const QImage mirrored = player.Grab(Camera::kRear);
  QCOMPARE(mirrored, plain.mirrored(true, false));
  QCOMPARE(cardgen::ReadFrameIndex(mirrored, true), ExpectedIndex(1000));
  // The view shows it mirrored too; the front camera is untouched.
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.rear.Surface()->Image(), true), ExpectedIndex(1000));
  QCOMPARE(GrabbedIndex(player, Camera::kFront), ExpectedIndex(1000));
  player.SetMirror(Camera::kRear, false);
  QCOMPARE(player.Grab(Camera::kRear), plain);

  // Brightness setting 0 / 50 / 100 sends -150 / 0 / +150.
  const double base = MeanLuma(plain);
  player.SetBrightness(Camera::kRear, 150);
  QVERIFY(MeanLuma(player.Grab(Camera::kRear)) > base + 40);
  player.SetBrightness(Camera::kRear, -150);
  QVERIFY(MeanLuma(player.Grab(Camera::kRear)) < base * 0.7);
  player.SetBrightness(Camera::kRear, 0);
  QCOMPARE(player.Grab(Camera::kRear), plain);
  // The front camera's settings leave the rear picture alone.
  player.SetBrightness(Camera::kFront, 150);
  player.SetMirror(Camera::kFront, true);
  QCOMPARE(player.Grab(Camera::kRear), plain);
}

void PlayerTest::viewKeepsThePictureShapeWithBars() {
  Rig rig;
  rig.front.resize(400, 300);  // 4:3, the picture is 160x96 (5:3)
  QVERIFY(rig.player.Open(oneNone_));
  rig.player.Seek(1500ms);
  QVERIFY(Settle(rig.player));
  // The engine converts to the largest 5:3 size in the view; the view paints it centred.
  QTRY_COMPARE(rig.front.Surface()->Image().size(), QSize(400, 240));
  const QImage painted = rig.front.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(painted.size(), QSize(400, 300));
  QCOMPARE(cardgen::ReadFrameIndex(painted.copy(0, 30, 400, 240)), ExpectedIndex(1500));
  for (const QPoint bar : {QPoint(0, 0), QPoint(200, 29), QPoint(399, 270), QPoint(200, 299)}) {
    QCOMPARE(painted.pixel(bar), qRgb(0, 0, 0));
  }
  // The picture's own edge rows are not black: it starts right below the bar.
  QVERIFY(qGray(painted.pixel(200, 30)) > 0 || qGray(painted.pixel(10, 30)) > 0);

  // Wider than the picture: bars left and right.
  rig.front.resize(400, 120);
  QTRY_COMPARE(rig.front.Surface()->Image().size(), QSize(200, 120));
  const QImage narrow = rig.front.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(cardgen::ReadFrameIndex(narrow.copy(100, 0, 200, 120)), ExpectedIndex(1500));
  QCOMPARE(narrow.pixel(50, 60), qRgb(0, 0, 0));
  QCOMPARE(narrow.pixel(350, 60), qRgb(0, 0, 0));
}

void PlayerTest::hiddenPlayerKeepsItsClock() {
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(twoAac_));
  QVERIFY(Settle(player));
  rig.front.hide();
  rig.rear.hide();
  QTest::qWait(50);
  const int64_t shownBefore = player.Statistics().shown;
  QVERIFY(player.Run());
  QTest::qWait(600);
  player.Pause();
  const Duration position = player.Position();
  QVERIFY2(position > 400ms, qPrintable(QString::number(position.count())));
  QCOMPARE(player.Statistics().shown, shownBefore);  // nothing decoded or shown while hidden
  // A seek of a hidden player has no picture to wait for, yet it is still told as settled.
  std::atomic<int> settled{0};
  player.SetPictureSettledCallback([&settled] { ++settled; });
  QVERIFY(player.Seek(position));
  QTRY_VERIFY_WITH_TIMEOUT(settled > 0, kSettleMs);
  player.SetPictureSettledCallback(nullptr);
  // Shown again, the views get the picture of the current position at once.
  rig.front.show();
  rig.rear.show();
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(player, Camera::kFront), ExpectedIndexAt(position),
                            kSettleMs);
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(player, Camera::kRear), ExpectedIndexAt(position),
                            kSettleMs);
}

void PlayerTest::fileVanishingWhilePlayingIsHarmless() {
  const QString path = dir_.filePath("vanishing.mp4");
  QVERIFY(QFile::copy(twoAac_, path));
  Rig rig;
  Player& player = rig.player;
  QVERIFY(player.Open(path));
  QVERIFY(player.Run());
  QTest::qWait(100);
  // A card pulled mid-read: the file's bytes are gone under the reader.
  QVERIFY(QFile::resize(path, 0));
  player.Seek(2s);
  QTest::qWait(300);
  player.Seek(500ms);
  QVERIFY(Settle(player));
  QCOMPARE(player.CurrentState(), State::kRunning);
  QVERIFY(QFile::remove(path));
  QVERIFY(player.Pause());
  player.Close();
  QVERIFY(!player.IsLoaded());
}

QTEST_MAIN(PlayerTest)
#include "PlayerTest.moc"
