// roadlog-report: the report of one second of a recording as a PDF, read back with poppler.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "cardgen/CardGen.h"
#include "library/InfoDatabase.h"
#include "library/InfoSchema.h"
#include "playback/RecordingParser.h"
#include "telemetry/MetadataTimeline.h"

namespace {

// Frames are numbered from 0 at this rate, so second 2 starts at frame 2 * 10 = 20, the index
// expected in the front picture.
constexpr int kFps = 10;
constexpr int kSecond = 2;

// An exit code of -1 means the program didn't start or finish in time, -2 that it crashed; other
// values are the program's own. The texts stay empty in the -1 case.
struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs a program to its end and collects both output streams. It blocks without needing an event
// loop, and a program still running at the timeout is killed when the QProcess goes out of scope.
ToolRun Start(const QString& program, const QStringList& arguments, int timeoutMs = 90000) {
  QProcess process;
  process.start(program, arguments);
  ToolRun run;
  if (!process.waitForFinished(timeoutMs)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Gives each test its own temporary folder with a fresh four-second recording from two cameras. A
// failed assertion in SetUp keeps the test body from running.
class ReportTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    cardgen::RecordingOptions options;
    // The two cameras differ in size, so a picture taken from the PDF can be matched to its camera
    // by size alone.
    options.video = {cardgen::VideoOptions{320, 180, kFps}, cardgen::VideoOptions{160, 96, kFps}};
    options.durationSec = 4;
    options.noFixLengthSec = 0;
    options.start = QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
    // The file name is made from the start time, and the memo test below reads the recording's id
    // back out of it.
    recording_ = dir_.filePath(cardgen::RecordingFileName(options.start, false, 2));
    QString error;
    ASSERT_TRUE(cardgen::WriteRecording(recording_, options, &error)) << error.toStdString();
  }

  QTemporaryDir dir_;
  QString recording_;
};

}  // namespace

// The memo is stored and the expected figures are read through the program's own classes first;
// then the tool runs as a separate process, and its PDF is checked for text, embedded pictures and
// page shape.
TEST_F(ReportTool, WritesTheMomentsPicturesAndFiguresAsAPdf) {
  // A memo with markup and quotes is printed as text.
  const QString memo = QStringLiteral("Rear-ended at the lights <b>\"red\"</b> & stopped");
  {
    // The block ends the database object's life before the tool, another process, is started on
    // the same folder.
    InfoDatabase db;
    const QString name = QFileInfo(recording_).fileName();
    // The id is the date and time digits without the separator at index 6: a name starting with
    // 240315_142530 gives 240315142530, which a double holds exactly.
    const double recId = (name.mid(0, 6) + name.mid(7, 6)).toDouble();
    db.OpenInfoDatabase(dir_.filePath(kInfoFileName), recId);
    ASSERT_TRUE(db.SaveMemo(recId, memo));
  }
  // The figures the viewer shows for that second.
  RecordingParser parse;
  ASSERT_EQ(parse.Load(recording_), 0);
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&parse, 4000, {});
  // Both lists are indexed by whole second. The expected figures come from the recording itself,
  // so they follow the generator if its telemetry changes.
  const int speed = timeline.Speeds()[kSecond];
  const GpsFix fix = timeline.GpsFixes()[kSecond];
  ASSERT_TRUE(fix.valid);
  // A speed of zero could also be printed when no telemetry was read, so the check needs a moving
  // car.
  ASSERT_GT(speed, 0);

  const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
  const ToolRun run = Start(
      QStringLiteral(ROADLOG_REPORT_TOOL),
      {QStringLiteral("--at"), QString::number(kSecond), QStringLiteral("--out"), pdf, recording_});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

  // The "-" sends the text to standard output, where Start collects it.
  const ToolRun text = Start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_EQ(text.exitCode, 0) << "pdftotext (poppler-utils) is needed";
  // Runs of blanks and line breaks become single spaces, so a phrase is found even where the
  // layout splits it.
  const QString page = text.out.simplified();
  EXPECT_TRUE(page.contains(QStringLiteral("2024 / 03 / 15"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("(00:02)"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("%1 km/h").arg(speed))) << page.toStdString();
  EXPECT_TRUE(page.contains(QString::number(fix.latitude, 'f', 6))) << page.toStdString();
  // The memo box wraps anywhere, so its text is compared without blanks.
  QString packed = page;
  packed.removeIf([](QChar c) { return c.isSpace(); });
  EXPECT_TRUE(packed.contains(QStringLiteral("<b>\"red\"</b>&stopped"))) << page.toStdString();

  // The page's pictures are the frames of that second, both cameras at their own sizes.
  const QString images = dir_.filePath(QStringLiteral("img"));
  ASSERT_TRUE(QDir().mkpath(images));
  // Only page 1 is unpacked, into files whose names start with "i" in the folder made above.
  ASSERT_EQ(Start(QStringLiteral("pdfimages"),
                  {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), pdf, images + QStringLiteral("/i")})
                .exitCode,
            0);
  QList<QSize> frames;
  for (const QFileInfo& file : QDir(images).entryInfoList(QDir::Files, QDir::Name)) {
    const QImage image(file.filePath());
    // Other images on the page, such as a map, don't carry frame number 20 and drop out here.
    // Sorting by name keeps the order in which pdfimages numbered them, so the front picture comes
    // first.
    if (cardgen::ReadFrameIndex(image) == kSecond * kFps) frames << image.size();
  }
  EXPECT_EQ(frames, (QList<QSize>{QSize(320, 180), QSize(160, 96)}));

  // The first page renders (the picture committed beside the documentation is made so).
  ASSERT_EQ(
      Start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             QStringLiteral("-singlefile"), pdf, dir_.filePath(QStringLiteral("page"))})
          .exitCode,
      0);
  // With -singlefile, pdftoppm adds no page number, so the file is simply page.png.
  const QImage first(dir_.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(first.isNull());
  EXPECT_LT(first.width(), first.height());  // portrait
}

