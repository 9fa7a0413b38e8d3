// Clips of generated recordings, read back through the frame-index strip of their pictures.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "ClipFrames.h"
#include "cardgen/CardGen.h"
#include "export/ClipExporter.h"
#include "playback/RecordingParser.h"
#include "telemetry/MetadataTimeline.h"

namespace {

constexpr int kFps = 10;
constexpr int kSeconds = 2;

// Frame numbers of the front pictures of a clip (-1 where the strip does not read).
std::vector<int> FrameNumbers(const std::vector<QImage>& frames, QRect part = {}) {
  std::vector<int> numbers;
  for (const QImage& f : frames)
    numbers.push_back(cardgen::ReadFrameIndex(part.isNull() ? f : f.copy(part)));
  return numbers;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// The clip's sound lasts as long as its pictures: decoded, it holds all of it and at most
// the rest of the last AAC block (1024 samples at the generator's 22 050 Hz).
void ExpectSoundOf(const QString& clip, double seconds) {
  const double sound = clip_frames::SoundSeconds(clip);
  EXPECT_GE(sound, seconds - 0.001) << clip.toStdString();
  EXPECT_LT(sound, seconds + 1024.0 / 22050.0) << clip.toStdString();
}

class ClipExportTest : public ::testing::Test {
 protected:
  // Two consecutive 2 s recordings of one drive (320x192 front, 160x96 rear, 10 fps, AAC)
  // and one with PCM sound, made once for the whole suite.
  static void SetUpTestSuite() {
    card_ = new QTemporaryDir;
    cardgen::CardOptions options;
    options.count = 2;
    options.eventEvery = 0;
    options.flat = true;
    options.recording.video = {{320, 192, kFps}, {160, 96, kFps}};
    options.recording.durationSec = kSeconds;
    QString error;
    drive_ = new QStringList(
        cardgen::WriteCard(card_->filePath(QStringLiteral("drive")), options, &error));
    ASSERT_EQ(drive_->size(), 2) << error.toStdString();
    cardgen::RecordingOptions pcm = options.recording;
    pcm.video = {{160, 96, kFps}};
    pcm.audio = cardgen::AudioKind::kPcm;
    pcmPath_ = new QString(card_->filePath(QStringLiteral("240316_101010_I1.mp4")));
    ASSERT_TRUE(cardgen::WriteRecording(*pcmPath_, pcm, &error)) << error.toStdString();
  }
  static void TearDownTestSuite() {
    delete drive_;
    delete pcmPath_;
    delete card_;
  }

  static std::vector<DriveRecording> Drive() {
    std::vector<DriveRecording> recordings;
    for (const QString& path : *drive_)
      recordings.push_back({path, RecordingStartFromName(QFileInfo(path).fileName()), false});
    return recordings;
  }
  static ClipPlan Plan(double from, double to) {
    return PlanClip(Drive(), 0, ExportTime{false, static_cast<int64_t>(from * 1000)},
                    ExportTime{false, static_cast<int64_t>(to * 1000)}, ProbeRecording);
  }
  QString Out(const QString& name) const { return out_.filePath(name); }
  QStringList OutFiles() const {
    return QDir(out_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  static QTemporaryDir* card_;
  static QStringList* drive_;
  static QString* pcmPath_;
  QTemporaryDir out_;
};
QTemporaryDir* ClipExportTest::card_ = nullptr;
QStringList* ClipExportTest::drive_ = nullptr;
QString* ClipExportTest::pcmPath_ = nullptr;

TEST_F(ClipExportTest, ExactClipStartsAndEndsOnTheRightFrames) {
  // 0.45 s: the first frame at or after it is frame 5; 1.25 s: the last before it is frame 12.
  ClipExporter exporter;
  const ExportResult result = exporter.Export(Plan(0.45, 1.25), {}, Out(QStringLiteral("a.mp4")));
  ASSERT_TRUE(result.Ok()) << result.error.toStdString();
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(Out(QStringLiteral("a.mp4")))), Range(5, 12));
  EXPECT_EQ(result.videoFrames, 8);
  EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("a.mp4")});  // no temporary file left
}

