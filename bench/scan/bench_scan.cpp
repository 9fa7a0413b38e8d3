// Scan benchmark: a generated card of 10,000 empty recordings in 100 folders three levels
// deep, every folder with an information database holding memos and bookmarks. Prints
// "name value unit" lines: the viewer's full scan (median of several runs), a bare walk of
// the same tree, their ratio and the number of database opens per scan.
#include <sqlite3.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "library/RecordFolderScanner.h"

namespace {

constexpr int kLevel1 = 5;  // 5 x 4 x 5 = 100 folders at the third level
constexpr int kLevel2 = 4;
constexpr int kLevel3 = 5;
constexpr int kRecordingsPerFolder = 100;
constexpr int kBookmarksPerRecording = 2;
constexpr int kGoneRecordingsPerFolder = 10;  // rows the first scan sweeps away
constexpr int kRuns = 7;

void Exec(sqlite3* db, const QString& sql) {
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "scan bench: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
}

QString RecIdOf(int folder, int recording) {
  // Folder f holds day f+1 of 2024 (as month/day), one recording per minute.
  return QString::asprintf("24%02d%02d%02d%02d00", folder / 28 + 1, folder % 28 + 1, recording / 60,
                           recording % 60);
}

void MakeInfoDb(const QString& path, int folder) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  Exec(db, QStringLiteral(
               "BEGIN;"
               "CREATE TABLE tavlo_tbl_rec_bookmark ( RecId VARCHAR(14), TimeIndex VARCHAR(3) "
               "NOT NULL, ReadId VARCHAR(12) );"
               "CREATE TABLE tavlo_tbl_rec_memo ( RecId VARCHAR(14), RecMemo VARCHAR(300), "
               "ReadId VARCHAR(12) );"));
  for (int r = 0; r < kRecordingsPerFolder + kGoneRecordingsPerFolder; ++r) {
    const QString recId = RecIdOf(folder, r);
    Exec(db, QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('%1', 'memo of %1', '1')")
                 .arg(recId));
    for (int b = 0; b < kBookmarksPerRecording; ++b) {
      Exec(db, QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES ('%1', '%2', '1')")
                   .arg(recId)
                   .arg(b * 30 + 5, 3, 10, QLatin1Char('0')));
    }
  }
  Exec(db, QStringLiteral("COMMIT"));
  sqlite3_close(db);
}

void MakeCard(const QString& root) {
  int folder = 0;
  for (int a = 0; a < kLevel1; ++a) {
    for (int b = 0; b < kLevel2; ++b) {
      for (int c = 0; c < kLevel3; ++c, ++folder) {
        const QString dir = QStringLiteral("%1/L%2/M%3/N%4/").arg(root).arg(a).arg(b).arg(c);
        QDir().mkpath(dir);
        for (int r = 0; r < kRecordingsPerFolder; ++r) {
          const QString id = RecIdOf(folder, r);
          QFile file(dir + id.left(6) + u'_' + id.mid(6) + (r % 5 == 0 ? "_E1.mp4" : "_I1.mp4"));
          file.open(QIODevice::WriteOnly);
        }
        MakeInfoDb(dir + QStringLiteral("info"), folder);
      }
    }
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  QTemporaryDir dir;
  const QString card = dir.path() + QStringLiteral("/card");
  MakeCard(card);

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
    if (files != recordings + 100) std::fprintf(stderr, "scan bench: walk saw %d files\n", files);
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
              static_cast<double>(opens) / 100.0);
  return recordings == kLevel1 * kLevel2 * kLevel3 * kRecordingsPerFolder ? 0 : 1;
}
