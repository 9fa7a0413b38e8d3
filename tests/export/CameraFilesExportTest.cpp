// Clips of recordings kept as a file per camera: the front and rear files made separately by
// the sample-card generator (different rates and lengths, a junk rear), read back through the
// frame-index strip of each camera's pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "ClipFrames.h"
#include "cardgen/CardGen.h"
#include "export/ClipExporter.h"
#include "export/ExportSource.h"
#include "library/RecordFolderScanner.h"
#include "playback/RecordingParser.h"

namespace {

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

class CameraFilesExportTest : public ::testing::Test {
 protected:
  // A 2 s front file (320x192, 10 fps, AAC, the metadata track) and rear files beside it:
  // 160x96 at 10 fps, at 5 fps, and one that is no media.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    const auto write = [](const QString& name, int width, int height, int fps,
                          cardgen::AudioKind audio) {
      cardgen::RecordingOptions options;
      options.video = {{width, height, fps}};
      options.durationSec = 2;
      options.audio = audio;
      options.metadataTrack = audio != cardgen::AudioKind::kNone;
      QString error;
      EXPECT_TRUE(cardgen::WriteRecording(dir_->filePath(name), options, &error))
          << error.toStdString();
      return dir_->filePath(name);
    };
    front_ = new QString(write("20240315_142530_NF.mp4", 320, 192, 10, cardgen::AudioKind::kAac));
    rear_ = new QString(write("20240315_142530_NR.mp4", 160, 96, 10, cardgen::AudioKind::kNone));
    slowRear_ = new QString(write("slow_rear.mp4", 160, 96, 5, cardgen::AudioKind::kNone));
    junkRear_ = new QString(dir_->filePath("junk_rear.mp4"));
    QFile junk(*junkRear_);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a recording");
  }
  static void TearDownTestSuite() {
    delete front_;
    delete rear_;
    delete slowRear_;
    delete junkRear_;
    delete dir_;
  }

  static ClipPlan Plan(const QString& rear, double from, double to) {
    DriveRecording recording;
    recording.path = *front_;
    recording.rearPath = rear;
    return PlanClip({recording}, 0, ExportTime{false, static_cast<int64_t>(from * 1000)},
                    ExportTime{false, static_cast<int64_t>(to * 1000)}, ProbeRecording);
  }
  static ExportResult Export(const ClipPlan& plan, ExportLayout layout, const QString& out) {
    ClipExporter exporter;
    ExportSettings settings;
    settings.layout = layout;
    return exporter.Export(plan, settings, out);
  }
  QString Out(const QString& name) const { return out_.filePath(name); }

  static QTemporaryDir* dir_;
  static QString* front_;
  static QString* rear_;
  static QString* slowRear_;
  static QString* junkRear_;
  QTemporaryDir out_;
};
QTemporaryDir* CameraFilesExportTest::dir_ = nullptr;
QString* CameraFilesExportTest::front_ = nullptr;
QString* CameraFilesExportTest::rear_ = nullptr;
QString* CameraFilesExportTest::slowRear_ = nullptr;
QString* CameraFilesExportTest::junkRear_ = nullptr;

TEST_F(CameraFilesExportTest, ExactClipLaysOutEachCamerasOwnFrames) {
  // 0.45 .. 1.25 s: frames 5 to 12 of each 10 fps camera, side by side and in step.
  const QString out = Out(QStringLiteral("side.mp4"));
  const ExportResult result = Export(Plan(*rear_, 0.45, 1.25), ExportLayout::kSideBySide, out);
  ASSERT_TRUE(result.Ok()) << result.error.toStdString();
  EXPECT_EQ(result.width, 640);
  const std::vector<QImage> frames = clip_frames::DecodeVideo(out);
  EXPECT_EQ(FrameNumbers(frames, QRect(0, 0, 320, 192)), Range(5, 12));
  EXPECT_EQ(FrameNumbers(frames, QRect(320, 0, 320, 192)), Range(5, 12));
  EXPECT_TRUE(result.audio);  // the front file's sound

  // The rear layout at the rear file's own rate: its frames at 0.6, 0.8, 1.0 and 1.2 s.
  const QString rearOut = Out(QStringLiteral("rear.mp4"));
  const ExportResult rear = Export(Plan(*slowRear_, 0.45, 1.25), ExportLayout::kRear, rearOut);
  ASSERT_TRUE(rear.Ok()) << rear.error.toStdString();
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(rearOut)), Range(3, 6));
}