TEST_F(ClipExportTest, ClipAcrossTwoRecordingsLosesAndDoublesNoFrame) {
  ClipExporter exporter;
  ExportSettings settings;
  settings.layout = ExportLayout::kSideBySide;
  const QString out = Out(QStringLiteral("seam.mp4"));
  const ExportResult result = exporter.Export(Plan(1.5, 3.5), settings, out);
  ASSERT_TRUE(result.Ok()) << result.error.toStdString();
  ASSERT_EQ(result.pieces.size(), 2u);
  std::vector<int> expected = Range(15, 19);
  for (int i : Range(0, 14)) expected.push_back(i);
  const std::vector<QImage> frames = clip_frames::DecodeVideo(out);
  EXPECT_EQ(FrameNumbers(frames, QRect(0, 0, 320, 192)), expected);    // front half
  EXPECT_EQ(FrameNumbers(frames, QRect(320, 0, 320, 192)), expected);  // rear half, in step
  ExpectSoundOf(out, 2.0);
}

TEST_F(ClipExportTest, EachLayoutHasItsPictureSize) {
  struct Case {
    ExportLayout layout;
    int width, height;
  } cases[] = {
      {ExportLayout::kFront, 320, 192},
      {ExportLayout::kRear, 160, 96},
      {ExportLayout::kSideBySide, 640, 192},
      {ExportLayout::kPip, 320, 192},
  };
  for (const Case& c : cases) {
    ClipExporter exporter;
    ExportSettings settings;
    settings.layout = c.layout;
    settings.overlay = true;
    const QString out = Out(ExportLayoutName(c.layout) + QStringLiteral(".mp4"));
    const ExportResult result = exporter.Export(Plan(0.2, 0.7), settings, out);
    ASSERT_TRUE(result.Ok()) << result.error.toStdString();
    RecordingParser written;
    ASSERT_EQ(written.Load(out), 0);
    ASSERT_EQ(written.VideoStreams().size(), 1u);
    EXPECT_EQ(written.VideoStreams()[0].width, c.width) << ExportLayoutName(c.layout).toStdString();
    EXPECT_EQ(written.VideoStreams()[0].height, c.height)
        << ExportLayoutName(c.layout).toStdString();
    if (c.layout == ExportLayout::kPip) {
      // A font path with characters the filter graph syntax uses must reach the filter as is.
      const QString oddFont = out_.filePath(QStringLiteral("it's a:font,[1].ttf"));
      ASSERT_TRUE(QFile::copy(DefaultOverlayFont(), oddFont));
      settings.fontFile = oddFont;
      const ExportResult odd =
          exporter.Export(Plan(0.2, 0.7), settings, Out(QStringLiteral("odd.mp4")));
      EXPECT_TRUE(odd.Ok()) << odd.error.toStdString();
    }
    if (c.layout == ExportLayout::kRear) {
      // The rear camera's own pictures (its strip reads the same frame numbers).
      EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out)), Range(2, 6));
    }
  }
}

TEST_F(ClipExportTest, SoundIsKeptAndCutToTheClip) {
  for (const QString& path : {drive_->first(), *pcmPath_}) {
    ClipExporter exporter;
    const QString out = Out(QStringLiteral("sound.mp4"));
    const ClipPlan plan =
        PlanClip({{path, RecordingStartFromName(QFileInfo(path).fileName()), false}}, 0,
                 {false, 300}, {false, 1700}, ProbeRecording);
    const ExportResult result = exporter.Export(plan, {}, out);
    ASSERT_TRUE(result.Ok()) << result.error.toStdString();
    EXPECT_TRUE(result.audio);
    ExpectSoundOf(out, 1.4);
  }
}

