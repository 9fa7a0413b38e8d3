// Window benchmark: how long the main window's event loop can stall. A 10 ms timer runs
// while the window loads the scan benchmark's card of 10,000 recordings and while it opens
// a recording through its playback controller (a first open, and the next file while one
// plays); its worst lateness is the longest time the window could not draw or answer.
// Also the start-up to the first painted main window, against a minimal Qt Widgets window,
// each measured in a fresh process from its main() to the first paint (median of several). Prints
// `name value unit`.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "BenchFigures.h"
#include "ScanCard.h"
#include "app/WorkFolder.h"
#include "cardgen/CardGen.h"
#include "library/RecordName.h"
#include "playback/VideoSurface.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "ui/main/MainWindow.h"
#include "ui/skin/FontConfigPreload.h"

namespace {

using bench::Median;

constexpr int kProbeMs = 10;
constexpr int kStartRuns = 7;
// How long the window keeps playing after the open, so decoding's first seconds count too.
constexpr int kAfterOpenMs = 1500;

// The worst lateness of a 10 ms timer while it runs.
class StallProbe {
 public:
  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kProbeMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      const qint64 late = now - last_ - kProbeMs * 1'000'000LL;
      worstNs_ = std::max(worstNs_, late);
      last_ = now;
    });
  }
  void Start() {
    worstNs_ = 0;
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  double StopMs() {
    timer_.stop();
    // The time since the last tick counts too: a stall at the very end is still a stall.
    worstNs_ = std::max(worstNs_, clock_.nsecsElapsed() - last_ - kProbeMs * 1'000'000LL);
    return static_cast<double>(worstNs_) / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 worstNs_ = 0;
};

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct OpenFigures {
  double callMs = 0;   // SelectRecording's own time
  double readyMs = 0;  // until recordingLoaded
  double stallMs = 0;  // worst lateness from the call to kAfterOpenMs after it
  bool playing = false;
};

// One selection through the playback controller, timed from the call to the recording
// playing, with the event loop probed all along.
OpenFigures TimeSelection(PlaybackController& controller, int row) {
  OpenFigures figures;
  StallProbe probe;
  QEventLoop loop;
  QElapsedTimer timer;
  const QMetaObject::Connection done =
      QObject::connect(&controller, &PlaybackController::recordingLoaded, &loop, [&] {
        figures.readyMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        loop.quit();
      });
  probe.Start();
  timer.start();
  controller.SelectRecording(row);
  figures.callMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (controller.IsOpening()) {
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QObject::disconnect(done);
  Wait(kAfterOpenMs);
  figures.stallMs = probe.StopMs();
  figures.playing = controller.State() == ControlState::Playing;
  return figures;
}

// The main window's options as the viewer sets them, its settings file in a temporary folder.
MainWindow::Options WindowOptions(const QTemporaryDir& dir, WorkFolder& work,
                                   PlaybackController& controller) {
  MainWindow::Options options;
  options.settingsPath = dir.filePath(QStringLiteral("roadlog.ini"));
  options.workFolder = &work;
  options.controller = &controller;
  return options;
}

// Child process: show a window, print the milliseconds since the process started once it
// has been painted, and quit.
int StartupChild(int argc, char** argv, bool mainWindow) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  // The viewer reads the font configuration while its application object starts.
  std::optional<FontConfigPreload> fontConfig;
  if (mainWindow) fontConfig.emplace();
  QApplication app(argc, argv);
  auto report = [&sinceStart] {
    std::printf("%.1f\n", static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  };
  class Painted : public QObject {
   public:
    explicit Painted(std::function<void()> done) : done_(std::move(done)) {}
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Paint && done_) {
        QTimer::singleShot(0, qApp, done_);
        done_ = nullptr;
      }
      return QObject::eventFilter(object, event);
    }

   private:
    std::function<void()> done_;
  } painted(report);
  if (mainWindow) {
    QTemporaryDir dir;
    WorkFolder work(dir.path());
    PlaybackController controller;
    MainWindow window(WindowOptions(dir, work, controller));
    window.installEventFilter(&painted);
    window.show();
    return app.exec();
  }
  QWidget window;
  window.resize(1024, 600);
  window.installEventFilter(&painted);
  window.show();
  return app.exec();
}

