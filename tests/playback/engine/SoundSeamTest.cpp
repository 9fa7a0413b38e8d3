// The sound handed to the device across the seam of a drive: the player plays a recording,
// the next one is opened ahead on its sound device and adopted at the end, and the samples
// the device is given must run on as one tone (the generator's drive tone) with no silence,
// overlap or jump between the recordings. The device is an unplayed output, emptied by the
// test as a sound card would empty it.

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <thread>

#include "cardgen/CardGen.h"
#include "library/RecordingFiles.h"
#include "playback/ApplicationVolume.h"
#include "playback/AudioOutput.h"
#include "playback/MediaTime.h"
#include "playback/Player.h"
#include "playback/VideoSurface.h"

using cardgen::AudioKind;

namespace {
constexpr int kRate = 48000;
constexpr int kBlock = kRate / 1000;  // 1 ms: one period of the 1 kHz tone
constexpr int kFileSeconds = 1;
constexpr int kWaitMs = 10000;

RecordingFiles FilesOf(const QString& path) { return RecordingFiles{{CameraFile{path, {}}}, {}}; }

// What a stretch of sound is, block by block: how many blocks of it break from the steady
// tone (silence, a different level, a jump of phase), and how many carry the tone.
struct ToneCheck {
  int disturbedMs = 0;
  int toneMs = 0;
};

ToneCheck CheckTone(const std::vector<int16_t>& stereo) {
  std::vector<double> level;
  std::vector<double> phase;
  for (size_t start = 0; start + kBlock * 2 <= stereo.size(); start += kBlock * 2) {
    double energy = 0;
    std::complex<double> sum;
    for (int k = 0; k < kBlock; ++k) {
      const double x = stereo[start + 2 * k];
      energy += x * x;
      sum += x * std::polar(1.0, -2 * std::numbers::pi * k / kBlock);
    }
    level.push_back(std::sqrt(energy / kBlock));
    phase.push_back(std::arg(sum));
  }
  std::vector<double> sorted = level;
  std::sort(sorted.begin(), sorted.end());
  const double nominal = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  std::vector<bool> ok(level.size(), false);
  for (size_t i = 1; i < level.size(); ++i) {
    double step = std::remainder(phase[i] - phase[i - 1], 2 * std::numbers::pi);
    ok[i] = std::abs(level[i] / nominal - 1) < 0.15 &&
            std::abs(level[i - 1] / nominal - 1) < 0.15 && std::abs(step) < 0.3;
  }
  const auto first = std::find(ok.begin(), ok.end(), true);
  const auto last = std::find(ok.rbegin(), ok.rend(), true).base();
  ToneCheck check;
  for (auto it = first; it < last; ++it) (*it ? check.toneMs : check.disturbedMs) += 1;
  return check;
}

// Two recordings of one drive whose sound is the drive's tone.
QStringList WriteDrive(const QString& dir, AudioKind audio) {
  cardgen::CardOptions card;
  card.count = 2;
  card.eventEvery = 0;
  card.flat = true;
  card.recording.durationSec = kFileSeconds;
  card.recording.video = {{160, 96, 30}};
  card.recording.audio = audio;
  card.recording.driveTone = true;
  return cardgen::WriteCard(dir, card);
}

// Empties the device as a sound card would, until nothing more will come; atEnd runs once,
// when the player's recording has played to its end (its clock, anchored to the samples
// taken, got there), as the controller's end callback would. False when the sound stopped
// coming before that.
bool Drain(AudioOutput& device, const Player& player, const std::function<void()>& atEnd,
           std::vector<int16_t>* heard) {
  std::vector<int16_t> block(512 * AudioOutput::kChannels);
  bool ended = false;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const size_t got = device.Read(block.data(), 512, 0);
    heard->insert(heard->end(), block.begin(), block.begin() + got * AudioOutput::kChannels);
    if (!ended && player.Position() >= player.Duration()) {
      ended = true;
      atEnd();
    }
    if (got > 0) continue;
    if (ended && device.IsDrained()) return true;
    if (waited.elapsed() > kWaitMs) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
}  // namespace

class SoundSeamTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplicationVolume::Set(0xFFFFFFFFu); }
  void soundRunsOnIntoTheNextRecording_data();
  void soundRunsOnIntoTheNextRecording();
  void droppedAheadIsNeverHeard();
};

