// roadlog-play --grab-at: the stills of an exact second, and what it says when it cannot.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "cardgen/CardGen.h"

namespace {

constexpr int kFps = 10;
constexpr int kSeconds = 2;
constexpr int kLastFrame = kFps * kSeconds - 1;

struct PlayRun {
  int exitCode = -1;  // -1: did not finish in time
  QString err;
};

PlayRun Play(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(ROADLOG_PLAY_EXE), arguments);
  PlayRun run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Frame index of a saved still, -1 when it is missing or shows none.
int StillIndex(const QString& path) {
  const QImage image(path);
  return image.isNull() ? -1 : cardgen::ReadFrameIndex(image);
}

class GrabAtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    cardgen::RecordingOptions options;
    options.video = {{160, 96, kFps}, {128, 64, kFps}};
    options.durationSec = kSeconds;
    options.audio = cardgen::AudioKind::kNone;
    recording_ = dir_->filePath(QStringLiteral("two.mp4"));
    QString error;
    ASSERT_TRUE(cardgen::WriteRecording(recording_, options, &error)) << error.toStdString();
  }
  static void TearDownTestSuite() { delete dir_; }
  static QString At(const QString& name) { return dir_->filePath(name); }

  static QTemporaryDir* dir_;
  static QString recording_;
};
QTemporaryDir* GrabAtTest::dir_ = nullptr;
QString GrabAtTest::recording_;

TEST_F(GrabAtTest, SavesTheFrontAndRearStillsOfTheSecond) {
  const struct {
    const char* seconds;
    const char* out;
    const char* rear;
    int frame;
  } cases[] = {
      {"1", "one.png", "one.rear.png", kFps},
      // Past the end is the last frame, however far: a huge second must not overflow.
      {"60", "late.png", "late.rear.png", kLastFrame},
      {"1e16", "huge.png", "huge.rear.png", kLastFrame},
      {"1e300", "vast.png", "vast.rear.png", kLastFrame},
      // Without an extension the stills are PNG files, the rear one named "<out>.rear".
      {"1", "still", "still.rear", kFps},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const PlayRun run = Play({QStringLiteral("--grab-at"), QLatin1String(c.seconds),
                              QStringLiteral("--out"), At(QLatin1String(c.out)), recording_});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(StillIndex(At(QLatin1String(c.out))), c.frame);
    EXPECT_EQ(StillIndex(At(QLatin1String(c.rear))), c.frame);
  }
}

TEST_F(GrabAtTest, SavesEachCameraFilesStillOfTheSecond) {
  // A recording kept as a file per camera, the files of different lengths and rates: each
  // still is the first frame of its own file at or after the second (or its last frame).
  const auto write = [](const QString& path, int fps, int seconds) {
    cardgen::RecordingOptions options;
    options.video = {{128, 64, fps}};
    options.durationSec = seconds;
    options.audio = cardgen::AudioKind::kNone;
    return cardgen::WriteRecording(path, options);
  };
  const QString rear = At(QStringLiteral("cam_rear.mp4"));
  const QString side = At(QStringLiteral("cam_side.mp4"));
  const QString junk = At(QStringLiteral("cam_junk.mp4"));
  ASSERT_TRUE(write(rear, 5, 1));
  ASSERT_TRUE(write(side, 20, 2));
  {
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no media here");
  }
  ASSERT_TRUE(write(At(QStringLiteral("cam_front.mp4")), kFps, kSeconds));
  const QString front = At(QStringLiteral("cam_front.mp4"));
  const struct {
    QStringList files;
    const char* seconds;
    const char* out;
    std::vector<std::pair<const char*, int>> stills;  // file, frame index (-1: not written)
  } cases[] = {
      {{front, rear}, "0.5", "a.png", {{"a.png", 5}, {"a.rear.png", 3}}},
      // Past the rear file's end, the rear camera keeps its last picture.
      {{front, rear}, "1.5", "b.png", {{"b.png", 15}, {"b.rear.png", 4}}},
      {{front, rear, side},
       "1.25",
       "c.png",
       {{"c.png", 13}, {"c.rear.png", 4}, {"c.camera3.png", 25}}},
      // A junk rear file is no camera: the front still alone.
      {{front, junk}, "1", "d.png", {{"d.png", kFps}, {"d.rear.png", -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    QStringList arguments{QStringLiteral("--grab-at"), QLatin1String(c.seconds),
                          QStringLiteral("--out"), At(QLatin1String(c.out))};
    const PlayRun run = Play(arguments + c.files);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const auto& [file, frame] : c.stills) {
      EXPECT_EQ(StillIndex(At(QLatin1String(file))), frame) << file;
    }
  }
}

TEST_F(GrabAtTest, SaysWhatWentWrong) {
  // A FIFO named like a recording: opening it would wait for a writer for ever.
  const QString fifo = At(QStringLiteral("240101_000000_I1.mp4"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A recording whose pictures are all gone: its media data zeroed after the index.
  const QString blank = At(QStringLiteral("blank.mp4"));
  {
    cardgen::RecordingOptions options;
    options.video = {{160, 96, kFps}};
    options.durationSec = kSeconds;
    options.audio = cardgen::AudioKind::kNone;
    options.indexFirst = true;
    ASSERT_TRUE(cardgen::WriteRecording(blank, options));
    QFile file(blank);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("mdat") + 4;
    ASSERT_GT(data, 4);
    file.seek(data);
    file.write(QByteArray(bytes.size() - data, '\0'));
  }
  const QString out = At(QStringLiteral("bad.png"));
  const struct {
    QStringList arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"--grab-at", "abc", "--out", out, recording_}, 2, "bad time \"abc\""},
      {{"--grab-at", "-1", "--out", out, recording_}, 1, "bad time -1"},
      {{"--grab-at", "1", recording_}, 2, "--grab-at SECONDS and --out PATH go together"},
      {{"--out", out, recording_}, 2, "--grab-at SECONDS and --out PATH go together"},
      {{"--grab-at", "1", "--out", out, fifo}, 1, "cannot open"},
      {{"--grab-at", "1.5", "--out", out, blank}, 1, "nothing could be decoded at 1.5 s"},
      {{"--grab-at", "1", "--out", At(QStringLiteral("no/such/folder/x.png")), recording_},
       1,
       "cannot save the front picture to"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const PlayRun run = Play(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

}  // namespace
