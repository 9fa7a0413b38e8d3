#include "viewer/Viewer.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/InstanceHandover.h"
#include "app/WorkFolder.h"
#include "map/MapDrive.h"
#include "map/RedrawPacer.h"
#include "map/window/MapBrowserProfile.h"
#include "map/window/MapWindows.h"
#include "playback/OpenDrive.h"
#include "telemetry/window/GraphPanel.h"
#include "ui/main/MainWindow.h"

namespace {

// How often a handed-over folder waits for a modal window or a capture to end.
constexpr int kHandoverRetryMs = 250;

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

MainWindow::Options WindowOptions(const Viewer::Options& viewer, PlaybackController* controller,
                                  MainWindowHooks hooks) {
  MainWindow::Options options;
  options.languageIndex = viewer.languageIndex;
  options.settingsPath = viewer.settingsPath;
  options.workFolder = viewer.workFolder;
  options.homePage = viewer.homePage;
  options.controller = controller;
  options.hooks = std::move(hooks);
  return options;
}

}  // namespace

Viewer::Viewer(Options options)
    : options_(std::move(options)),
      videoWindows_(&controller_, options_.languageIndex),
      companions_(&controller_, options_.languageIndex, options_.workFolder) {
  Q_ASSERT(options_.workFolder);
  companions_.SetMapCapture(&mapHook_);  // the report's map picture
  MainWindowHooks hooks;
  hooks.video = &videoWindows_;
  hooks.maps = &mapHook_;
  hooks.dialogs = &companions_;
  hooks.report = &companions_;
  window_ = std::make_unique<MainWindow>(WindowOptions(options_, &controller_, std::move(hooks)));
  videoWindows_.Attach(window_.get());
  auto* graph = new GraphPanel(&controller_, options_.languageIndex);
  window_->AdoptGraphWindow(graph);
  // Spanning a drive, the graph draws the other recordings as they are read.
  OpenDrive* drive = &window_->OpenRecordingDrive();
  graph->SetDriveParts([drive](int record) { return drive->PartOf(record); });
  QObject::connect(drive, &OpenDrive::changed, graph, &GraphPanel::DrivePartsChanged);
  companions_.Attach(window_.get());
  controller_.SetMapFollower(&mapHook_);
  QObject::connect(&cards_, &CardWatch::cardFound, window_.get(), &MainWindow::OfferCard);
}

Viewer::~Viewer() = default;

void Viewer::Show() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window_->move(screen->availableGeometry().center() - window_->rect().center());
  }
  new AfterFirstPaint(window_.get(), [this] {
    controller_.PrepareAudioDevices();
    MakeMapWindows();
    cards_.Start();
  });
  window_->show();
}

void Viewer::MakeMapWindows() {
  // The map windows load the page the main window extracted; once both pages are up the
  // extracted files go. Playback moves the marker; a click on the route seeks.
  if (maps_) return;
  WorkFolder* work = options_.workFolder;
  MapWindowsSetup setup;
  setup.pagePath = work->FilePath(QStringLiteral("_map.html"));
  setup.languageIndex = options_.languageIndex;
  setup.tiles = options_.tiles ? *options_.tiles : ReadMapTileSettings(options_.settingsPath);
  setup.tileCacheRoot = options_.tileCacheRoot.isEmpty() ? MapBrowserProfile::DefaultCacheRoot()
                                                         : options_.tileCacheRoot;
  setup.deleteMapFiles = [work] { work->DeleteMapFiles(); };
  MainWindow* window = window_.get();
  auto* maps = new MapWindows(window, setup, window);
  maps_ = maps;
  QObject::connect(maps, &MapWindows::pageReady, window, &MainWindow::MapPageReady);
  QObject::connect(maps, &MapWindows::seekRequested, &controller_,
                   &PlaybackController::SeekToSecond);
  const auto showDrive = [this, maps] {
    maps->SetDrive(MapDriveOf(window_->OpenRecordingDrive(), controller_.RecordIndex(),
                              window_->Drives().unit));
  };
  const auto showRoute = [this, maps, showDrive] {
    maps->SetRoute(controller_.Telemetry().Timeline().GpsFixes());
    showDrive();
    maps->ShowCurrent();
  };
  // The rest of the drive, as its recordings are read; a click on it opens that recording.
  auto* driveRedraw = new RedrawPacer(kDriveRedrawMs, showDrive, maps);
  QObject::connect(&window->OpenRecordingDrive(), &OpenDrive::changed, driveRedraw,
                   [this, driveRedraw] {
                     if (window_->OpenRecordingDrive().Telemetry().Complete()) {
                       driveRedraw->Flush();
                     } else {
                       driveRedraw->Request();
                     }
                   });
  QObject::connect(window, &MainWindow::speedUnitChanged, driveRedraw, &RedrawPacer::Request);
  QObject::connect(maps, &MapWindows::driveSeekRequested, &controller_,
                   [this](int recordIndex, int second) {
                     // Only a listed recording opens (its row); one the filters hide does not.
                     const std::vector<int>& order = controller_.RowOrder();
                     const auto row = std::find(order.begin(), order.end(), recordIndex);
                     if (row != order.end())
                       controller_.SelectRecordingAt(static_cast<int>(row - order.begin()), second);
                   });
  QObject::connect(&controller_, &PlaybackController::telemetryShown, maps, showRoute);
  // Keys pressed in a map window do what they do in every window.
  QObject::connect(maps, &MapWindows::keyCommand, &controller_, &PlaybackController::RunKeyCommand);
  QObject::connect(&controller_, &PlaybackController::recordingsLost, maps,
                   [maps] { maps->SetRoute({}); });
  mapHook_.Attach(maps);
  // A recording that began playing before the maps existed shows its route now.
  if (controller_.Telemetry().IsLoaded()) showRoute();
}

void Viewer::ReceiveHandovers(HandoverServer* server) {
  MainWindow* window = window_.get();
  PlaybackController* controller = &controller_;
  auto pending = std::make_shared<QString>();
  auto* retry = new QTimer(window);
  retry->setSingleShot(true);
  retry->setInterval(kHandoverRetryMs);
  const auto openPending = [window, controller, pending, retry] {
    if (pending->isEmpty()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        controller->IsBusy() || !window->isEnabled()) {
      retry->start();
      return;
    }
    const QString folder = std::exchange(*pending, QString());
    if (controller->IsFullScreen()) controller->ToggleFullScreen();
    window->OpenPath(folder);
  };
  QObject::connect(retry, &QTimer::timeout, window, openPending);
  QObject::connect(server, &HandoverServer::requested, window,
                   [window, pending, openPending](const HandoverRequest& request) {
                     if (window->isMinimized()) window->showNormal();
                     window->raise();
                     window->activateWindow();
                     if (request.folder.isEmpty()) return;
                     *pending = request.folder;
                     QTimer::singleShot(0, window, openPending);
                   });
}