TEST_F(ClipExportTest, CancelledExportLeavesNoFile) {
  ClipExporter exporter;
  int calls = 0;
  const ExportResult result =
      exporter.Export(Plan(0, 4), {}, Out(QStringLiteral("c.mp4")), [&](int64_t, int64_t) {
        if (++calls == 3) exporter.Cancel();
      });
  EXPECT_EQ(result.status, ExportResult::Status::kCancelled);
  EXPECT_TRUE(OutFiles().isEmpty()) << OutFiles().join(u' ').toStdString();
}

// The overlay's speed line, compared between frames: frames whose seconds the telemetry
// gives the same speed text show the same pixels there, frames with different speeds do not.
TEST(ClipOverlayTest, SpeedLineFollowsTheTelemetry) {
  QTemporaryDir dir;
  cardgen::RecordingOptions options;
  options.video = {{960, 540, kFps}};
  options.durationSec = 4;
  options.audio = cardgen::AudioKind::kNone;
  options.driveOffsetSec = 23;  // drive seconds 23-26: braking, then no fix from 25 (tunnel)
  const QString path = dir.filePath(QStringLiteral("240315_142530_I1.mp4"));
  QString error;
  ASSERT_TRUE(cardgen::WriteRecording(path, options, &error)) << error.toStdString();

  RecordingParser parser;
  ASSERT_EQ(parser.Load(path), 0);
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&parser, parser.DurationMs(), {});
  auto speedText = [&](int second) {
    const GpsFix& fix = timeline.GpsFixes()[second];
    return fix.valid ? QString::number(timeline.Speeds()[second]) : QStringLiteral("none");
  };

  ClipExporter exporter;
  ExportSettings settings;
  settings.layout = ExportLayout::kFront;
  settings.overlay = true;
  const QString out = dir.filePath(QStringLiteral("overlay.mp4"));
  const ClipPlan plan =
      PlanClip({{path, RecordingStartFromName(QFileInfo(path).fileName()), false}}, 0, {false, 0},
               {false, 4000}, ProbeRecording);
  ASSERT_TRUE(exporter.Export(plan, settings, out).Ok());
  const std::vector<QImage> frames = clip_frames::DecodeVideo(out);
  ASSERT_EQ(frames.size(), 40u);

  // The part of the speed line every speed text covers ("0 km/h" is the shortest), inside
  // its dark box; text pixels are the bright ones.
  const OverlayGeometry g = OverlayGeometryFor(540);
  const QRect line(g.x, g.firstLineY + g.lineStep, 3 * g.fontSize, g.fontSize);
  auto mask = [&](const QImage& f) {
    std::vector<bool> bits;
    for (int y = line.top(); y <= line.bottom(); ++y)
      for (int x = line.left(); x <= line.right(); ++x) bits.push_back(qGray(f.pixel(x, y)) > 170);
    return bits;
  };
  auto differing = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return static_cast<double>(n) / static_cast<double>(a.size());
  };
  int samePairs = 0, differentPairs = 0;
  double worstSame = 0, leastDifferent = 1;
  for (size_t i = 0; i < frames.size(); i += 3) {
    for (size_t j = i + 1; j < frames.size(); j += 4) {
      const double d = differing(mask(frames[i]), mask(frames[j]));
      if (speedText(static_cast<int>(i) / kFps) == speedText(static_cast<int>(j) / kFps)) {
        ++samePairs;
        worstSame = std::max(worstSame, d);
      } else {
        ++differentPairs;
        leastDifferent = std::min(leastDifferent, d);
      }
    }
  }
  ASSERT_GT(samePairs, 0);
  ASSERT_GT(differentPairs, 0);
  EXPECT_LT(worstSame, 0.02);
  EXPECT_GT(leastDifferent, 0.05);
}

