// roadlog [--lang ko|en|ja|zh] [FOLDER]: the viewer. One instance per user; a second start
// ends at once. With FOLDER the window lists that card's recordings as soon as it shows.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "app/AppPaths.h"
#include "app/ProfileFile.h"
#include "app/SingleInstanceLock.h"
#include "app/ViewerCommandLine.h"
#include "app/ViewerSettings.h"
#include "app/WorkFolder.h"
#include "app/viewer/MapWindowsHook.h"
#include "app/viewer/ViewerCompanions.h"
#include "map/MapTileSettings.h"
#include "map/window/MapBrowserProfile.h"
#include "playback/PlaybackController.h"
#include "playback/window/CNimVideoView.h"
#include "telemetry/window/CGraphDlg.h"
#include "ui/main/CRoadlogDlg.h"
#include "ui/main/VideoWindowsHook.h"
#include "ui/skin/FontConfigPreload.h"

namespace {

// How long the screenshot mode lets the first recording play before it takes the picture.
constexpr int kScreenshotDelayMs = 2500;

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int DesktopLanguage() {
  return LanguageOfLocale(
      DesktopLocaleName(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                        qEnvironmentVariable("LANG")),
      kBuildLanguageIndex);
}

// For scripts and documentation: plays the first recording for a moment, saves what the
// screen shows of the window, and quits.
void TakeScreenshotLater(CRoadlogDlg& window, const QString& path) {
  if (!window.ListView().rowMap.isEmpty()) window.SelectRecording(0);
  QTimer::singleShot(kScreenshotDelayMs, &window, [&window, path] {
    const QRect frame = window.frameGeometry();
    const QPixmap shot =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(path)) std::fprintf(stderr, "roadlog: cannot write %s\n", qPrintable(path));
    window.close();
  });
}

// Runs a job once, as soon as a widget has been painted for the first time: start-up work
// the first screen does not need waits until the user sees the window.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, std::function<void()> job)
      : QObject(widget), job_(std::move(job)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && job_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, parent(), std::exchange(job_, nullptr));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> job_;
};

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
  if (!instance.TryAcquire()) return 0;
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
  CRoadlogDlg::Options options;
  options.languageIndex = command.languageIndex >= 0 ? command.languageIndex : DesktopLanguage();
  options.settingsPath = SettingsFilePath(paths.programFolder, paths.programBaseName);
  options.workFolder = &workFolder;
  options.homePage =
      ReadProfileString(options.settingsPath, kSettingsSection, QStringLiteral("HOMEPAGE"));
  // Playback: the controller owns both players, the telemetry and the information
  // database; the companion windows connect themselves to it.
  MapWindowsHook mapHook;  // outlives the controller that follows through it
  PlaybackController controller;
  // The rear and full-screen windows, owned by the main window once it exists (Attach below).
  VideoWindowsHook videoWindows(&controller, options.languageIndex);
  options.controller = &controller;
  options.hooks.video = &videoWindows;
  options.hooks.maps = &mapHook;
  ViewerCompanions companions(&controller, options.languageIndex, &workFolder);
  options.hooks.dialogs = &companions;
  options.hooks.report = &companions;
  companions.SetMapCapture(&mapHook);  // the report's map picture
  const QString settingsPath = options.settingsPath;
  const int language = options.languageIndex;
  CRoadlogDlg window(std::move(options));
  videoWindows.Attach(&window);
  auto* graph = new CGraphDlg(&controller, language);
  window.AdoptGraphWindow(graph);
  companions.Attach(&window);

  // The map windows load the page the main window extracted; once both pages are up the
  // extracted files go. Playback moves the marker; a click on the route seeks. Their
  // browser engine takes several times as long to start as the whole main window, so they
  // are made once the window has shown (the hook keeps what the window asked meanwhile).
  const auto makeMapWindows = [&window, &workFolder, &mapHook, &controller, language,
                               settingsPath] {
    auto* maps =
        new MapWindows(&window,
                       {workFolder.FilePath(QStringLiteral("_map.html")), language,
                        ReadMapTileSettings(settingsPath), MapBrowserProfile::DefaultCacheRoot(),
                        [&workFolder] { workFolder.DeleteMapFiles(); }},
                       &window);
    QObject::connect(maps, &MapWindows::pageReady, &window, &CRoadlogDlg::MapPageReady);
    QObject::connect(maps, &MapWindows::seekRequested, &controller,
                     &PlaybackController::SeekToSecond);
    QObject::connect(&controller, &PlaybackController::telemetryShown, maps, [maps, &controller] {
      maps->SetRoute(controller.Telemetry().Timeline().GpsFixes());
      maps->ShowCurrent();
    });
    // Keys pressed in a map window do what they do in every window.
    QObject::connect(maps, &MapWindows::keyCommand, &controller,
                     &PlaybackController::RunKeyCommand);
    QObject::connect(&controller, &PlaybackController::recordingsLost, maps,
                     [maps] { maps->SetRoute({}); });
    mapHook.Attach(maps);
    // A recording that began playing before the maps existed shows its route now.
    if (controller.Telemetry().IsLoaded()) {
      maps->SetRoute(controller.Telemetry().Timeline().GpsFixes());
      maps->ShowCurrent();
    }
  };
  controller.SetMapFollower(&mapHook);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  new AfterFirstPaint(&window, [&controller, makeMapWindows] {
    controller.PrepareAudioDevices();
    makeMapWindows();
  });
  window.show();
  // Once the window shows: the folder of the command line, then the screenshot if asked for.
  QTimer::singleShot(0, &window, [&window, &command] {
    if (!command.folder.isEmpty()) window.OpenFolder(command.folder);
    if (!command.screenshot.isEmpty()) TakeScreenshotLater(window, command.screenshot);
  });
  return app.exec();
}
