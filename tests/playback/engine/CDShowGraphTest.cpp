// The playback engine against real recordings from the sample-card generator, with real
// video views on Qt's offscreen platform. Pictures are identified by the frame index strip
// the generator draws into every frame.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cmath>

#include "EngineMedia.h"
#include "cardgen/CardGen.h"
#include "playback/CDShowPlayer.h"
#include "playback/VideoSurface.h"
#include "playback/MediaTime.h"
#include "playback/window/VideoView.h"

using cardgen::AudioKind;
using namespace PlaybackResult;

namespace {
using MediaTime::kTicksPerMs;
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
    player.AttachWindows(rear.Surface(), front.Surface());
  }
  VideoView front{QStringLiteral("Video window 1")};
  VideoView rear{QStringLiteral("Video window 2")};
  CDShowPlayer player;
};

bool Settle(CDShowGraph* graph) {
  return QTest::qWaitFor([graph] { return graph->IsPictureSettled(); }, kSettleMs);
}

// Frame index of the grabbed picture of a channel (0 front, 1 rear), -1 when none.
int GrabbedIndex(CDShowPlayer& player, int channel, bool mirrored = false) {
  QImage image;
  if (!player.GrabFrame(channel, &image)) return -1;
  return cardgen::ReadFrameIndex(image, mirrored);
}

// The first frame at or after a position in ticks, or the last frame beyond the end.
int ExpectedIndexAt(int64_t ticks) {
  const int64_t index =
      (ticks * engine_media::kFps + MediaTime::kTicksPerSecond - 1) / MediaTime::kTicksPerSecond;
  return static_cast<int>(std::min<int64_t>(index, kLastFrame));
}
int ExpectedIndex(int64_t ms) { return ExpectedIndexAt(ms * kTicksPerMs); }

double MeanLuma(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
  }
  return sum / (image.width() * image.height());
}
}  // namespace

class CDShowGraphTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void buildFollowsStreamsAndSound_data();
  void buildFollowsStreamsAndSound();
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

QString CDShowGraphTest::Make(const QString& name, const cardgen::RecordingOptions& options) {
  const QString path = dir_.filePath(name);
  QString error;
  if (!cardgen::WriteRecording(path, options, &error)) qFatal("%s", qPrintable(error));
  return path;
}

void CDShowGraphTest::initTestCase() {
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

void CDShowGraphTest::buildFollowsStreamsAndSound_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("openFlag");
  QTest::addColumn<int>("streams");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<int>("rearGrab");

  const QString parser = "CLStreamParseFilter";
  const QString sound = "DirectSound Audio Renderer";
  const QStringList one{"FFDShow Decoder1", "Color Space Convertor 1", "Mixing Renderer9"};
  const QStringList two{"FFDShow Decoder1",        "FFDShow Decoder2",   "Color Space Convertor 1",
                        "Color Space Convertor 2", "Mixing Renderer9-1", "Mixing Renderer9-2"};
  QTest::newRow("one stream, no sound") << oneNone_ << 0 << 1 << (QStringList{parser} + one) << 0;
  QTest::newRow("one stream, AAC")
      << oneAac_ << 0 << 1 << (QStringList{parser, "COREAAC AUDIO", sound} + one) << 0;
  QTest::newRow("two streams, AAC")
      << twoAac_ << 0 << 2 << (QStringList{parser, "CoreAAC Decoder", sound} + two) << 1;
  QTest::newRow("two streams, PCM") << twoPcm_ << 0 << 2 << (QStringList{parser, sound} + two) << 1;
  QTest::newRow("two streams, no sound") << twoNone_ << 0 << 2 << (QStringList{parser} + two) << 1;
  QTest::newRow("full-screen graph plays no sound")
      << twoAac_ << 1 << 2 << (QStringList{parser} + two) << 1;
  QTest::newRow("three streams: nothing connected") << three_ << 0 << 3 << QStringList{parser} << 0;
}

