// Map figures, printed as `name value unit` lines: time from showing a map window to its
// page being ready, one moveMap round trip, playback CPU at 1x with the map following
// against the same playback before any map window exists (the browser engine's own
// processes counted), and
// peak memory with both map windows created. Tiles come from a local server.
//
//   bench_map [--seconds N]            (recording length, default 20)
//   bench_map --screenshots DIR        (writes map-small.png and map-large.png of the map
//                                       windows following a generated drive; run under Xvfb)
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "BenchFigures.h"
#include "TileServer.h"
#include "app/Language.h"
#include "app/WorkFolder.h"
#include "cardgen/CardGen.h"
#include "map/window/MapView.h"
#include "map/window/LargeMapWindow.h"
#include "map/window/SmallMapWindow.h"
#include "map/window/MapBrowserProfile.h"
#include "map/window/MapWindows.h"
#include "playback/Player.h"
#include "playback/RecordingParser.h"
#include "playback/MediaTime.h"
#include "playback/window/VideoView.h"
#include "telemetry/MetadataTimeline.h"

namespace {

using bench::PeakResidentMb;
using bench::Print;
using bench::WaitFor;

void Wait(int ms) {
  WaitFor([] { return false; }, ms);
}

// Fields of /proc/<pid>/stat: parent id (4), user and system ticks (14, 15), resident pages (24).
struct ProcStat {
  int parent = 0;
  double cpuSeconds = 0;
  double rssMb = 0;
};

ProcStat ReadStat(int pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 22) return {};
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
  return {fields[1].toInt(), (fields[11].toDouble() + fields[12].toDouble()) / tick,
          fields[21].toDouble() * page / (1024.0 * 1024.0)};
}

// This process and every process below it (the browser engine's renderer and helpers).
std::vector<ProcStat> ProcessTree() {
  std::map<int, ProcStat> all;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool ok = false;
    const int pid = entry.toInt(&ok);
    if (ok) all[pid] = ReadStat(pid);
  }
  std::set<int> tree{static_cast<int>(QCoreApplication::applicationPid())};
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [pid, stat] : all) {
      if (!tree.count(pid) && tree.count(stat.parent)) grown = tree.insert(pid).second;
    }
  }
  std::vector<ProcStat> out;
  for (int pid : tree) out.push_back(all[pid]);
  return out;
}

double TreeCpuSeconds() {
  double total = 0;
  for (const ProcStat& stat : ProcessTree()) total += stat.cpuSeconds;
  return total;
}

std::unique_ptr<MapWindows> MakeMapWindows(WorkFolder& work, const TileServer& server,
                                           const QString& cacheRoot) {
  work.ExtractMapFiles(kBuildLanguageIndex);
  MapWindowsSetup setup;
  setup.pagePath = work.FilePath(QStringLiteral("_map.html"));
  setup.languageIndex = kBuildLanguageIndex;
  for (MapTileLayer& layer : setup.tiles.layers) {
    layer = {server.TileTemplate(), QStringLiteral("Generated test tiles")};
  }
  setup.tileCacheRoot = cacheRoot;
  return std::make_unique<MapWindows>(nullptr, setup);
}

std::vector<GpsFix> ReadFixes(const QString& path) {
  RecordingParser parser;
  if (parser.Load(path) != 0) return {};
  MetadataTimeline timeline;
  timeline.ReadTelemetry(&parser, parser.DurationMs(), {});
  return timeline.GpsFixes();
}

struct PlayerRig {
  PlayerRig() {
    front.resize(800, 450);
    rear.resize(220, 165);
    front.show();
    rear.show();
    player.SetViews(front.Surface(), rear.Surface());
  }
  VideoView front{QStringLiteral("Video window 1")};
  VideoView rear{QStringLiteral("Video window 2")};
  Player player;
};

// Plays the file at 1x to its end; with `map`, the map follows once a second like the
// viewer's map timer. Returns the CPU seconds of the whole process tree.
double PlayCpu(const QString& path, const std::vector<GpsFix>& fixes, MapWindows* map) {
  PlayerRig p;
  if (!p.player.Open(path)) return -1;
  WaitFor([&] { return p.player.IsPictureSettled(); }, 10000);
  const int64_t duration = p.player.Duration().count();
  QTimer follow;
  if (map) {
    QObject::connect(&follow, &QTimer::timeout, [&] {
      const size_t second = static_cast<size_t>(MediaTime::ToSeconds(p.player.Position()));
      if (second < fixes.size()) map->MoveTo(fixes[second]);
    });
    follow.start(1000);
  }
  const double cpu0 = TreeCpuSeconds();
  p.player.Run();
  WaitFor([&] { return p.player.Position().count() >= duration; },
      static_cast<int>(duration / 10000) + 30000, 50);
  return TreeCpuSeconds() - cpu0;
}