// The child's own figure: from its main() to its first painted window (the program image
// is the same for both kinds, so loading it costs both the same).
double StartupOnce(const QString& self, const QString& mode) {
  QProcess child;
  child.start(self, {mode});
  if (!child.waitForFinished(30000)) return -1;
  return child.readAllStandardOutput().trimmed().toDouble();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (argc == 2 && QByteArray(argv[1]) == "--startup-main") return StartupChild(argc, argv, true);
  if (argc == 2 && QByteArray(argv[1]) == "--startup-minimal") {
    return StartupChild(argc, argv, false);
  }

  QApplication app(argc, argv);
  // The start-ups first, while this process is idle: later it plays a recording, whose
  // decoding would compete with the measured processes for the processors.
  const QString self = QCoreApplication::applicationFilePath();
  // Alternating, so a busy moment of the machine weighs on both alike.
  std::vector<double> mainRuns;
  std::vector<double> minimalRuns;
  for (int i = 0; i < kStartRuns; ++i) {
    mainRuns.push_back(StartupOnce(self, QStringLiteral("--startup-main")));
    minimalRuns.push_back(StartupOnce(self, QStringLiteral("--startup-minimal")));
  }
  const double startMain = Median(mainRuns);
  const double startMinimal = Median(minimalRuns);

  QTemporaryDir dir;
  const QString big = dir.filePath(QStringLiteral("scan-card"));
  scancard::MakeCard(big);
  const QString small = dir.filePath(QStringLiteral("card"));
  cardgen::CardOptions cardOptions;
  cardOptions.count = 2;
  cardOptions.recording.video = {{1280, 720, 30}, {640, 360, 30}};
  cardOptions.recording.durationSec = 10;
  if (cardgen::WriteCard(small, cardOptions).size() != 2) {
    std::fprintf(stderr, "window bench: cannot write the recording card\n");
    return 1;
  }

  // The window as the viewer runs it: the playback controller with both players, the
  // information database and the telemetry, on the window's front view and a rear view.
  WorkFolder work(dir.path());
  PlaybackController controller;
  MainWindow window(WindowOptions(dir, work, controller));
  VideoView rear(QStringLiteral("rear"));
  rear.resize(320, 180);
  controller.AttachMainWindows(rear.Surface(), window.FrontView()->Surface());
  controller.AttachFullScreenWindows(std::make_shared<VideoSurface>(),
                                     std::make_shared<VideoSurface>());
  window.show();
  rear.show();
  Wait(200);

  StallProbe probe;
  QElapsedTimer timer;
  probe.Start();
  timer.start();
  const bool loaded = window.LoadFolder(big);
  const double loadMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  Wait(50);
  const double loadStall = probe.StopMs();
  const int loadedRecordings = static_cast<int>(window.Table().size());

  window.LoadFolder(small);
  Wait(200);
  const OpenFigures open = TimeSelection(controller, 0);
  const OpenFigures next = TimeSelection(controller, 1);  // closes the playing one first

  std::printf("window_load_recordings %d count\n", loadedRecordings);
  std::printf("window_load_total %.1f ms\n", loadMs);
  std::printf("window_load_worst_stall %.1f ms\n", loadStall);
  std::printf("window_open_call %.1f ms\n", open.callMs);
  std::printf("window_open_until_loaded %.1f ms\n", open.readyMs);
  std::printf("window_open_worst_stall %.1f ms\n", open.stallMs);
  std::printf("window_next_call %.1f ms\n", next.callMs);
  std::printf("window_next_worst_stall %.1f ms\n", next.stallMs);
  std::printf("startup_main_window_median %.1f ms\n", startMain);
  std::printf("startup_minimal_window_median %.1f ms\n", startMinimal);
  std::printf("startup_ratio %.2f x\n", startMinimal > 0 ? startMain / startMinimal : 0.0);
  window.close();
  return loaded && open.playing && next.playing ? 0 : 1;
}
