// roadlog [--lang ko|en|ja|zh] [FOLDER]: the viewer. One instance per user; a second start
// hands its folder to the running viewer, which comes to the front, and ends at once. With
// FOLDER the window lists that card's recordings as soon as it shows.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <utility>

#include "app/AppPaths.h"
#include "app/InstanceHandover.h"
#include "app/ProfileFile.h"
#include "app/SingleInstanceLock.h"
#include "app/Translation.h"
#include "app/ViewerCommandLine.h"
#include "app/ViewerSettings.h"
#include "app/WorkFolder.h"
#include "map/window/MapBrowserProfile.h"
#include "playback/PlaybackController.h"
#include "ui/main/MainWindow.h"
#include "ui/skin/FontConfigPreload.h"
#include "viewer/Viewer.h"

namespace {

// The screenshot mode takes its picture this long after the first recording has opened: its
// rear window shows 200 ms after the open, and the picture has moved on while the recording
// is still far from its end (the demo's recordings last 2 s; between two recordings the rear
// window is hidden).
constexpr int kScreenshotAfterOpenMs = 1000;
// ...or this long after the window showed, when no recording opens (an empty card).
constexpr int kScreenshotFallbackMs = 8000;
// How long a second start waits for the running viewer to take its request: long enough for
// a viewer that is still starting up on a busy computer.
constexpr int kHandoverTimeoutMs = 10000;

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// The screen's area of the main window and of the companion windows showing with it (the
// rear camera, the maps, the graph): everything a person sees of the viewer. Windows drawn
// but never put on the screen (the print's map) do not count.
QRect ViewerScreenArea(const QWidget& window) {
  QRect area = window.frameGeometry();
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget == &window || !widget->isVisible() || widget->isMinimized() ||
        widget->testAttribute(Qt::WA_DontShowOnScreen)) {
      continue;
    }
    const Qt::WindowType type = widget->windowType();
    if (type == Qt::ToolTip || type == Qt::Popup) continue;
    area |= widget->frameGeometry();
  }
  return area.intersected(window.screen()->geometry());
}

// For scripts and documentation: plays the first recording for a moment, saves what the
// screen shows of the viewer's windows, and quits.
void TakeScreenshotLater(MainWindow& window, PlaybackController& controller, const QString& path) {
  auto* timer = new QTimer(&window);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, &window, [&window, path] {
    const QRect area = ViewerScreenArea(window);
    const QPixmap shot =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!shot.save(path)) std::fprintf(stderr, "roadlog: cannot write %s\n", qPrintable(path));
    window.close();
  });
  QObject::connect(
      &controller, &PlaybackController::recordingLoaded, timer,
      [timer] { timer->start(kScreenshotAfterOpenMs); }, Qt::SingleShotConnection);
  timer->start(kScreenshotFallbackMs);
  if (!window.ListView().rowMap.isEmpty()) window.SelectRecording(0);
}

// A second start: the running viewer comes to the front and opens the folder, if any.
int HandOverToRunningViewer(int argc, char** argv, const ViewerCommandLine& command,
                            const QString& lockFolder) {
  QCoreApplication app(argc, argv);
  HandoverRequest request;
  if (!command.folder.isEmpty()) {
    request.folder = QDir::cleanPath(QDir::current().absoluteFilePath(command.folder));
  }
  if (!SendHandover(HandoverSocketPath(lockFolder), request, kHandoverTimeoutMs)) {
    std::fputs("roadlog: a viewer is already running and did not answer\n", stderr);
  }
  return 0;
}

// Qt's own texts (the buttons and labels of the file choosers and of standard buttons) in the
// window's language, from Qt's translations when they are installed.
void LoadQtTexts(QApplication& app, int languageIndex) {
  static const char* const kQtLocales[] = {"ko", nullptr, "ja", "zh_CN"};
  const char* locale = kQtLocales[languageIndex];
  if (!locale) return;
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_") + QLatin1String(locale),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Options first: --help and --version need no display.
  const ViewerCommandLine command = ParseViewerCommandLine(Arguments(argc, argv));
  switch (command.action) {
    case ViewerCommandLine::Action::Help:
      std::fputs(qPrintable(ViewerUsage()), stdout);
      return 0;
    case ViewerCommandLine::Action::Version:
      std::printf("roadlog %s\n", ROADLOG_VERSION);
      return 0;
    case ViewerCommandLine::Action::Error:
      std::fprintf(stderr, "roadlog: %s\n%s", qPrintable(command.error), qPrintable(ViewerUsage()));
      return 2;
    case ViewerCommandLine::Action::Run:
      break;
  }

  SingleInstanceLock instance;
  const QString lockFolder = QFileInfo(instance.LockFilePath()).absolutePath();
  if (!instance.TryAcquire()) return HandOverToRunningViewer(argc, argv, command, lockFolder);
  // Read while the application object connects to the display.
  const FontConfigPreload fontConfig;

  // The map pages fetch their tiles through the program's own scheme, which must be known
  // before the application object exists; the browser engine shares the GL context.
  RegisterMapUrlSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("roadlog"));
  QApplication::setApplicationVersion(QStringLiteral(ROADLOG_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("roadlog"));

  const AppPaths paths = AppPaths::OfThisProgram();
  WorkFolder workFolder;
  Viewer::Options options;
  options.languageIndex = command.languageIndex >= 0 ? command.languageIndex : DesktopLanguage();
  LoadQtTexts(app, options.languageIndex);
  const InstalledTranslation translation(options.languageIndex);
  options.settingsPath = SettingsFilePath(paths.programFolder, paths.programBaseName);
  options.workFolder = &workFolder;
  options.homePage =
      ReadProfileString(options.settingsPath, kSettingsSection, QStringLiteral("HOMEPAGE"));
  Viewer viewer(std::move(options));
  HandoverServer handover;
  if (!handover.Listen(HandoverSocketPath(lockFolder))) {
    std::fputs("roadlog: cannot listen for later starts\n", stderr);
  }
  viewer.ReceiveHandovers(&handover);
  viewer.Show();
  // Once the window shows: the folder of the command line, then the screenshot if asked for.
  QTimer::singleShot(0, &viewer.Window(), [&viewer, &command] {
    if (!command.folder.isEmpty()) viewer.Window().OpenPath(command.folder);
    if (!command.screenshot.isEmpty()) {
      TakeScreenshotLater(viewer.Window(), viewer.Controller(), command.screenshot);
    }
  });
  return app.exec();
}
