#include "library/RecordFolderScanner.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <optional>
#include <thread>

#include "library/InfoMaintenance.h"
#include "library/InfoSchema.h"
#include "library/LayoutName.h"
#include "library/RecordName.h"
#include "library/UserNotesStore.h"

namespace {

// Sub-folders with names this long are counted but not entered.
constexpr int kMaxEnteredNameLength = 16;
// Recordings are found in the recording folder and this many levels below it.
constexpr int kMaxDepth = 3;
// Databases marked and swept at the same time; each commit mostly waits for the disk.
constexpr size_t kMaintenanceThreads = 4;

// The current time in seconds, but always above the previous mark of this process: two
// scans within one second must not share a mark, or the second would keep the rows of a
// recording that was marked by the first and deleted since.
int NextScanMark() {
  static std::atomic<int> lastMark{0};
  const int now = static_cast<int>(QDateTime::currentSecsSinceEpoch());
  int previous = lastMark.load();
  int mark = 0;
  do {
    mark = std::max(now, previous + 1);
  } while (!lastMark.compare_exchange_weak(previous, mark));
  return mark;
}

QString AbsoluteFolder(const QString& recordingFolder, const QString& folder) {
  return folder.isEmpty() ? recordingFolder : recordingFolder + folder + u'/';
}

// The camera family's RecId read as a start of 20YY, so its rows sort among other cameras'
// by time while keeping their RecId order among themselves.
constexpr double kFamilyCentury = 20000000000000.0;

// A name of the camera family's form whose extension differs only in letter case: the family
// rule rejects it, and it is no other camera's recording either.
bool IsFamilyNameButForCase(const QString& name) {
  constexpr int kFamilyNameLength = 20;
  return name.size() == kFamilyNameLength && name.endsWith(u".mp4", Qt::CaseInsensitive);
}

double SortStart(const RecEntry& entry) {
  return entry.layout == CardLayout::kFamily ? kFamilyCentury + entry.recId
                                             : static_cast<double>(entry.start);
}

}  // namespace

RecordFolderScanner::RecordFolderScanner() : RecordFolderScanner(Options{}) {}

RecordFolderScanner::RecordFolderScanner(const Options& options) : options_(options) {}

RecordingTable RecordFolderScanner::ScanRecordFolder(const QString& recordingFolder) {
  const long long opensBefore = SqliteDatabase::openCount();
  stats_ = Stats{};
  recordingFolder_ = recordingFolder;
  if (!recordingFolder_.endsWith(u'/')) recordingFolder_ += u'/';
  scanMark_ = NextScanMark();
  scratch_.clear();
  walked_.clear();
  linkedPrefixes_.clear();
  linkedFolders_.clear();
  abandoned_.clear();
  others_ = std::make_unique<RecordingGrouper>(recordingFolder_);

  ScanSubFolder(QString(), 0, false, true);
  // Links last, so a folder that is both linked and real is walked as the real one; a link
  // met in a linked folder joins the end of the list.
  for (size_t i = 0; i < linkedFolders_.size(); ++i) {
    const LinkedFolder linked = linkedFolders_[i];
    ScanSubFolder(linked.folder, linked.depth, true, linked.familyReach);
  }
  linkedFolders_.clear();

  RecordingTable table;
  table.reserve(scratch_.size());
  for (const Found& found : scratch_) table.push_back(MakeRecEntry(found.folder, found.fileName));
  const bool familyFound = !scratch_.empty();
  scratch_.clear();

  // Another camera's card is only read: its folders are neither swept nor removed.
  const bool otherCard = others_->FilesAdded() > 0 && !familyFound;
  if (options_.maintain && !otherCard) {
    for (const QString& folder : abandoned_) RemoveIfAbandoned(folder);
    MarkAndSweep(table);
  }
  abandoned_.clear();

  // Stable: recordings of the same second stay in the order the walk met them.
  std::stable_sort(table.begin(), table.end(),
                   [](const RecEntry& a, const RecEntry& b) { return a.recId < b.recId; });

  stats_.otherCameraFiles = others_->FilesAdded();
  if (others_->FilesAdded() > 0) {
    // Other cameras' rows come sorted by start; both lists merge by start, the family's
    // first within a second.
    RecordingTable otherRows = others_->Build(CardNotesPrefix(recordingFolder_));
    stats_.startsReadFromFiles = others_->StartsReadFromFiles();
    if (table.empty()) {
      table = std::move(otherRows);
    } else {
      RecordingTable merged;
      merged.reserve(table.size() + otherRows.size());
      std::merge(std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()),
                 std::make_move_iterator(otherRows.begin()),
                 std::make_move_iterator(otherRows.end()), std::back_inserter(merged),
                 [](const RecEntry& a, const RecEntry& b) { return SortStart(a) < SortStart(b); });
      table = std::move(merged);
    }
  }
  others_.reset();
  stats_.recordings = static_cast<int>(table.size());
  stats_.databaseOpens = SqliteDatabase::openCount() - opensBefore;
  return table;
}

