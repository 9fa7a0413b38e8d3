// Scan benchmark: a generated card of 10,000 empty recordings in 100 folders three levels
// deep, every folder with an information database holding memos and bookmarks. Prints
// "name value unit" lines: the viewer's full scan (median of several runs), a bare walk of
// the same tree, their ratio and the number of database opens per scan. Then, for each other
// camera's layout, a card of 10,000 recordings of a front and a rear file each (an action
// camera's: two chapters): its scan and a bare walk of the same tree, as
// "scan_<layout>_median", "walk_<layout>_median" and "scan_<layout>_walk_ratio"
// (`bench_scan --layouts` measures these alone).
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "LayoutCards.h"
#include "ScanCard.h"
#include "library/RecordFolderScanner.h"

namespace {

using bench::Median;

constexpr int kRuns = 7;

// Processor time of this process in milliseconds: on a machine shared with other work the
// wall clock also counts the time the scan waited for a processor.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds of a bare walk of the tree under root: every entry listed, folders told apart.
double BareWalkMs(const QString& root, int* files) {
  QElapsedTimer timer;
  timer.start();
  *files = 0;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    if (!it.fileInfo().isDir()) ++*files;
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Scans each layout's card; false when a scan lists the wrong number of recordings.
bool ScanLayoutCards(const QString& dir) {
  bool right = true;
  for (const char* layout : layoutcards::kLayouts) {
    const QString card = dir + QStringLiteral("/layout-") + QLatin1String(layout);
    const int written = layoutcards::MakeLayoutCard(card, QLatin1String(layout));
    std::vector<double> scanMs, walkMs, scanCpuMs, walkCpuMs;
    size_t rows = 0;
    for (int run = 0; run < kRuns; ++run) {
      QElapsedTimer timer;
      timer.start();
      double cpu = CpuMs();
      RecordFolderScanner scanner;
      rows = scanner.ScanRecordFolder(card + u'/').size();
      scanMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      scanCpuMs.push_back(CpuMs() - cpu);
      int files = 0;
      cpu = CpuMs();
      walkMs.push_back(BareWalkMs(card, &files));
      walkCpuMs.push_back(CpuMs() - cpu);
      if (files != written) std::fprintf(stderr, "scan bench: walk saw %d files\n", files);
    }
    // A plain folder lists each of its files; the other layouts one row a recording.
    const size_t expected =
        std::string(layout) == "plain" ? size_t(written) : size_t(layoutcards::kRecordings);
    if (rows != expected) {
      std::fprintf(stderr, "scan bench: %s listed %zu rows\n", layout, rows);
      right = false;
    }
    const double scan = Median(scanMs);
    const double walk = Median(walkMs);
    std::printf("scan_%s_files %d count\n", layout, written);
    std::printf("scan_%s_rows %zu count\n", layout, rows);
    std::printf("scan_%s_median %.1f ms\n", layout, scan);
    std::printf("walk_%s_median %.1f ms\n", layout, walk);
    std::printf("scan_%s_walk_ratio %.1f x\n", layout, scan / walk);
    std::printf("scan_%s_cpu_median %.1f ms\n", layout, Median(scanCpuMs));
    std::printf("walk_%s_cpu_median %.1f ms\n", layout, Median(walkCpuMs));
    std::printf("scan_%s_walk_cpu_ratio %.1f x\n", layout, Median(scanCpuMs) / Median(walkCpuMs));
    std::fflush(stdout);
  }
  return right;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  // --layouts: other cameras' cards only.
  if (argc > 1 && std::string(argv[1]) == "--layouts") return ScanLayoutCards(dir.path()) ? 0 : 1;
  const QString card = dir.path() + QStringLiteral("/card");
  scancard::MakeCard(card);

  std::vector<double> scanMs;
  std::vector<double> walkMs;
  long long opens = 0;
  int recordings = 0;
  int folders = 0;
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer timer;
    timer.start();
    RecordFolderScanner scanner;
    const RecordingTable table = scanner.ScanRecordFolder(card + u'/');
    scanMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    opens = scanner.GetStats().databaseOpens;
    recordings = static_cast<int>(table.size());

    timer.restart();
    int files = 0;
    folders = 0;
    QDirIterator it(card, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      it.next();
      if (it.fileInfo().isDir()) {
        ++folders;
      } else {
        ++files;
      }
    }
    walkMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    if (files != recordings + scancard::kFolders)
      std::fprintf(stderr, "scan bench: walk saw %d files\n", files);
  }

  const double scan = Median(scanMs);
  const double walk = Median(walkMs);
  std::printf("scan_recordings %d count\n", recordings);
  std::printf("scan_folders %d count\n", folders);
  std::printf("scan_full_median %.1f ms\n", scan);
  std::printf("scan_full_first %.1f ms\n", scanMs.front());
  std::printf("walk_bare_median %.1f ms\n", walk);
  std::printf("scan_walk_ratio %.1f x\n", scan / walk);
  std::printf("scan_db_opens %lld count\n", opens);
  std::printf("scan_db_opens_per_recording_folder %.2f count\n",
              static_cast<double>(opens) / scancard::kFolders);
  const bool layoutsRight = ScanLayoutCards(dir.path());
  return recordings == scancard::kRecordings && layoutsRight ? 0 : 1;
}