void SoundSeamTest::soundRunsOnIntoTheNextRecording_data() {
  QTest::addColumn<AudioKind>("audio");
  QTest::newRow("aac") << AudioKind::kAac;
  QTest::newRow("pcm") << AudioKind::kPcm;
}

void SoundSeamTest::soundRunsOnIntoTheNextRecording() {
  QFETCH(AudioKind, audio);
  QTemporaryDir dir;
  const QStringList paths = WriteDrive(dir.path(), audio);
  QCOMPARE(paths.size(), 2);

  const std::shared_ptr<AudioOutput> device = AudioOutput::CreateUnplayed(kRate);
  auto front = std::make_shared<VideoSurface>();
  front->SetVisible(true);
  Player player;
  player.SetViews(front, nullptr);
  player.SetWithSound(true);
  Player::OpenRequest first = player.MakeOpenRequest(FilesOf(paths[0]));
  first.preroll = true;
  first.sound = device;
  QVERIFY(player.Adopt(Player::Prepare(first, nullptr)));
  QVERIFY(player.Run());
  // Opened ahead while the first plays, as the controller does: on the first's device.
  Player::OpenRequest second = player.MakeOpenRequest(FilesOf(paths[1]));
  second.preroll = true;
  QCOMPARE(second.sound, device);
  std::unique_ptr<Player::Prepared> ahead = Player::Prepare(second, nullptr);
  QVERIFY(ahead);

  std::vector<int16_t> heard;
  bool playedThrough = false;
  QVERIFY2(Drain(
               *device, player,
               [&] {
                 // The device plays on while the next recording is adopted.
                 player.Adopt(std::move(ahead));
                 playedThrough = device->IsPlaying();
                 player.Run();
               },
               &heard),
           "the sound of the two recordings did not come");
  QVERIFY(playedThrough);
  const ToneCheck check = CheckTone(heard);
  const QByteArray found = QByteArray::number(check.toneMs) + " ms of tone, " +
                           QByteArray::number(check.disturbedMs) + " ms disturbed";
  // Both recordings heard whole, and at most 20 ms of the seam not the tone.
  QVERIFY2(check.disturbedMs <= 20, found.constData());
  QVERIFY2(std::abs(check.toneMs + check.disturbedMs - 2000 * kFileSeconds) <= 20,
           found.constData());
}

void SoundSeamTest::droppedAheadIsNeverHeard() {
  QTemporaryDir dir;
  const QStringList paths = WriteDrive(dir.path(), AudioKind::kAac);
  QCOMPARE(paths.size(), 2);
  const std::shared_ptr<AudioOutput> device = AudioOutput::CreateUnplayed(kRate);
  auto front = std::make_shared<VideoSurface>();
  front->SetVisible(true);
  Player player;
  player.SetViews(front, nullptr);
  player.SetWithSound(true);
  Player::OpenRequest first = player.MakeOpenRequest(FilesOf(paths[0]));
  first.preroll = true;
  first.sound = device;
  QVERIFY(player.Adopt(Player::Prepare(first, nullptr)));
  QVERIFY(player.Run());
  Player::OpenRequest second = player.MakeOpenRequest(FilesOf(paths[1]));
  second.preroll = true;
  // Its sound queued behind the first's, then dropped (another row chosen, say).
  QVERIFY(Player::Prepare(second, nullptr));

  std::vector<int16_t> heard;
  QVERIFY(Drain(
      *device, player, [] {}, &heard));
  const ToneCheck check = CheckTone(heard);
  QCOMPARE(check.disturbedMs, 0);
  QVERIFY2(std::abs(check.toneMs - 1000 * kFileSeconds) <= 20,
           QByteArray::number(check.toneMs).constData());
}

QTEST_GUILESS_MAIN(SoundSeamTest)
#include "SoundSeamTest.moc"