void CDShowGraphTest::buildFollowsStreamsAndSound() {
  QFETCH(QString, file);
  QFETCH(int, openFlag);
  QFETCH(int, streams);
  QFETCH(QStringList, names);
  QFETCH(int, rearGrab);

  Rig rig;
  rig.player.SetMetadataFlag(static_cast<uint8_t>(openFlag));
  QCOMPARE(rig.player.OpenFile(file), 1);
  CDShowGraph* graph = rig.player.Graph();
  QCOMPARE(rig.player.GetVideoStreamCount(), streams);
  QCOMPARE(graph->FilterNames(), names);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kStopped));
  QCOMPARE(graph->Built(), 1);
  QCOMPARE(graph->OpenFlag(), uint8_t(openFlag));
  QCOMPARE(rig.player.GetDurationMs(), int64_t(engine_media::kSeconds * 1000));
  QVERIFY(Settle(graph));
  QImage image;
  QCOMPARE(rig.player.GrabFrame(0, &image), streams <= 2 ? 1 : 0);
  if (streams <= 2) QCOMPARE(cardgen::ReadFrameIndex(image), 0);
  QCOMPARE(rig.player.GrabFrame(1, &image), rearGrab);
  // The metadata reader comes with every playable recording of the generator.
  QVERIFY(graph->Metadata() != nullptr);

  // Opening the same file again replaces the whole graph.
  QCOMPARE(graph->Run(), kOk);
  QCOMPARE(rig.player.OpenFile(file), 1);
  QCOMPARE(rig.player.Graph()->GetState(), int(CDShowGraph::kStopped));
  int64_t position = -1;
  rig.player.Graph()->GetCurrentPosition(&position);
  QCOMPARE(position, int64_t(0));
}

void CDShowGraphTest::badFilesDoNotOpen_data() {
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

void CDShowGraphTest::badFilesDoNotOpen() {
  QFETCH(QString, file);
  Rig rig;
  QCOMPARE(rig.player.OpenFile(twoAac_), 1);
  QCOMPARE(rig.player.OpenFile(file), 0);
  if (!file.isEmpty()) {
    QVERIFY(rig.player.Graph() == nullptr);
    QCOMPARE(rig.player.GetVideoStreamCount(), 0);
    QImage image;
    QCOMPARE(rig.player.GrabFrame(0, &image), 0);
  }
  CDShowPlayer unattached;
  QCOMPARE(unattached.OpenFile(twoAac_), 0);  // no front view
}

void CDShowGraphTest::stateTable() {
  Rig rig;
  CDShowGraph* fresh = rig.player.Graph();
  QVERIFY(fresh);
  QCOMPARE(fresh->Ready(), 1);
  QCOMPARE(fresh->GetState(), int(CDShowGraph::kNothingLoaded));
  QCOMPARE(fresh->Run(), kWrongState);
  QCOMPARE(fresh->Stop(), kWrongState);

  QCOMPARE(rig.player.OpenFile(twoAac_), 1);
  CDShowGraph* graph = rig.player.Graph();
  struct Step {
    int32_t (CDShowGraph::*op)();
    int32_t result;
    int32_t state;
  };
  const Step steps[] = {
      {&CDShowGraph::Stop, kWrongState, CDShowGraph::kStopped},  // stopped after the build
      {&CDShowGraph::Run, kOk, CDShowGraph::kRunning},
      {&CDShowGraph::Run, kWrongState, CDShowGraph::kRunning},
      {&CDShowGraph::Pause, kOk, CDShowGraph::kPaused},
      {&CDShowGraph::Pause, kOk, CDShowGraph::kPaused},
      {&CDShowGraph::Run, kOk, CDShowGraph::kRunning},
      {&CDShowGraph::Stop, kOk, CDShowGraph::kStopped},
      {&CDShowGraph::Stop, kWrongState, CDShowGraph::kStopped},
      {&CDShowGraph::Pause, kOk, CDShowGraph::kPaused},
      {&CDShowGraph::Stop, kOk, CDShowGraph::kStopped},
  };
  int n = 0;
  for (const Step& step : steps) {
    QCOMPARE((graph->*step.op)(), step.result);
    QVERIFY2(graph->GetState() == step.state, qPrintable(QString("step %1").arg(n++)));
  }
  graph->SetReady(0);
  QCOMPARE(graph->Run(), kNotReady);
  QCOMPARE(graph->Pause(), kNotReady);
  QCOMPARE(graph->Stop(), kNotReady);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kStopped));
}

void CDShowGraphTest::rateIsClampedWhenRunning_data() {
  QTest::addColumn<float>("rate");
  QTest::addColumn<float>("played");
  QTest::newRow("4x") << 4.0f << 2.0f;
  QTest::newRow("2x") << 2.0f << 2.0f;
  QTest::newRow("1.5x") << 1.5f << 1.5f;
  QTest::newRow("1x") << 1.0f << 1.0f;
  QTest::newRow("1/4x") << 0.25f << 0.5f;
  QTest::newRow("1/8x") << 0.125f << 0.5f;
}