// The command line: --copy's real range in its JSON, and every bad input with its message,
// its exit status and no file left behind.
class ExportCommandTest : public ClipExportTest {
 protected:
  struct Run {
    int status = -1;
    QString out, err;
  };
  Run Export(const QStringList& args, std::function<void()> childSetup = {}) {
    QProcess p;
    if (childSetup) p.setChildProcessModifier(childSetup);
    p.start(QStringLiteral(ROADLOG_EXPORT_EXE), args);
    EXPECT_TRUE(p.waitForFinished(60'000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  }
};

TEST_F(ExportCommandTest, CopyReportsTheKeyframesItCutAt) {
  // Keyframes every second: asked 1.5 to 2.5 s, written 1 to 3 s (into the second recording).
  const QString out = Out(QStringLiteral("copy.mp4"));
  const Run run = Export({drive_->first(), QStringLiteral("--from"), QStringLiteral("1.5"),
                          QStringLiteral("--to"), QStringLiteral("2.5"), QStringLiteral("--copy"),
                          QStringLiteral("--json"), QStringLiteral("--out"), out});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_EQ(json.value(QStringLiteral("from")).toDouble(), 1.0);
  EXPECT_EQ(json.value(QStringLiteral("to")).toDouble(), 3.0);
  EXPECT_EQ(json.value(QStringLiteral("askedFrom")).toDouble(), 1.5);
  std::vector<int> expected = Range(10, 19);
  for (int i : Range(0, 9)) expected.push_back(i);
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out)), expected);
  RecordingParser written;  // both cameras, sound and the records, as recorded
  ASSERT_EQ(written.Load(out), 0);
  EXPECT_EQ(written.VideoStreams().size(), 2u);
  EXPECT_TRUE(written.HasMetadataTrack());
  EXPECT_NE(written.Audio().index, -1);
}

TEST_F(ExportCommandTest, BadInputIsRefusedWithoutLeavingAFile) {
  QTemporaryDir bad;
  const QString broken = bad.filePath(QStringLiteral("240315_142530_I2.mp4"));
  QFile source(drive_->first());
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QFile cut(broken);  // cut off before its index: a card pulled while recording
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(source.read(4000));
  cut.close();
  const QString locked = out_.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(locked));
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  const bool canLock = geteuid() != 0;  // the superuser writes anywhere

  const QString out = Out(QStringLiteral("clip.mp4"));
  struct Case {
    const char* what;
    QStringList args;
    int status;
    const char* message;
    std::function<void()> childSetup = {};
  } cases[] = {
      {"to before from",
       {drive_->first(), "--from", "1.5", "--to", "1", "--out", out},
       2,
       "must be after"},
      {"range past the drive",
       {drive_->first(), "--from", "3", "--to", "4.5", "--out", out},
       2,
       "outside the recordings"},
      {"range before the recording",
       {drive_->first(), "--from", "14:20:00", "--to", "14:25:31", "--out", out},
       2,
       "before the recording starts"},
      {"unreadable recording",
       {broken, "--from", "0", "--to", "1", "--out", out},
       2,
       "cannot read"},
      {"missing output folder",
       {drive_->first(), "--from", "0", "--to", "1", "--out", out + "/x/y.mp4"},
       1,
       "does not exist"},
      {"full disk",
       {drive_->first(), "--from", "0", "--to", "3", "--out", out},
       1,
       "cannot write",
       [] {
         // Writes past 20 kB fail as on a full disk (EFBIG instead of ENOSPC).
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{20'000, 20'000};
         setrlimit(RLIMIT_FSIZE, &limit);
       }},
      {"bad time", {drive_->first(), "--from", "1:2", "--to", "3", "--out", out}, 2, "not seconds"},
      {"copy with overlay",
       {drive_->first(), "--from", "0", "--to", "1", "--copy", "--overlay", "--out", out},
       2,
       "--copy"},
  };
  for (const Case& c : cases) {
    const Run run = Export(c.args, c.childSetup);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.message)))
        << c.what << ": " << run.err.toStdString();
    EXPECT_EQ(OutFiles(), QStringList()) << c.what;
  }
  if (canLock) {
    const Run run =
        Export({drive_->first(), "--from", "0", "--to", "1", "--out", locked + "/clip.mp4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write in"))) << run.err.toStdString();
    EXPECT_TRUE(QDir(locked).isEmpty());
  }
}

}  // namespace