TEST_F(CameraFilesExportTest, JunkRearFileLeavesTheFrontCamera) {
  const QString out = Out(QStringLiteral("front.mp4"));
  const ExportResult result = Export(Plan(*junkRear_, 0.45, 1.25), ExportLayout::kFront, out);
  ASSERT_TRUE(result.Ok()) << result.error.toStdString();
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out)), Range(5, 12));
  // A layout that needs the rear picture says so instead of inventing one.
  EXPECT_FALSE(
      Export(Plan(*junkRear_, 0.45, 1.25), ExportLayout::kRear, Out(QStringLiteral("none.mp4")))
          .Ok());
}

TEST_F(CameraFilesExportTest, CopyKeepsEachCamerasPackets) {
  // Keyframes every second in each file: asked 1.2 to 1.8 s, written from 1 s to the end;
  // the rear file (5 fps) joins at its own keyframe at 1 s.
  const QString out = Out(QStringLiteral("copy.mp4"));
  QProcess process;
  process.start(QStringLiteral(ROADLOG_EXPORT_EXE),
                {*front_, QStringLiteral("--rear"), *slowRear_, QStringLiteral("--from"),
                 QStringLiteral("1.2"), QStringLiteral("--to"), QStringLiteral("1.8"),
                 QStringLiteral("--copy"), QStringLiteral("--json"), QStringLiteral("--out"), out});
  ASSERT_TRUE(process.waitForFinished(60'000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
  EXPECT_EQ(json.value(QStringLiteral("from")).toDouble(), 1.0);
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out, 0)), Range(10, 19));
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out, 1)), Range(5, 9));
  RecordingParser written;  // both cameras, the front file's sound and records
  ASSERT_EQ(written.Load(out), 0);
  ASSERT_EQ(written.VideoStreams().size(), 2u);
  EXPECT_EQ(written.VideoStreams()[1].width, 160);
  EXPECT_TRUE(written.HasMetadataTrack());
  EXPECT_NE(written.Audio().index, -1);
}

TEST_F(CameraFilesExportTest, CopiedRearCameraIsInStepWithTheFrontCut) {
  // The cameras encode apart: the front has a keyframe every second, the rear every 0.7 s.
  // Asked 1.2 to 1.8 s: the front is cut at its keyframes 1 s and 2 s; the rear joins at its
  // first keyframe after the cut, 1.4 s, 0.4 s into the clip, and ends with the front.
  const auto write = [this](const QString& name, cardgen::VideoOptions video,
                            cardgen::AudioKind audio) {
    cardgen::RecordingOptions options;
    options.video = {video};
    options.durationSec = 3;
    options.audio = audio;
    options.metadataTrack = false;
    const QString path = out_.filePath(name);
    EXPECT_TRUE(cardgen::WriteRecording(path, options));
    return path;
  };
  const QString front = write(QStringLiteral("f.mp4"), {160, 96, 10}, cardgen::AudioKind::kAac);
  cardgen::VideoOptions rearVideo{160, 96, 10};
  rearVideo.keyframeEvery = 7;
  const QString rear = write(QStringLiteral("r.mp4"), rearVideo, cardgen::AudioKind::kNone);
  const QString out = Out(QStringLiteral("copy.mp4"));
  QProcess process;
  process.start(QStringLiteral(ROADLOG_EXPORT_EXE),
                {front, QStringLiteral("--rear"), rear, QStringLiteral("--from"),
                 QStringLiteral("1.2"), QStringLiteral("--to"), QStringLiteral("1.8"),
                 QStringLiteral("--copy"), QStringLiteral("--out"), out});
  ASSERT_TRUE(process.waitForFinished(60'000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out, 0)), Range(10, 19));
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out, 1)), Range(14, 19));
  const std::vector<double> frontTimes = clip_frames::VideoTimes(out, 0);
  const std::vector<double> rearTimes = clip_frames::VideoTimes(out, 1);
  ASSERT_FALSE(frontTimes.empty());
  ASSERT_FALSE(rearTimes.empty());
  EXPECT_NEAR(frontTimes.front(), 0.0, 1e-3);
  EXPECT_NEAR(rearTimes.front(), 0.4, 1e-3);  // frame 14 at its true place after the cut
  EXPECT_NEAR(rearTimes.back(), frontTimes.back(), 1e-3);
}