void CDShowGraphTest::rateIsClampedWhenRunning() {
  QFETCH(float, rate);
  QFETCH(float, played);
  Rig rig(false);  // hidden views: the clock alone
  QCOMPARE(rig.player.OpenFile(twoAac_), 1);
  CDShowGraph* graph = rig.player.Graph();
  // A paused graph keeps its rate unclamped and stays paused.
  graph->Pause();
  QCOMPARE(rig.player.SetRate(rate), 1);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kPaused));
  QCOMPARE(graph->Rate(), rate);
  QCOMPARE(graph->Run(), kOk);
  QCOMPARE(graph->Rate(), played);
  // The clock moves at the played rate.
  int64_t start = 0;
  graph->GetCurrentPosition(&start);
  QElapsedTimer timer;
  timer.start();
  QTest::qWait(400);
  int64_t end = 0;
  graph->GetCurrentPosition(&end);
  const double speed = double(end - start) / kTicksPerMs / double(timer.elapsed());
  QVERIFY2(std::abs(speed - played) < 0.15 * played, qPrintable(QString::number(speed)));
  // A running graph given a new rate keeps running at it.
  QCOMPARE(rig.player.SetRate(1.0f), 1);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kRunning));
  QCOMPARE(graph->Rate(), 1.0f);
}

void CDShowGraphTest::exactSeekShowsFirstFrameAtOrAfter_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("ms");
  for (const auto& [name, file] :
       {std::pair{"P-frames", twoAac_}, std::pair{"B-frames", twoBFrames_}}) {
    for (int ms : {0, 1000, 2000, 1500, 1010, 990, 2966, 2999, 3000, 60000}) {
      QTest::newRow(qPrintable(QString("%1 %2 ms").arg(name).arg(ms))) << file << ms;
    }
  }
}

void CDShowGraphTest::exactSeekShowsFirstFrameAtOrAfter() {
  QFETCH(QString, file);
  QFETCH(int, ms);
  Rig rig;
  QCOMPARE(rig.player.OpenFile(file), 1);
  CDShowGraph* graph = rig.player.Graph();
  QVERIFY(Settle(graph));
  // Seek away first, so the target is reached from elsewhere in the file.
  QCOMPARE(rig.player.SeekToMs(2500), 1);
  QCOMPARE(rig.player.SeekToMs(ms), 1);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kStopped));
  QVERIFY(Settle(graph));
  int64_t position = 0;
  graph->GetCurrentPosition(&position);
  QCOMPARE(position, std::min<int64_t>(ms, engine_media::kSeconds * 1000) * kTicksPerMs);
  QCOMPARE(GrabbedIndex(rig.player, 0), ExpectedIndex(ms));
  QCOMPARE(GrabbedIndex(rig.player, 1), ExpectedIndex(ms));
  // What the views paint is the same picture.
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.front.Surface()->Image()), ExpectedIndex(ms));
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.rear.Surface()->Image()), ExpectedIndex(ms));
}

void CDShowGraphTest::settledCallbackFollowsEachSeek() {
  Rig rig;
  QCOMPARE(rig.player.OpenFile(twoAac_), 1);
  CDShowGraph* graph = rig.player.Graph();
  QVERIFY(Settle(graph));
  std::atomic<int> calls{0};
  graph->SetPictureSettledCallback([&calls] { ++calls; });
  for (int ms : {1000, 2500}) {
    const int before = calls;
    QCOMPARE(rig.player.SeekToMs(ms), 1);
    QVERIFY(QTest::qWaitFor([&] { return calls > before; }, kSettleMs));
    QVERIFY(graph->IsPictureSettled());
    QCOMPARE(GrabbedIndex(rig.player, 0), ExpectedIndex(ms));
    QCOMPARE(GrabbedIndex(rig.player, 1), ExpectedIndex(ms));
  }
  graph->SetPictureSettledCallback(nullptr);
  const int calledBefore = calls;
  QCOMPARE(rig.player.SeekToMs(500), 1);
  QVERIFY(Settle(graph));
  QCOMPARE(calls.load(), calledBefore);
}