void RecordFolderScanner::ScanSubFolder(const QString& folder, int depth, bool throughLink,
                                        bool familyReach) {
  const QString absolute = AbsoluteFolder(recordingFolder_, folder);
  const QFileInfo folderInfo(absolute);
  // A folder that cannot be listed is skipped as a whole: what it holds is unknown, so
  // nothing in it is cleaned up either.
  if (!folderInfo.isDir() || !folderInfo.isReadable() || !folderInfo.isExecutable()) return;
  // A folder already walked (a link to it, or a link loop) is not listed again.
  const QString canonical = folderInfo.canonicalFilePath();
  if (canonical.isEmpty() || walked_.contains(canonical)) return;
  walked_.insert(canonical);
  if (throughLink) linkedPrefixes_.insert(folder.isEmpty() ? QString() : folder + u'/');
  ++stats_.foldersVisited;

  bool holdsSomething = false;
  std::optional<FolderHints> hints;  // read at the first video file of another camera
  QDirIterator it(absolute, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    const QString name = entry.fileName();
    if (entry.isDir()) {
      holdsSomething = true;
      if (depth < kMaxDepth) {
        // Longer names are entered for other cameras' recordings only.
        const bool subFamilyReach = familyReach && name.size() <= kMaxEnteredNameLength;
        const QString sub = folder.isEmpty() ? name : folder + u'/' + name;
        if (entry.isSymLink()) {
          linkedFolders_.push_back({sub, depth + 1, subFamilyReach});
        } else {
          ScanSubFolder(sub, depth + 1, throughLink, subFamilyReach);
        }
      }
    } else if (IsRecordingName(name)) {
      // A family name where the family's rule does not reach is not listed at all.
      if (!familyReach) continue;
      holdsSomething = true;
      scratch_.push_back(Found{folder, name});
    } else if (IsVideoFileName(name) && !IsFamilyNameButForCase(name)) {
      holdsSomething = true;
      if (!hints) hints = HintsOfFolder(absolute);
      others_->Add(folder, name, *hints);
    }
  }
  if (!holdsSomething && familyReach && !throughLink) abandoned_.push_back(absolute);
}

void RecordFolderScanner::RemoveIfAbandoned(const QString& absoluteFolder) {
  // Only the viewer's own database is deleted, never a user's file that happens to be
  // called "info"; and the folder goes only when that deletion left it empty, so an empty
  // folder the camera expects is kept.
  const QString infoPath = absoluteFolder + kInfoFileName;
  if (!IsInfoDatabase(infoPath) || !QFile::remove(infoPath)) return;
  QDir().rmdir(absoluteFolder);
}

void RecordFolderScanner::MarkAndSweep(const RecordingTable& table) {
  // Group the recordings by folder, folders in the order the walk met them, so every
  // database is opened once.
  std::vector<QString> folders;
  QHash<QString, QList<double>> recIdsByFolder;
  for (const RecEntry& entry : table) {
    if (entry.layout != CardLayout::kFamily) continue;
    auto it = recIdsByFolder.find(entry.folderPrefix);
    if (it == recIdsByFolder.end()) {
      folders.push_back(entry.folderPrefix);
      it = recIdsByFolder.insert(entry.folderPrefix, {});
    }
    it->append(entry.recId);
  }
  struct Job {
    QString infoPath;
    QList<double> recIds;
  };
  std::vector<Job> jobs;
  for (const QString& prefix : folders) {
    // Nothing reached through a link is maintained: a linked folder's database, or an
    // "info" that is a link, belongs to another folder, whose recordings are not these.
    if (linkedPrefixes_.contains(prefix)) continue;
    const QString infoPath = recordingFolder_ + prefix + kInfoFileName;
    const QFileInfo info(infoPath);
    if (info.isFile() && !info.isSymLink())
      jobs.push_back({infoPath, recIdsByFolder.value(prefix)});
  }
  // Folders are independent databases; a commit waits for the disk, so several folders
  // are worked on at once.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    SqliteDatabase db;
    db.setBusyTimeout(options_.busyTimeoutMs);
    for (size_t i = next++; i < jobs.size(); i = next++) {
      MarkAndSweepFolder(db, jobs[i].infoPath, jobs[i].recIds, scanMark_);
    }
  };
  const size_t threadCount = std::min(jobs.size(), kMaintenanceThreads);
  std::vector<std::thread> threads;
  for (size_t t = 1; t < threadCount; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
}
