// Playback figures for a realistic recording (two streams, noisy 1080p at 8 Mb/s front and
// 720p at 4 Mb/s rear, 30 fps, AAC sound, made by the sample-card generator in a temporary
// folder):
// CPU of playing, by the engine alone and by the main window (both cameras, the graph and
// the gauge: `roadlog_cpu`), against a plain decode, against the software floor (decode plus
// one conversion to each view's size) and, under a display, against two ffplay processes
// showing the same streams at the same sizes; late and dropped pictures, a second hidden player,
// open and exact-seek times against FFmpeg's own libraries, and peak memory.
// Prints `name value unit` lines. Options: --seconds N (card length, default 60),
// --card FILE (use this recording; written there first when it does not exist yet),
// --write-only (stop after writing the card), --play-only (only the main window's play, for a
// profiler), --video gl|software (how the views paint; default: what the display offers, see
// VideoPathProbe).

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "BenchFigures.h"
#include "ReferenceDecode.h"
#include "app/Language.h"
#include "app/WorkFolder.h"
#include "cardgen/CardGen.h"
#include "playback/Player.h"
#include "playback/MediaTime.h"
#include "playback/PlaybackController.h"
#include "playback/VideoPathRules.h"
#include "playback/window/VideoView.h"
#include "playback/window/VideoPathProbe.h"
#include "telemetry/window/GraphPanel.h"
#include "ui/main/MainWindow.h"
#include "ui/main/VideoWindowsHook.h"

