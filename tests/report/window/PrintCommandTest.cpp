/*
 * Checks the way from the pictures on screen to a report page and its preview. The first two tests
 * give PrintCommand its input through the callbacks in PrintSources and replace the preview with a
 * recorder, then read the files left in the work folder. Start goes on working after it returns,
 * so they wait in the event loop for the page to be written or opened. The last test skips the
 * command: it writes the page files itself and opens the real preview, with a timer that closes
 * the dialog.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ReportWindowTests.h"
#include "app/WorkFolder.h"
#include "cardgen/CardGen.h"
#include "playback/Player.h"
#include "playback/window/VideoView.h"
#include "report/ReportFiles.h"
#include "report/window/PrintCommand.h"
#include "report/window/ReportPreview.h"
#include "ui/skin/SkinMessageBox.h"

namespace {

// Second 1 at this rate is frame 10, the number looked for in the saved pictures.
constexpr int kFps = 10;
constexpr int kSecond = 1;

// A front and a rear view showing a recording, as the main window and the rear window do.
struct Screen {
  Screen() {
    front.resize(160, 96);
    rear.resize(128, 64);
    front.show();
    rear.show();
    player.SetViews(front.Surface(), rear.Surface());
  }
  VideoView front{QStringLiteral("Video window 1")};
  VideoView rear{QStringLiteral("Video window 2")};
  // Declared after the views, so it is destroyed first, while the surfaces it was given still
  // exist.
  Player player;
};

// Searches the application's top-level windows, since the test holds no pointer to the notice. A
// box that is hidden or isn't a wait notice doesn't count.
bool NoticeShowing() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<SkinMessageBox*>(w);
    if (box && box->isVisible() && box->waitNotice) return true;
  }
  return false;
}

}  // namespace

class PrintCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void pageHoldsThePicturesOnScreen_data();
  void pageHoldsThePicturesOnScreen();
  void mapPictureMayComeLater_data();
  void mapPictureMayComeLater();
  void previewOpensOverTheLoadedPage();
};

// Qt Test finds this function by its _data suffix and runs the test of the same name once per row.
void PrintCommandTest::pageHoldsThePicturesOnScreen_data() {
  QTest::addColumn<int>("cameras");
  QTest::addColumn<bool>("gps");
  QTest::newRow("two cameras, position") << 2 << true;
  QTest::newRow("one camera, no GPS") << 1 << false;
}

void PrintCommandTest::pageHoldsThePicturesOnScreen() {
  QFETCH(int, cameras);
  QFETCH(bool, gps);
  QTemporaryDir dir;
  cardgen::RecordingOptions options;
  options.video = {{160, 96, kFps}, {128, 64, kFps}};
  // With one camera this drops the rear stream and leaves the front one.
  options.video.resize(static_cast<size_t>(cameras));
  options.durationSec = 3;
  options.audio = cardgen::AudioKind::kNone;
  const QString file = dir.filePath(QStringLiteral("rec.mp4"));
  QString error;
  QVERIFY2(cardgen::WriteRecording(file, options, &error), qPrintable(error));

  Screen screen;
  QVERIFY(screen.player.Open(file));
  QVERIFY(screen.player.Seek(MediaTime::OfSeconds(kSecond)));
  // The seek may finish later than the call, so the event loop runs until the picture has settled;
  // grabbing earlier could catch another frame.
  QTRY_VERIFY(screen.player.IsPictureSettled());

  QWidget main;
  main.resize(1024, 600);
  WorkFolder work(dir.path());
  PrintCommand command(&main, nullptr, 1, &work);
  QStringList opened;
  command.SetPreviewOpener([&](const QString& page) { opened << page; });
  QSignalSpy written(&command, &PrintCommand::pageWritten);
  PrintSources sources;
  sources.grabFrame = [&](int channel) {
    // Channel 0 is the front camera and any other channel the rear one.
    return screen.player.Grab(channel == 0 ? Camera::kFront : Camera::kRear);
  };
  // The callbacks capture locals by reference, so the screen has to outlive the command's use of
  // them.
  sources.inputs = [&] {
    ReportPageInputs in;
    in.languageIndex = 1;
    in.fileNameLabel = QStringLiteral("240315_142530_I2.mp4");
    in.position = kSecond;
    in.channels = screen.player.VideoStreamCount();
    if (gps) in.gps = ReportGpsRow{37.5, 127.0, 42};
    return in;
  };
  // The window is disabled beforehand, so finding it enabled at the end shows that the command did
  // it.
  main.setEnabled(false);
  command.Start(sources);
  // The preparing notice is up (in its own modal loop) until the pictures are taken, then
  // the page is written.
  bool noticeBeforePage = false;
  // Looks halfway through the delay, when the notice has to be up and no page written yet. The
  // result is kept in a flag and checked later, outside the timer's callback.
  QTimer::singleShot(PrintCommand::kPicturesDelayMs / 2, this,
                     [&] { noticeBeforePage = NoticeShowing() && written.isEmpty(); });
  QTRY_COMPARE(written.count(), 1);
  QVERIFY(noticeBeforePage);
  QVERIFY(!NoticeShowing());
  QVERIFY(main.isEnabled());
  QCOMPARE(opened, QStringList{work.FilePath(kReportPageFileName)});

  // The page's pictures are the frames on screen.
  const int expected = kSecond * kFps;
  QCOMPARE(cardgen::ReadFrameIndex(QImage(work.FilePath(kReportFrontPicture))), expected);
  if (cameras == 2) {
    QCOMPARE(cardgen::ReadFrameIndex(QImage(work.FilePath(kReportRearPicture))), expected);
  } else {
    // With one camera no rear file may appear, not even an empty one.
    QVERIFY(!QFile::exists(work.FilePath(kReportRearPicture)));
  }
  // No captureMap callback is set here, yet a position still yields a 300 x 450 picture. Without
  // GPS the file can't be loaded, and a null image has size 0 x 0.
  QCOMPARE(QImage(work.FilePath(kReportMapPicture)).size(), gps ? QSize(300, 450) : QSize(0, 0));
  QFile page(work.FilePath(kReportPageFileName));
  QVERIFY(page.open(QIODevice::ReadOnly));
  // The page is UTF-16: the two leading bytes are skipped and the rest is halved into code units,
  // so 202 bytes give 100. The array from readAll lives until the end of the statement, long
  // enough for the copy.
  const QString html = QString::fromUtf16(
      reinterpret_cast<const char16_t*>(page.readAll().constData() + 2), (page.size() - 2) / 2);
  QCOMPARE(html.contains(QStringLiteral("_screen_rear.bmp")), cameras == 2);
  QCOMPARE(html.contains(QStringLiteral("No Map")), !gps);
}

void PrintCommandTest::mapPictureMayComeLater_data() {
  QTest::addColumn<bool>("answerPicture");
  QTest::newRow("the map's picture") << true;
  QTest::newRow("no picture: the position picture") << false;
}

// No grabFrame callback is set, so the command also has to manage without camera pictures.
void PrintCommandTest::mapPictureMayComeLater() {
  QFETCH(bool, answerPicture);
  QTemporaryDir dir;
  WorkFolder work(dir.path());
  QWidget main;
  PrintCommand command(&main, nullptr, 1, &work);
  QStringList opened;
  command.SetPreviewOpener([&](const QString& page) { opened << page; });
  PrintSources sources;
  sources.inputs = [] {
    ReportPageInputs in;
    in.languageIndex = 1;
    in.fileNameLabel = QStringLiteral("240315_142530_I2.mp4");
    in.gps = ReportGpsRow{37.5, 127.0, 42};
    return in;
  };
  // The map window answers a while after it is asked, as when its tiles are still loading.
  constexpr int kLateMs = 700;
  QElapsedTimer asked;
  sources.captureMap = [&](std::function<void(const QImage&)> done) {
    asked.start();
    // The inner lambda copies done because it runs after captureMap has returned. A null image is
    // a valid answer and means that there is no map picture.
    QTimer::singleShot(kLateMs, this, [done, answerPicture] {
      QImage map(300, 450, QImage::Format_RGB32);
      map.fill(QColor(10, 200, 30));
      done(answerPicture ? map : QImage());
    });
  };
  command.Start(sources);
  QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
  // The clock starts only when the map is asked for, so this shows both that the request was made
  // and that the page waited for the late answer.
  QVERIFY(asked.isValid() && asked.elapsed() >= kLateMs);
  const QImage map(work.FilePath(kReportMapPicture));
  QCOMPARE(map.size(), QSize(300, 450));
  // BMP keeps colours exactly, so one pixel tells the map's picture from the position picture,
  // which has the same size.
  const bool green = map.pixelColor(150, 100) == QColor(10, 200, 30);
  QCOMPARE(green, answerPicture);
}

void PrintCommandTest::previewOpensOverTheLoadedPage() {
  QTemporaryDir dir;
  WorkFolder work(dir.path());
  ReportPageInputs in;
  in.languageIndex = 1;
  in.fileNameLabel = QStringLiteral("240315_142530_I2.mp4");
  in.memo = QStringLiteral("memo line");
  QImage front(160, 96, QImage::Format_RGB32);
  front.fill(Qt::darkBlue);
  const QString page = WriteReportFiles(work, in, front, QImage(), QImage());
  QVERIFY(!page.isEmpty());
  QWidget main;
  main.resize(1024, 600);
  main.show();
  QPrintPreviewDialog* preview = nullptr;
  QImage picture;
  // The poll is started before the preview opens, so it is served even if that call runs its own
  // event loop. The callback uses locals by reference, all of which outlive the timer.
  QTimer poll;
  poll.setInterval(50);
  connect(&poll, &QTimer::timeout, this, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
      if (!dialog || !dialog->isVisible()) continue;
      preview = dialog;
      // Let the preview paint its page, then take its picture and close it.
      QTimer::singleShot(1500, dialog, [&, dialog] {
        picture = dialog->grab().toImage();
        dialog->reject();
      });
      // Stopping the poll keeps a later tick from scheduling a second grab of the same dialog.
      poll.stop();
    }
  });
  poll.start();
  OpenReportPreview(&main, page);
  QTRY_VERIFY_WITH_TIMEOUT(!picture.isNull(), 30000);
  // By now the dialog may be gone, so the pointer is only tested and not followed.
  QVERIFY(preview);
  picture.save(QStringLiteral(ROADLOG_BINARY_DIR "/report-preview.png"));
}

QObject* NewPrintCommandTest() { return new PrintCommandTest; }

#include "PrintCommandTest.moc"
