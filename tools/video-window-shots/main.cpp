// roadlog-video-window-shots OUTDIR: plays a generated two-camera recording in the rear
// video window and the full-screen window, as the main window does, and saves
// rear-small.png, rear-enlarged.png, rear-collapsed.png and full-screen.png into OUTDIR.
// The windows are drawn on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "cardgen/CardGen.h"
#include "library/RecordFolderScanner.h"
#include "playback/PlaybackController.h"
#include "playback/RearWindowLayout.h"
#include "playback/VideoSurface.h"
#include "playback/window/FullScreenWindow.h"
#include "playback/window/RearVideoWindow.h"
#include "playback/window/VideoView.h"

namespace {

constexpr int kLanguage = 1;  // English captions
constexpr int kWaitMs = 10000;

// Runs the event loop until done() holds; false after kWaitMs without it.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > kWaitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs the event loop for ms, so pictures due meanwhile are drawn.
void RunFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  RunUntil([&] { return clock.elapsed() >= ms; });
}

bool HasPicture(const std::shared_ptr<VideoSurface>& surface) { return !surface->Image().isNull(); }

// A card of one recording of three seconds with a front and a rear camera, no sound.
RecordingTable WriteCard(const QString& dir) {
  cardgen::CardOptions options;
  options.count = 1;
  options.eventEvery = 0;
  options.flat = true;
  options.recording.durationSec = 3;
  options.recording.video = {{640, 360, 10}, {480, 270, 10}};
  options.recording.audio = cardgen::AudioKind::kNone;
  if (cardgen::WriteCard(dir, options).size() != 1) return {};
  RecordFolderScanner scanner(RecordFolderScanner::Options{.maintain = false});
  return scanner.ScanRecordFolder(dir);
}

bool Save(QWidget& window, const QString& path) {
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: roadlog-video-window-shots OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir card;
  const QString folder = card.path() + QLatin1Char('/');
  const RecordingTable table = WriteCard(folder);
  if (table.empty()) {
    std::fprintf(stderr, "cannot write the sample recording\n");
    return 1;
  }

  // The main window's part: a 1024 x 600 owner with the front view, the rear window and the
  // full-screen window on one controller.
  QWidget owner;
  owner.setGeometry(100, 50, 1024, 600);
  auto* front = new VideoView(QStringLiteral("Video window 1"), &owner);
  front->setGeometry(10, 42, 800, 450);
  PlaybackController controller;
  RearVideoWindow rear(&controller, kLanguage, &owner);
  FullScreenWindow full(&controller, kLanguage, &owner);
  controller.AttachMainWindows(rear.View()->Surface(), front->Surface());
  owner.show();

  controller.SetRecordings(folder, table);
  controller.SelectRecording(0);
  if (!RunUntil([&] { return !controller.IsOpening() && rear.isVisible(); }) ||
      !RunUntil([&] { return HasPicture(rear.View()->Surface()); })) {
    std::fprintf(stderr, "the recording did not play\n");
    return 1;
  }
  controller.Pause();
  bool saved = Save(rear, out + QStringLiteral("/rear-small.png"));
  rear.Command(RearWindowLayout::kZoomId);
  RunFor(300);
  saved &= Save(rear, out + QStringLiteral("/rear-enlarged.png"));
  rear.Command(RearWindowLayout::kZoomId);
  rear.Command(RearWindowLayout::kCollapseId);
  saved &= Save(rear, out + QStringLiteral("/rear-collapsed.png"));
  full.resize(800, 450);
  controller.ToggleFullScreen();
  full.resize(800, 450);
  if (!RunUntil([&] { return HasPicture(full.FrontView()->Surface()); })) {
    std::fprintf(stderr, "the full-screen window shows no picture\n");
    return 1;
  }
  RunFor(300);
  saved &= Save(full, out + QStringLiteral("/full-screen.png"));
  return saved ? 0 : 1;
}