int Screenshots(const QString& outDir, const QString& card, TileServer& server,
                const QString& cacheRoot) {
  WorkFolder work;
  auto map = MakeMapWindows(work, server, cacheRoot);
  const std::vector<GpsFix> fixes = ReadFixes(card);
  if (fixes.empty() || !WaitFor([&] { return map->ReadyCount() == 2; }, 30000)) {
    std::fprintf(stderr, "bench_map: no telemetry or no page\n");
    return 1;
  }
  // A main window's place on the screen: the large window docks to its left.
  const QRect mainRect(520, 40, 1024, 600);
  map->GlueTo(mainRect);
  map->FolderLoaded();
  map->SetRoute(fixes);
  map->SetShown(true);
  auto drive = [&](size_t from, size_t to) {
    for (size_t s = from; s < to && s < fixes.size(); ++s) {
      map->MoveTo(fixes[s]);
      Wait(120);
    }
    Wait(1500);  // tiles and the last glide
  };
  QDir().mkpath(outDir);
  drive(0, fixes.size() / 2);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect small = map->SmallMap()->frameGeometry();
  screen->grabWindow(0, small.x(), small.y(), small.width(), small.height())
      .save(outDir + QStringLiteral("/map-small.png"));
  map->SwitchToLarge();
  drive(fixes.size() / 2, fixes.size());
  const QRect large = map->LargeMap()->frameGeometry();
  screen->grabWindow(0, large.x(), large.y(), large.width(), large.height())
      .save(outDir + QStringLiteral("/map-large.png"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterMapUrlSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (getuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  int seconds = 20;
  QString shots;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--seconds")) seconds = std::max(5, args[i + 1].toInt());
    if (args[i] == QLatin1String("--screenshots")) shots = args[i + 1];
  }
  TileServer server;
  if (!server.Start()) return 1;
  QTemporaryDir temp;
  const QString cacheRoot = temp.filePath(QStringLiteral("tiles"));

  const QString card = temp.filePath(QStringLiteral("drive.mp4"));
  cardgen::RecordingOptions options =
      shots.isEmpty() ? cardgen::BenchmarkRecordingOptions() : cardgen::RecordingOptions{};
  options.durationSec = shots.isEmpty() ? seconds : 60;
  options.noFixLengthSec = 0;
  QString error;
  if (!cardgen::WriteRecording(card, options, &error)) {
    std::fprintf(stderr, "bench_map: cannot write the recording: %s\n", qPrintable(error));
    return 1;
  }
  if (!shots.isEmpty()) return Screenshots(shots, card, server, cacheRoot);

  // Playback alone, before any page exists.
  const std::vector<GpsFix> fixes = ReadFixes(card);
  const double without = PlayCpu(card, fixes, nullptr);

  WorkFolder work;
  QElapsedTimer clock;
  clock.start();
  auto map = MakeMapWindows(work, server, cacheRoot);
  map->SetShown(true);
  if (!WaitFor([&] { return map->SmallMap()->IsPageReady(); }, 30000)) return 1;
  Print("map_show_to_ready", clock.elapsed(), "ms");
  WaitFor([&] { return map->ReadyCount() == 2; }, 30000);
  Print("map_both_windows_peak_rss_own", PeakResidentMb(), "MB");
  double treeRss = 0;
  for (const ProcStat& stat : ProcessTree()) treeRss += stat.rssMb;
  Print("map_both_windows_rss_with_engine_processes", treeRss, "MB");

  // moveMap round trips, one after the other.
  constexpr int kTrips = 50;
  int answered = 0;
  clock.restart();
  for (int i = 0; i < kTrips; ++i) {
    bool done = false;
    map->SmallMap()->CallScript(
        QStringLiteral("moveMap"),
        {QString::asprintf("%f", 35.70 + i * 1e-4), QStringLiteral("139.657657")}, [&](bool ok) {
          done = true;
          answered += ok ? 1 : 0;
        });
    WaitFor([&] { return done; }, 5000, 0);
  }
  Print("map_movemap_round_trip", static_cast<double>(clock.elapsed()) / kTrips, "ms");
  if (answered != kTrips) std::fprintf(stderr, "bench_map: %d calls failed\n", kTrips - answered);

  map->FolderLoaded();
  map->SetRoute(fixes);
  Wait(2000);
  const double with = PlayCpu(card, fixes, map.get());
  Print("play_1x_cpu_without_map", without, "s");
  Print("play_1x_cpu_with_map_following", with, "s");
  Print("map_following_cpu_share", without > 0 ? (with - without) / without * 100 : 0, "%");
  Print("map_tiles_from_network", map->Profile()->TileHandler()->NetworkTiles(), "tiles");
  return 0;
}