// A card of `count` 1 s recordings of a layout (96 x 64 at 10 fps per camera, no sound), the
// pictures numbered on from the first recording's start; false when it could not be written.
bool WriteNumberedCard(const QString& dir, cardgen::CardLayoutKind layout, int count, int cameras) {
  cardgen::CardOptions options;
  options.count = count;
  options.eventEvery = 0;
  options.recording.durationSec = 1;
  options.recording.video.assign(static_cast<size_t>(cameras), {96, 64, 10});
  options.recording.audio = cardgen::AudioKind::kNone;
  options.recording.driveFrameIndex = true;
  QString error;
  const bool written = !cardgen::WriteLayoutCard(dir, layout, options, &error).isEmpty();
  EXPECT_TRUE(written) << error.toStdString();
  return written;
}

}  // namespace

TEST_F(CameraFilesExportTest, ActionCameraChaptersMakeOneClip) {
  // One recording of two 1 s chapter files, its pictures numbered on through the chapters.
  QTemporaryDir card;
  ASSERT_TRUE(WriteNumberedCard(card.path(), cardgen::CardLayoutKind::kActionCam, 1, 1));
  // The card's recording starts at 14:25:30 on the camera's clock: 0.5 s to 1.55 s in.
  constexpr int64_t kStartMs = (14 * 3600 + 25 * 60 + 30) * 1000;
  const ClipPlan plan = PlanExportOf(card.path(), ExportTime{true, kStartMs + 500},
                                     ExportTime{true, kStartMs + 1550}, QString());
  ASSERT_TRUE(plan.error.isEmpty()) << plan.error.toStdString();
  const QString out = Out(QStringLiteral("chapters.mp4"));
  const ExportResult result = Export(plan, ExportLayout::kFront, out);
  ASSERT_TRUE(result.Ok()) << result.error.toStdString();
  EXPECT_EQ(FrameNumbers(clip_frames::DecodeVideo(out)), Range(5, 15));
}

TEST_F(CameraFilesExportTest, DriveOfAnotherCamerasCardRunsOnThroughItsRecordings) {
  // Three 1 s moments of a dashcam's Record/ folder, front and rear files each: a range from
  // the first recording runs on into the other two, each piece with its rear camera's file.
  QTemporaryDir card;
  ASSERT_TRUE(WriteNumberedCard(card.path(), cardgen::CardLayoutKind::kDatedRecord, 3, 2));
  const QString folder = card.path() + u'/';
  const std::vector<DriveRecording> recordings = CardDriveRecordings(
      folder, RecordFolderScanner(RecordFolderScanner::Options{false}).ScanRecordFolder(folder));
  ASSERT_EQ(recordings.size(), 3u);
  const ClipPlan plan = PlanExportAmong(recordings, recordings[0].path, ExportTime{false, 500},
                                        ExportTime{false, 2500});
  ASSERT_TRUE(plan.error.isEmpty()) << plan.error.toStdString();
  ASSERT_EQ(plan.pieces.size(), 3u);
  for (const ClipPiece& piece : plan.pieces) EXPECT_FALSE(piece.rearPath.isEmpty());
  const QString out = Out(QStringLiteral("drive.mp4"));
  const ExportResult result = Export(plan, ExportLayout::kSideBySide, out);
  ASSERT_TRUE(result.Ok()) << result.error.toStdString();
  const std::vector<QImage> frames = clip_frames::DecodeVideo(out);
  EXPECT_EQ(FrameNumbers(frames, QRect(0, 0, 96, 64)), Range(5, 24));
  EXPECT_EQ(FrameNumbers(frames, QRect(96, 0, 96, 64)), Range(5, 24));
}