void CDShowGraphTest::exactSeekWhileRunningKeepsRunning() {
  Rig rig;
  QCOMPARE(rig.player.OpenFile(twoBFrames_), 1);
  CDShowGraph* graph = rig.player.Graph();
  QCOMPARE(rig.player.SetRate(0.5f), 1);
  QCOMPARE(graph->Run(), kOk);
  QTest::qWait(200);
  QCOMPARE(graph->SeekTo(2000 * kTicksPerMs), kOk);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kRunning));
  QVERIFY(Settle(graph));
  // The sought frame comes first; at half speed at most a frame or two follow by now.
  const int front = GrabbedIndex(rig.player, 0);
  QVERIFY2(front >= ExpectedIndex(2000) && front <= ExpectedIndex(2000) + 2,
           qPrintable(QString::number(front)));
  // Both streams stay on the one clock.
  graph->Pause();
  QVERIFY(Settle(graph));
  QTest::qWait(100);
  QCOMPARE(GrabbedIndex(rig.player, 1), GrabbedIndex(rig.player, 0));
}

void CDShowGraphTest::runAtTheEndStartsAgain() {
  Rig rig;
  QCOMPARE(rig.player.OpenFile(oneAac_), 1);
  CDShowGraph* graph = rig.player.Graph();
  int64_t duration = 0;
  graph->GetDuration(&duration);
  graph->SeekTo(duration);
  QVERIFY(Settle(graph));
  QCOMPARE(GrabbedIndex(rig.player, 0), kLastFrame);
  QCOMPARE(graph->Run(), kOk);
  QVERIFY(Settle(graph));
  int64_t position = duration;
  graph->GetCurrentPosition(&position);
  QVERIFY2(position < duration / 2, qPrintable(QString::number(position)));

  // Played to the end, the position rests on the duration.
  graph->SeekTo(duration - 100 * kTicksPerMs);
  QTRY_VERIFY_WITH_TIMEOUT((graph->GetCurrentPosition(&position), position == duration), 3000);
  QCOMPARE(graph->GetState(), int(CDShowGraph::kRunning));
}

void CDShowGraphTest::playingReachesTheLastPictureOfEachStream_data() {
  QTest::addColumn<int>("streams");
  QTest::addColumn<float>("rate");
  QTest::addColumn<int>("slowPictureMs");
  QTest::newRow("two streams at 1x") << 2 << 1.0f << 0;
  // Each picture waits for its buffer longer than a frame lasts at 2x: the decoder falls
  // behind and hands over every picture into an empty queue, with no other stream whose
  // pictures would wake the presenter.
  QTest::newRow("one stream, decoder behind") << 1 << 2.0f << 25;
}

void CDShowGraphTest::playingReachesTheLastPictureOfEachStream() {
  // Played from the start, the reader refills its queues several times and every picture
  // reaches the presenter without it looking on a timer: the last ones come on screen.
  QFETCH(int, streams);
  QFETCH(float, rate);
  QFETCH(int, slowPictureMs);
  Rig rig;
  QCOMPARE(rig.player.OpenFile(streams == 2 ? twoAac_ : oneNone_), 1);
  CDShowGraph* graph = rig.player.Graph();
  QVERIFY(Settle(graph));
  if (slowPictureMs > 0) {
    rig.front.Surface()->SetImageAllocator([slowPictureMs](QSize) {
      QThread::msleep(slowPictureMs);
      return QImage();
    });
  }
  int64_t duration = 0;
  graph->GetDuration(&duration);
  QCOMPARE(rig.player.SetRate(rate), 1);
  QCOMPARE(graph->Run(), kOk);
  int64_t position = 0;
  QTRY_VERIFY_WITH_TIMEOUT((graph->GetCurrentPosition(&position), position == duration),
                           engine_media::kSeconds * 1000 + kSettleMs);
  for (int channel = 0; channel < streams; ++channel) {
    QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(rig.player, channel), kLastFrame, kSettleMs);
  }
  // Every picture was shown or, when late, dropped for a later one; none went missing.
  const PresentStats stats = graph->Statistics();
  QVERIFY2(stats.shown + stats.dropped >= streams * (kLastFrame + 1),
           qPrintable(QStringLiteral("%1 shown, %2 dropped").arg(stats.shown).arg(stats.dropped)));
}

