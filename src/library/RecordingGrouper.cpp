#include "library/RecordingGrouper.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "library/ContainerTime.h"

namespace {

// The start of a file whose time cannot be read at all.
constexpr qint64 kEarliestStart = 19700101000000;
constexpr qint64 kRecIdModulus = 1000000000000;  // YYMMDDHHMMSS of YYYYMMDDHHMMSS
// Room for a moment's files made at once: most cameras write one or two, TeslaCam four.
constexpr size_t kUsualFilesPerMoment = 4;

}  // namespace

QString NotesKeyOf(const QString& notesKeyPrefix, const QString& relativePath, qint64 start) {
  return notesKeyPrefix + relativePath + u'|' + QString::number(start);
}

RecordingGrouper::RecordingGrouper(const QString& recordingFolder)
    : recordingFolder_(recordingFolder) {}

void RecordingGrouper::Add(const QString& folder, const QString& fileName,
                           const FolderHints& hints) {
  ++filesAdded_;
  LayoutName name = ReadLayoutName(fileName, hints);
  // Groups are looked up per folder; the walk meets a folder's files together, so the
  // folder's table is found once for many files.
  if (!currentFolder_ || currentFolderName_ != folder) {
    currentFolder_ = &groupsByFolder_[folder];
    currentFolderName_ = folder;
    currentPrefix_ = folder.isEmpty() ? QString() : folder + u'/';
  }
  // The layout is part of the group number, so a file never joins another layout's moment.
  const GroupKey key{name.groupNumber, name.groupName};
  auto it = currentFolder_->constFind(key);
  size_t index = 0;
  if (it == currentFolder_->cend()) {
    index = groups_.size();
    currentFolder_->insert(key, index);
    groups_.push_back(Group{currentPrefix_, name.layout, name.type, name.start, {}});
    groups_.back().files.reserve(kUsualFilesPerMoment);
  } else {
    index = *it;
  }
  groups_[index].files.push_back(
      File{fileName, std::move(name.camera), name.cameraOrder, name.chapter});
}

RecordingTable RecordingGrouper::Build(const QString& notesKeyPrefix) {
  RecordingTable rows;
  rows.reserve(groups_.size());
  std::vector<const File*> row;
  for (Group& group : groups_) {
    // Name order inside a camera makes the rows the same whatever order the walk met them in.
    std::sort(group.files.begin(), group.files.end(), [](const File& a, const File& b) {
      if (a.cameraOrder != b.cameraOrder) return a.cameraOrder < b.cameraOrder;
      if (a.chapter != b.chapter) return a.chapter < b.chapter;
      const int byCamera = a.camera.compare(b.camera);
      return byCamera != 0 ? byCamera < 0 : a.fileName < b.fileName;
    });
    const auto sameSlot = [](const File* a, const File* b) {
      return a->cameraOrder == b->cameraOrder && a->chapter == b->chapter && a->camera == b->camera;
    };
    // Each file joins the first row still free for its camera and chapter. Sorted, the files
    // of one slot are neighbours: without two of them the group is one row.
    std::vector<std::vector<const File*>> extraRows;
    row.clear();
    for (const File& file : group.files) {
      if (row.empty() || !sameSlot(row.back(), &file)) {
        row.push_back(&file);
        continue;
      }
      auto free = std::find_if(extraRows.begin(), extraRows.end(), [&](const auto& extra) {
        return std::none_of(extra.begin(), extra.end(),
                            [&](const File* taken) { return sameSlot(taken, &file); });
      });
      if (free == extraRows.end()) free = extraRows.emplace(extraRows.end());
      free->push_back(&file);
    }
    AddRow(group, row, notesKeyPrefix, rows);
    for (const auto& extra : extraRows) AddRow(group, extra, notesKeyPrefix, rows);
  }
  groups_.clear();
  groupsByFolder_.clear();
  currentFolder_ = nullptr;
  // Rows of one second in name order, whatever order the walk met their files in. The rows
  // are sorted as indices and moved once.
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
    const RecEntry& x = rows[a];
    const RecEntry& y = rows[b];
    return x.start != y.start ? x.start < y.start : x.files.front().path < y.files.front().path;
  });
  RecordingTable table;
  table.reserve(rows.size());
  for (size_t i : order) table.push_back(std::move(rows[i]));
  return table;
}

void RecordingGrouper::AddRow(const Group& group, const std::vector<const File*>& files,
                              const QString& notesKeyPrefix, RecordingTable& table) {
  RecEntry entry;
  entry.layout = group.layout;
  entry.type = group.type;
  entry.folderPrefix = group.folderPrefix;
  entry.files.reserve(files.size());
  for (const File* file : files) {
    entry.files.push_back(
        RecFile{entry.folderPrefix + file->fileName, file->camera, file->chapter});
  }
  entry.start = group.start != 0 ? group.start : StartOfFile(entry.files.front().path);
  entry.recId = static_cast<double>(entry.start % kRecIdModulus);
  entry.notesCard = notesKeyPrefix;
  table.push_back(std::move(entry));
}

qint64 RecordingGrouper::StartOfFile(const QString& relativePath) {
  ++startsRead_;
  const QString path = recordingFolder_ + relativePath;
  if (const std::optional<qint64> created = ContainerCreationTime(path)) return *created;
  const QDateTime modified = QFileInfo(path).lastModified();
  if (!modified.isValid()) return kEarliestStart;
  const QDate d = modified.date();
  const QTime t = modified.time();
  return StartNumber(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second())
      .value_or(kEarliestStart);
}
