// The viewer's capture and print commands as the main window runs them: the viewer as main()
// makes it (main window, playback controller, video and map windows) on a generated
// two-camera card with GPS, tiles from a local server, the pictures folder in a temporary
// home.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <memory>

#include "ControllerCard.h"
#include "TileServer.h"
#include "app/WorkFolder.h"
#include "cardgen/CardGen.h"
#include "map/window/CaptureMapWindow.h"
#include "map/window/MapBrowserProfile.h"
#include "map/window/MapWindows.h"
#include "playback/PlaybackController.h"
#include "report/ReportFiles.h"
#include "report/window/CaptureCommand.h"
#include "support/ImagePixels.h"
#include "ui/MessageBoxWatcher.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowLayout.h"
#include "viewer/Viewer.h"

namespace {

using pixels::CountNear;

constexpr int kEnglish = 1;
constexpr int kSettleMs = 10000;
constexpr int kPageReadyMs = 30000;

// The viewer as main() makes it, with its files in a temporary folder and tiles from the
// local server.
struct ViewerRig {
  explicit ViewerRig(const QString& tileTemplate) {
    Viewer::Options options;
    options.languageIndex = kEnglish;
    options.workFolder = &work;
    MapTileSettings tiles;
    for (MapTileLayer& layer : tiles.layers) layer = {tileTemplate, QStringLiteral("Test")};
    options.tiles = tiles;
    options.tileCacheRoot = temp.filePath(QStringLiteral("tiles"));
    viewer = std::make_unique<Viewer>(std::move(options));
    viewer->Show();
  }

  QTemporaryDir temp;
  WorkFolder work{temp.path()};
  std::unique_ptr<Viewer> viewer;
};

}  // namespace

class ViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void captureWritesBothCamerasAndTellsTheUser();
  void printWritesThePageWithTheMapOfTheMoment();
  void cleanupTestCase();

 private:
  TileServer server_;
  QTemporaryDir cardDir_;
  QString folder_;
  std::unique_ptr<ViewerRig> rig_;
};

void ViewerTest::initTestCase() {
  QVERIFY(server_.Start());
  folder_ = cardDir_.filePath(QStringLiteral("card/"));
  QCOMPARE(controller_card::WriteCard(folder_, 1, 6, 2, controller_card::kFps).size(), size_t(1));
  rig_ = std::make_unique<ViewerRig>(server_.TileTemplate());
  Viewer& viewer = *rig_->viewer;
  PlaybackController& controller = viewer.Controller();
  QVERIFY(viewer.Window().OpenFolder(folder_));
  viewer.Window().SelectRecording(0);
  QTRY_VERIFY_WITH_TIMEOUT(controller.HasRecording() && controller.MainState() == Player::State::kRunning, kSettleMs);
  // The map windows are made once the window has painted.
  QTRY_VERIFY_WITH_TIMEOUT(viewer.Maps() && viewer.Maps()->CaptureMap()->IsPageReady(),
                           kPageReadyMs);
}

void ViewerTest::cleanupTestCase() { rig_.reset(); }

void ViewerTest::captureWritesBothCamerasAndTellsTheUser() {
  PlaybackController& controller = rig_->viewer->Controller();
  controller.Pause();
  controller.SeekToSecond(1);
  QTRY_VERIFY_WITH_TIMEOUT(controller.PositionSecond() == 1, kSettleMs);
  QTest::qWait(300);  // the picture of the second reaches the views
  const QString folder = QDir::homePath() + QStringLiteral("/Pictures/Roadlog/capture");
  QDir(folder).removeRecursively();
  MessageBoxWatcher boxes;  // answers Close: the folder is not opened
  rig_->viewer->Window().RunCommand(mainlayout::id::kCapture);
  QCOMPARE(boxes.texts.size(), 1);
  QCOMPARE(boxes.texts[0].section(u'\n', 0, 0), CaptureCommand::CompleteText());
  const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
  QCOMPARE(files.size(), 2);
  QVERIFY(files[0].endsWith(QStringLiteral("_front.jpg")));
  QCOMPARE(files[1], QString(files[0]).replace(QStringLiteral("_front"), QStringLiteral("_rear")));
  for (const QString& name : files) {
    const QImage picture(folder + u'/' + name);
    QVERIFY2(!picture.isNull(), qPrintable(name));
    QCOMPARE(cardgen::ReadFrameIndex(picture), controller_card::kFps);  // second 1
  }
  QCOMPARE(controller.MainState(), Player::State::kPaused);  // paused before, paused after
}

void ViewerTest::printWritesThePageWithTheMapOfTheMoment() {
  Viewer& v = *rig_->viewer;
  PlaybackController& controller = v.Controller();
  QTRY_VERIFY_WITH_TIMEOUT(!v.Window().Busy(), 4000);  // the capture's busy time is over
  controller.SeekToSecond(2);
  controller.Play();
  QTRY_VERIFY_WITH_TIMEOUT(controller.MainState() == Player::State::kRunning, kSettleMs);
  QStringList opened;
  v.Companions().SetPreviewOpener([&](const QString& page) { opened << page; });
  v.Window().RunCommand(mainlayout::id::kPrint);
  QVERIFY(!v.Window().isEnabled());
  QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, CaptureMapWindow::kDrawWaitMs + kSettleMs);
  QCOMPARE(opened[0], rig_->work.FilePath(kReportPageFileName));
  QVERIFY(v.Window().isEnabled());
  QVERIFY(controller.MainState() != Player::State::kRunning);  // printing paused playback, and it stays paused

  // The camera pictures are those of the printed second.
  const int second = controller.PositionSecond();
  for (const QString& name : {kReportFrontPicture, kReportRearPicture}) {
    const int frame = cardgen::ReadFrameIndex(QImage(rig_->work.FilePath(name)));
    QVERIFY2(
        frame / controller_card::kFps == second,
        qPrintable(QStringLiteral("%1: frame %2, second %3").arg(name).arg(frame).arg(second)));
  }
  // The map picture is the map window's: the server's tiles (main streets), the marker.
  const QImage map(rig_->work.FilePath(kReportMapPicture));
  QCOMPARE(map.size(), CaptureMapWindow::kSize);
  QVERIFY(CountNear(map, QColor(246, 207, 110), map.rect(), 30) > 500);
  QVERIFY(CountNear(map, QColor(255, 140, 0), QRect(135, 210, 30, 30), 40) > 10);
  QVERIFY(!v.Maps()->CaptureMap()->isVisible());
  QFile page(opened[0]);
  QVERIFY(page.open(QIODevice::ReadOnly));
  const QByteArray bytes = page.readAll().mid(2);  // UTF-16 after its byte-order mark
  const QString html =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  QVERIFY(html.contains(QStringLiteral("<img src=\"./_map.bmp\">")));

  // The page as printed, for looking at.
  QWebEnginePage printed;
  QSignalSpy loaded(&printed, &QWebEnginePage::loadFinished);
  printed.load(QUrl::fromLocalFile(opened[0]));
  QVERIFY(loaded.wait(kSettleMs));
  QSignalSpy pdf(&printed, &QWebEnginePage::pdfPrintingFinished);
  printed.printToPdf(QStringLiteral(ROADLOG_BINARY_DIR "/report-with-map.pdf"),
                     QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                 QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QVERIFY(pdf.wait(kSettleMs));
  QVERIFY(pdf[0][1].toBool());
}

int main(int argc, char** argv) {
  // Captures go to the pictures folder of a home of the test's own.
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qunsetenv("XDG_CONFIG_HOME");
  RegisterMapUrlSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  ViewerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ViewerTest.moc"
