// The rear view's camera switch on a generated TeslaCam card (four cameras, a file each,
// 1280 x 720 at 30 fps): how long the window's thread is held by one switch, the switch done
// on that thread (Player::SetRearCamera on both players, the way the key ran it before) against
// the switch through the controller (its files opened again on a worker), and how long the
// new camera's picture takes to come. The window thread's hold is the longest gap between
// the ticks of a 1 ms timer while a switch is on its way, less the tick. Prints
// `name value unit` lines; `--rounds N` (default 12).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchFigures.h"
#include "cardgen/CardGen.h"
#include "library/RecordFolderScanner.h"
#include "playback/PlaybackController.h"
#include "playback/VideoSurface.h"

using bench::Print;
using bench::PrintMedianOfRounds;

namespace {

// The longest stretch the event loop went without running its 1 ms timer while `until` was
// false, in ms; -1 when it stayed false for 10 s.
double LongestStall(const std::function<bool()>& until) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed();
  qint64 longest = 0;
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start();
  const bool done = bench::WaitFor(until, 10000, 1);
  const qint64 now = clock.nsecsElapsed();
  longest = std::max(longest, now - last);
  return done ? std::max(0.0, longest / 1e6 - 1.0) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int rounds = 12;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--rounds")) rounds = std::max(1, args[i + 1].toInt());
  }

  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  cardgen::CardOptions card;
  card.count = 1;
  card.eventEvery = 0;
  card.recording.durationSec = 60;
  card.recording.video = {{1280, 720, 30}, {1280, 720, 30}};
  card.recording.x264Preset = "ultrafast";
  QString error;
  if (cardgen::WriteLayoutCard(folder, cardgen::CardLayoutKind::kTeslaCam, card, &error)
          .isEmpty()) {
    std::fprintf(stderr, "bench_camera_switch: %s\n", qPrintable(error));
    return 1;
  }
  RecordFolderScanner scanner;
  const RecordingTable table = scanner.ScanRecordFolder(folder);

  std::vector<std::shared_ptr<VideoSurface>> surfaces;
  for (int i = 0; i < 4; ++i) {
    surfaces.push_back(std::make_shared<VideoSurface>());
    surfaces.back()->SetTargetSize(QSize(640, 360));
    surfaces.back()->SetVisible(i < 2);  // the main window's views; full screen hidden
  }
  PlaybackController controller;
  controller.AttachMainWindows(surfaces[1], surfaces[0]);
  controller.AttachFullScreenWindows(surfaces[3], surfaces[2]);
  controller.SetRecordings(folder, table);
  controller.SelectRecording(0);
  if (!bench::WaitFor([&] { return controller.HasRecording(); }, 10000)) {
    std::fprintf(stderr, "bench_camera_switch: the recording did not open\n");
    return 1;
  }
  Player& main = controller.MainPlayer();
  Player& full = controller.FullScreenPlayer();
  const auto rearTint = [&] { return cardgen::ReadCameraTint(main.Grab(Camera::kRear)); };
  bench::WaitFor([&] { return rearTint() == 1; }, 10000);

  std::vector<double> syncHold, syncCall, asyncHold, asyncCall, asyncPicture;
  for (int r = 0; r < rounds; ++r) {
    // On the window's thread: both players' engines made again inside the call.
    int next = main.RearCamera() % 3 + 1;
    QElapsedTimer call;
    double callMs = 0;
    QTimer::singleShot(0, [&] {
      call.start();
      main.SetRearCamera(next);
      if (full.IsLoaded()) full.SetRearCamera(next);
      callMs = call.nsecsElapsed() / 1e6;
    });
    syncHold.push_back(LongestStall([&] { return callMs > 0 && rearTint() == next; }));
    syncCall.push_back(callMs);

    // Through the controller, as the key runs it now.
    next = main.RearCamera() % 3 + 1;
    callMs = 0;
    QElapsedTimer picture;
    QTimer::singleShot(0, [&] {
      picture.start();
      call.start();
      controller.RunKeyCommand(KeyCommand::kNextCamera);
      callMs = call.nsecsElapsed() / 1e6;
    });
    asyncHold.push_back(LongestStall([&] { return callMs > 0 && rearTint() == next; }));
    asyncPicture.push_back(picture.nsecsElapsed() / 1e6);
    asyncCall.push_back(callMs);
  }
  PrintMedianOfRounds("camera_switch_on_window_thread_hold", syncHold, "ms");
  PrintMedianOfRounds("camera_switch_on_window_thread_call", syncCall, "ms");
  PrintMedianOfRounds("camera_switch_worker_hold", asyncHold, "ms");
  PrintMedianOfRounds("camera_switch_worker_key_call", asyncCall, "ms");
  PrintMedianOfRounds("camera_switch_worker_picture", asyncPicture, "ms");
  return 0;
}
