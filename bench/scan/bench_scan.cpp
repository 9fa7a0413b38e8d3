// Scan benchmark: a generated card of 10,000 empty recordings in 100 folders three levels
// deep, every folder with an information database holding memos and bookmarks. Prints
// "name value unit" lines: the viewer's full scan (median of several runs), a bare walk of
// the same tree, their ratio and the number of database opens per scan.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchFigures.h"
#include "ScanCard.h"
#include "library/RecordFolderScanner.h"

namespace {

using bench::Median;

constexpr int kRuns = 7;

}  // namespace

int main() {
  QTemporaryDir dir;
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
  return recordings == scancard::kRecordings ? 0 : 1;
}