void CDShowGraphTest::mirrorAndBrightnessReachThePicture() {
  Rig rig;
  QCOMPARE(rig.player.OpenFile(twoAac_), 1);
  CDShowGraph* graph = rig.player.Graph();
  graph->SeekTo(1000 * kTicksPerMs);
  QVERIFY(Settle(graph));
  QImage plain;
  QCOMPARE(rig.player.GrabFrame(1, &plain), 1);

  rig.player.SetMirror(2, true);
  QImage mirrored;
  QCOMPARE(rig.player.GrabFrame(1, &mirrored), 1);
  QCOMPARE(mirrored, plain.mirrored(true, false));
  QCOMPARE(cardgen::ReadFrameIndex(mirrored, true), ExpectedIndex(1000));
  // The view shows it mirrored too; the front channel is untouched.
  QTRY_COMPARE(cardgen::ReadFrameIndex(rig.rear.Surface()->Image(), true), ExpectedIndex(1000));
  QCOMPARE(GrabbedIndex(rig.player, 0), ExpectedIndex(1000));
  rig.player.SetMirror(2, false);
  QCOMPARE(rig.player.GrabFrame(1, &mirrored), 1);
  QCOMPARE(mirrored, plain);

  // Brightness setting 0 / 50 / 100 sends -150 / 0 / +150.
  const double base = MeanLuma(plain);
  QImage image;
  rig.player.SetBrightness(2, 150);
  QCOMPARE(rig.player.GrabFrame(1, &image), 1);
  QVERIFY(MeanLuma(image) > base + 40);
  rig.player.SetBrightness(2, -150);
  QCOMPARE(rig.player.GrabFrame(1, &image), 1);
  QVERIFY(MeanLuma(image) < base * 0.7);
  rig.player.SetBrightness(2, 0);
  QCOMPARE(rig.player.GrabFrame(1, &image), 1);
  QCOMPARE(image, plain);
  // Settings for a channel the file lacks, or no channel at all, change nothing.
  rig.player.SetBrightness(3, 150);
  rig.player.SetMirror(0, true);
  QCOMPARE(rig.player.GrabFrame(1, &image), 1);
  QCOMPARE(image, plain);
}

void CDShowGraphTest::viewKeepsThePictureShapeWithBars() {
  Rig rig;
  rig.front.resize(400, 300);  // 4:3, the picture is 160x96 (5:3)
  QCOMPARE(rig.player.OpenFile(oneNone_), 1);
  rig.player.SeekToMs(1500);
  QVERIFY(Settle(rig.player.Graph()));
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

void CDShowGraphTest::hiddenPlayerKeepsItsClock() {
  Rig rig;
  QCOMPARE(rig.player.OpenFile(twoAac_), 1);
  CDShowGraph* graph = rig.player.Graph();
  QVERIFY(Settle(graph));
  rig.front.hide();
  rig.rear.hide();
  QTest::qWait(50);
  const int64_t shownBefore = graph->Statistics().shown;
  QCOMPARE(graph->Run(), kOk);
  QTest::qWait(600);
  graph->Pause();
  int64_t position = 0;
  graph->GetCurrentPosition(&position);
  QVERIFY2(position > 4000000, qPrintable(QString::number(position)));
  QCOMPARE(graph->Statistics().shown, shownBefore);  // nothing decoded or shown while hidden
  // A seek of a hidden player has no picture to wait for, yet it is still told as settled.
  std::atomic<int> settled{0};
  graph->SetPictureSettledCallback([&settled] { ++settled; });
  QCOMPARE(graph->SeekTo(position), kOk);
  QTRY_VERIFY_WITH_TIMEOUT(settled > 0, kSettleMs);
  graph->SetPictureSettledCallback(nullptr);
  // Shown again, the views get the picture of the current position at once.
  rig.front.show();
  rig.rear.show();
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(rig.player, 0), ExpectedIndexAt(position), kSettleMs);
  QTRY_COMPARE_WITH_TIMEOUT(GrabbedIndex(rig.player, 1), ExpectedIndexAt(position), kSettleMs);
}

void CDShowGraphTest::fileVanishingWhilePlayingIsHarmless() {
  const QString path = dir_.filePath("vanishing.mp4");
  QVERIFY(QFile::copy(twoAac_, path));
  Rig rig;
  QCOMPARE(rig.player.OpenFile(path), 1);
  CDShowGraph* graph = rig.player.Graph();
  QCOMPARE(graph->Run(), kOk);
  QTest::qWait(100);
  // A card pulled mid-read: the file's bytes are gone under the reader.
  QVERIFY(QFile::resize(path, 0));
  graph->SeekTo(2000 * kTicksPerMs);
  QTest::qWait(300);
  graph->SeekTo(500 * kTicksPerMs);
  QVERIFY(Settle(graph));
  QCOMPARE(graph->GetState(), int(CDShowGraph::kRunning));
  QVERIFY(QFile::remove(path));
  QCOMPARE(graph->Pause(), kOk);
  rig.player.Close();
  QVERIFY(rig.player.Graph() == nullptr);
}

QTEST_MAIN(CDShowGraphTest)
#include "CDShowGraphTest.moc"