TEST_F(ReportTool, PicturesComeFromEachCamerasFile) {
  // A recording kept as a file per camera: the front file with the telemetry, the rear one
  // at its own size and rate; each picture is its own file's frame of the second.
  cardgen::RecordingOptions front;
  front.video = {cardgen::VideoOptions{320, 180, kFps}};
  front.durationSec = 4;
  // The rear options start as a copy of the front ones, so the length stays equal and only the
  // lines below differ. Without a metadata track the telemetry can come from the front file alone.
  cardgen::RecordingOptions rear = front;
  rear.video = {cardgen::VideoOptions{160, 96, 5}};
  rear.audio = cardgen::AudioKind::kNone;
  rear.metadataTrack = false;
  // The two names share the date and time and differ only in the last letter.
  const QString frontPath = dir_.filePath(QStringLiteral("20240315_142530_NF.mp4"));
  const QString rearPath = dir_.filePath(QStringLiteral("20240315_142530_NR.mp4"));
  ASSERT_TRUE(cardgen::WriteRecording(frontPath, front));
  ASSERT_TRUE(cardgen::WriteRecording(rearPath, rear));
  const QString pdf = dir_.filePath(QStringLiteral("files.pdf"));
  const ToolRun run = Start(QStringLiteral(ROADLOG_REPORT_TOOL),
                            {QStringLiteral("--at"), QString::number(kSecond),
                             QStringLiteral("--out"), pdf, frontPath, rearPath});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString images = dir_.filePath(QStringLiteral("files"));
  ASSERT_TRUE(QDir().mkpath(images));
  ASSERT_EQ(Start(QStringLiteral("pdfimages"),
                  {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), pdf, images + QStringLiteral("/i")})
                .exitCode,
            0);
  QList<std::pair<QSize, int>> pictures;
  for (const QFileInfo& file : QDir(images).entryInfoList(QDir::Files, QDir::Name)) {
    const QImage image(file.filePath());
    const int index = cardgen::ReadFrameIndex(image);
    // Any picture with a readable frame number is kept, whatever the number, so a wrong frame
    // shows up in the comparison instead of vanishing from the list.
    if (index >= 0) pictures.append({image.size(), index});
  }
  // Second 2 is frame 20 at 10 frames per second but frame 10 at 5, so using the front camera's
  // rate for the rear file would fail here.
  EXPECT_EQ(pictures, (QList<std::pair<QSize, int>>{{QSize(320, 180), kSecond * kFps},
                                                    {QSize(160, 96), kSecond * 5}}));
}

TEST_F(ReportTool, RefusesBadInputAndWritesNothing) {
  const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
  // Each case breaks one thing: a second past the four-second recording, a time that isn't a
  // number, a missing recording and an output folder that doesn't exist.
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{QStringLiteral("--at"), QStringLiteral("9"), QStringLiteral("--out"), pdf, recording_},
       "beyond the end"},
      {{QStringLiteral("--at"), QStringLiteral("x"), QStringLiteral("--out"), pdf, recording_},
       "--at needs"},
      {{QStringLiteral("--at"), QStringLiteral("1"), QStringLiteral("--out"), pdf,
        dir_.filePath(QStringLiteral("missing.mp4"))},
       "is not a file"},
      {{QStringLiteral("--at"), QStringLiteral("1"), QStringLiteral("--out"),
        dir_.filePath(QStringLiteral("no/such/folder/report.pdf")), recording_},
       "roadlog-report:"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Start(QStringLiteral(ROADLOG_REPORT_TOOL), c.arguments);
    // Exactly 1 is a refusal by the tool itself; a crash would show as -2 and a hang as -1.
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
  }
  // The first three cases share this path, so one look after the loop covers them all.
  EXPECT_FALSE(QFile::exists(pdf));
  // The missing output folder must not be created on the way to the failure either.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("no"))));
}