namespace {

using bench::Median;
using bench::PeakResidentMb;
using bench::Print;
using bench::PrintMedianOfRounds;
using bench::WaitFor;
constexpr int kSeekCount = 20;
constexpr int kOpenCount = 5;
// Rounds of the floor and the main window's play, alternating: on a shared machine one
// figure alone swings by a tenth.
constexpr int kCpuRounds = 3;
constexpr int kNoise = 12;  // luma steps of sensor noise in the realistic recording
using MediaTime::kTicksPerSecond;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void ResetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// A player with views of the main window's sizes.
struct Rig {
  Rig(bool shown, bool withSound) {
    front.resize(800, 450);
    rear.resize(220, 165);
    if (shown) {
      front.show();
      rear.show();
    }
    player.SetViews(front.Surface(), rear.Surface());
    player.SetWithSound(withSound);
  }
  VideoView front{QStringLiteral("Video window 1")};
  VideoView rear{QStringLiteral("Video window 2")};
  Player player;
};

// CPU seconds of a process so far, from /proc (0 when it cannot be read).
double ProcessCpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // Fields after the command name (which may hold spaces): utime and stime are 14 and 15.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return 0;
  const double ticks = fields[11].toDouble() + fields[12].toDouble();
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Two ffplay processes showing the front and the rear stream at the views' sizes on the
// same display for the recording's length: their CPU seconds, or -1 without ffplay or a
// display.
double FfplayPairCpu(const QString& path, double seconds) {
  const QString ffplay = QStandardPaths::findExecutable(QStringLiteral("ffplay"));
  if (ffplay.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY")) return -1;
  const QStringList common{QStringLiteral("-loglevel"), QStringLiteral("quiet"),
                           QStringLiteral("-noborder"), QStringLiteral("-autoexit")};
  QProcess front;
  QProcess rear;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  front.setProcessEnvironment(env);
  rear.setProcessEnvironment(env);
  front.start(ffplay, common + QStringList{QStringLiteral("-x"), QStringLiteral("800"),
                                           QStringLiteral("-y"), QStringLiteral("450"),
                                           QStringLiteral("-vst"), QStringLiteral("v:0"), path});
  rear.start(ffplay,
             common + QStringList{QStringLiteral("-x"), QStringLiteral("220"), QStringLiteral("-y"),
                                  QStringLiteral("165"), QStringLiteral("-vst"),
                                  QStringLiteral("v:1"), QStringLiteral("-an"), path});
  if (!front.waitForStarted() || !rear.waitForStarted()) return -1;
  // Read the counters just before the end, then stop both.
  double cpu = 0;
  WaitFor([] { return false; }, static_cast<int>(seconds * 1000) - 300, 100);
  cpu = ProcessCpuSeconds(front.processId()) + ProcessCpuSeconds(rear.processId());
  for (QProcess* p : {&front, &rear}) {
    p->kill();
    p->waitForFinished();
  }
  return cpu;
}

struct PlayResult {
  double cpu = 0;
  double wall = 0;
  PresentStats stats;
  bool finished = false;
};

// Plays the file at rate to its end in a shown player, with an optional hidden second one.
PlayResult PlayToEnd(const QString& path, float rate, bool hiddenSecond, int64_t durationTicks) {
  Rig main(true, true);
  std::unique_ptr<Rig> second;
  if (!main.player.Open(path)) return {};
  if (hiddenSecond) {
    second = std::make_unique<Rig>(false, false);
    (void)second->player.Open(path);  // a failure only leaves it out of the figures
  }
  WaitFor([&] { return main.player.IsPictureSettled(); }, 10000);
  PlayResult result;
  const double cpu0 = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  for (Rig* rig : {&main, second.get()}) {
    if (!rig) continue;
    rig->player.SetRate(rate);
    rig->player.Run();
  }
  const int timeoutMs = static_cast<int>(MediaTime::ToMs(durationTicks) / rate) + 30000;
  result.finished = WaitFor(
      [&] {
        return main.player.Position().count() >= durationTicks;
      },
      timeoutMs, 50);
  result.cpu = CpuSeconds() - cpu0;
  result.wall = wall.elapsed() / 1000.0;
  result.stats = main.player.Statistics();
  return result;
}
// The main window as the viewer builds it, without the map windows: the front camera in the
// window, the rear one in its picture-in-picture window, the graph and the gauge, all
// following the playback controller. Plays the recording, put on a card of its own, from the
// selection to its end.
PlayResult PlayInMainWindow(const QString& path) {
  QTemporaryDir dir;
  const QString card = dir.filePath(QStringLiteral("card"));
  const QString folder = card + QStringLiteral("/RECORD/NORMAL");
  const QDateTime start(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  if (!QDir().mkpath(folder) ||
      !QFile::copy(path, folder + '/' + cardgen::RecordingFileName(start, false, 2))) {
    return {};
  }
  WorkFolder work(dir.path());
  PlaybackController controller;
  VideoWindowsHook videoWindows(&controller, kBuildLanguageIndex);
  MainWindow::Options options;
  options.settingsPath = dir.filePath(QStringLiteral("roadlog.ini"));
  options.workFolder = &work;
  options.controller = &controller;
  options.hooks.video = &videoWindows;
  MainWindow window(std::move(options));
  videoWindows.Attach(&window);
  window.AdoptGraphWindow(new GraphPanel(&controller, kBuildLanguageIndex));
  window.show();
  if (!window.LoadFolder(card)) return {};

  bool loaded = false;
  int lastSecond = 0;
  int duration = -1;
  PlayResult result;
  QObject::connect(&controller, &PlaybackController::recordingLoaded, [&] { loaded = true; });
  QObject::connect(&controller, &PlaybackController::positionChanged, [&](int second, int length) {
    lastSecond = second;
    duration = length;
    // The player closes at the end of the list: its figures are read while it plays.
    if (controller.MainPlayer().IsLoaded()) result.stats = controller.MainPlayer().Statistics();
  });
  controller.SelectRecording(0);
  if (!WaitFor([&] { return loaded; }, 10000)) return {};
  const double cpu0 = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  // The last poll of the position reads the final second, or playing has stopped at the end.
  result.finished = WaitFor(
      [&] {
        return (duration > 0 && lastSecond >= duration) ||
               controller.State() != ControlState::Playing;
      },
      120000, 50);
  result.cpu = CpuSeconds() - cpu0;
  result.wall = wall.elapsed() / 1000.0;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int seconds = 60;
  QString card;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--seconds")) seconds = std::max(2, args[i + 1].toInt());
    if (args[i] == QLatin1String("--card")) card = args[i + 1];
    if (args[i] == QLatin1String("--video")) {
      if (!VideoPathRules::Forced(args[i + 1].toLatin1())) {
        std::fprintf(stderr, "bench_playback: --video takes gl or software\n");
        return 1;
      }
      qputenv(VideoPathRules::kEnvironmentVariable, args[i + 1].toLatin1());
    }
  }

  QTemporaryDir dir;
  if (card.isEmpty()) card = dir.filePath(QStringLiteral("bench.mp4"));
  if (!QFile::exists(card)) {
    cardgen::RecordingOptions options;
    // Pictures that cost what camera footage costs to decode: sensor noise, camera bit rates.
    options.video = {{1920, 1080, 30, kNoise, 8000}, {1280, 720, 30, kNoise, 4000}};
    options.durationSec = seconds;
    options.audio = cardgen::AudioKind::kAac;
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!cardgen::WriteRecording(card, options, &error)) {
      std::fprintf(stderr, "bench_playback: cannot write the card: %s\n", qPrintable(error));
      return 1;
    }
    Print("card_write_time", timer.elapsed() / 1000.0, "s");
  }
  if (args.contains(QStringLiteral("--write-only"))) return 0;

  int64_t duration = 0;
  {
    Rig probe(false, false);
    if (!probe.player.Open(card)) {
      std::fprintf(stderr, "bench_playback: cannot open %s\n", qPrintable(card));
      return 1;
    }
    duration = probe.player.Duration().count();
  }
  Print("card_duration", MediaTime::ToSecondsReal(duration), "s");
  {
    // The path the shown views paint with (GL needs a display with OpenGL; the offscreen
    // platform has none, so a forced GL path falls back there).
    Rig shown(true, 0);
    const bool gl = shown.front.Path() == VideoPath::kGl;
    Print("video_path_gl", gl ? 1 : 0, "flag");
    std::fprintf(stderr, "bench_playback: video path %s (GL renderer: %s)\n",
                 gl ? "gl" : "software", qPrintable(VideoPathProbe::Renderer()));
  }

  if (args.contains(QStringLiteral("--play-only"))) {
    const PlayResult window = PlayInMainWindow(card);
    Print("roadlog_cpu", window.cpu, "s");
    Print("window_1x_late_frames", static_cast<double>(window.stats.late), "frames");
    return window.finished ? 0 : 1;
  }

  // Plain decode of the same streams.
  const double cpu0 = CpuSeconds();
  reference::DecodeAll(card);
  const double plainCpu = CpuSeconds() - cpu0;
  Print("plain_decode_cpu", plainCpu, "s");

  // The engine alone, with views of the main window's sizes, at 1x, at 2x and with a hidden
  // second player, first, while the process holds no window's caches yet.
  ResetPeakMemory();
  const PlayResult one = PlayToEnd(card, 1.0f, false, duration);
  const double peakMb = PeakResidentMb();

  const PlayResult fast = PlayToEnd(card, 2.0f, false, duration);
  // The main player with the full-screen window's player hidden beside it.
  ResetPeakMemory();
  const PlayResult two = PlayToEnd(card, 1.0f, true, duration);
  const double hiddenPeakMb = PeakResidentMb();

  // The software floor (decode plus one conversion of each stream to its view's size) and
  // the main window showing both cameras, the graph and the gauge (what the viewer costs),
  // alternately, so the machine's busy and quiet moments weigh on both alike; their medians
  // are compared.
  std::vector<double> floors;
  std::vector<double> windows;
  PresentStats windowStats;
  double windowPeakMb = 0;
  bool windowFinished = true;
  for (int round = 0; round < kCpuRounds; ++round) {
    const double start = CpuSeconds();
    reference::DecodeAndConvert(card, {{800, 450}, {220, 165}});
    floors.push_back(CpuSeconds() - start);
    ResetPeakMemory();
    const PlayResult window = PlayInMainWindow(card);
    // A fresh viewer's peak: later rounds start with what the earlier windows left cached.
    if (round == 0) windowPeakMb = PeakResidentMb();
    windows.push_back(window.cpu);
    windowStats.late += window.stats.late;
    windowStats.dropped += window.stats.dropped;
    windowFinished = windowFinished && window.finished;
  }
  const double floorCpu = PrintMedianOfRounds("decode_convert_floor_cpu", floors, "s");
  const double roadlogCpu = PrintMedianOfRounds("roadlog_cpu", windows, "s");
  Print("cpu_vs_floor", floorCpu > 0 ? roadlogCpu / floorCpu : 0, "x");
  Print("window_1x_late_frames", static_cast<double>(windowStats.late), "frames");
  Print("window_1x_dropped_frames", static_cast<double>(windowStats.dropped), "frames");
  Print("window_peak_rss", windowPeakMb, "MB");
  const double ffplayCpu = FfplayPairCpu(card, MediaTime::ToSecondsReal(duration));
  if (ffplayCpu > 0) {
    Print("ffplay_pair_cpu", ffplayCpu, "s");
    Print("cpu_vs_ffplay_pair", roadlogCpu / ffplayCpu, "x");
  }

  Print("play_1x_cpu", one.cpu, "s");
  Print("play_1x_wall", one.wall, "s");
  Print("play_1x_cpu_ratio_to_plain_decode", plainCpu > 0 ? one.cpu / plainCpu : 0, "x");
  Print("play_1x_cpu_vs_floor", floorCpu > 0 ? one.cpu / floorCpu : 0, "x");
  Print("play_1x_late_frames", static_cast<double>(one.stats.late), "frames");
  Print("play_1x_dropped_frames", static_cast<double>(one.stats.dropped), "frames");
  Print("play_1x_shown_frames", static_cast<double>(one.stats.shown), "frames");
  Print("play_peak_rss", peakMb, "MB");

  Print("play_2x_cpu", fast.cpu, "s");
  Print("play_2x_late_frames", static_cast<double>(fast.stats.late), "frames");
  Print("play_2x_dropped_frames", static_cast<double>(fast.stats.dropped), "frames");
  Print("play_2x_shown_frames", static_cast<double>(fast.stats.shown), "frames");

  Print("play_1x_with_hidden_player_cpu", two.cpu, "s");
  Print("play_1x_with_hidden_player_cpu_ratio", one.cpu > 0 ? two.cpu / one.cpu : 0, "x");
  Print("play_1x_with_hidden_player_late_frames", static_cast<double>(two.stats.late), "frames");
  Print("play_1x_with_hidden_player_dropped_frames", static_cast<double>(two.stats.dropped),
        "frames");
  Print("play_with_hidden_player_peak_rss", hiddenPeakMb, "MB");

  // Open to first picture.
  std::vector<double> opens;
  std::vector<double> referenceOpens;
  for (int i = 0; i < kOpenCount; ++i) {
    Rig rig(true, true);
    QElapsedTimer timer;
    timer.start();
    if (!rig.player.Open(card)) break;
    WaitFor([&] { return rig.player.IsPictureSettled(); }, 10000, 1);
    opens.push_back(timer.nsecsElapsed() / 1e9);
    referenceOpens.push_back(reference::OpenToFirstFrame(card));
  }
  Print("open_to_first_frame", Median(opens) * 1000, "ms");
  Print("open_to_first_frame_ffmpeg", Median(referenceOpens) * 1000, "ms");
  Print("open_to_first_frame_ratio", Median(opens) / std::max(Median(referenceOpens), 1e-9), "x");

  // Exact seeks to random whole seconds, paused.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(1, static_cast<int>(duration / kTicksPerSecond) - 1);
  std::vector<double> seeks;
  std::vector<double> referenceSeeks;
  {
    Rig rig(true, true);
    (void)rig.player.Open(card);  // opened above already
    WaitFor([&] { return rig.player.IsPictureSettled(); }, 10000, 1);
    for (int i = 0; i < kSeekCount; ++i) {
      const int second = pick(random);
      QElapsedTimer timer;
      timer.start();
      rig.player.Seek(MediaTime::OfSeconds(second));
      WaitFor([&] { return rig.player.IsPictureSettled(); }, 10000, 1);
      seeks.push_back(timer.nsecsElapsed() / 1e9);
      referenceSeeks.push_back(reference::DecodeToSecond(card, second));
    }
  }
  Print("exact_seek_median", Median(seeks) * 1000, "ms");
  Print("exact_seek_ffmpeg_median", Median(referenceSeeks) * 1000, "ms");
  Print("exact_seek_ratio", Median(seeks) / std::max(Median(referenceSeeks), 1e-9), "x");
  return one.finished && windowFinished && fast.finished && two.finished ? 0 : 1;
}
