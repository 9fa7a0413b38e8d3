#include "library/RecordingGrouper.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "library/ContainerTime.h"

namespace {

// The start of a file whose time cannot be read at all.
constexpr qint64 kEarliestStart = 19700101000000;
constexpr qint64 kRecIdModulus = 1000000000000;  // YYMMDDHHMMSS of YYYYMMDDHHMMSS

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
  // The layout is part of the key, so a plain file never joins another layout's moment.
  const QString key = QString::number(static_cast<int>(name.layout)) + u'\n' + folder + u'\n' +
                      name.groupKey;
  auto it = groupIndex_.constFind(key);
  size_t index = 0;
  if (it == groupIndex_.cend()) {
    index = groups_.size();
    groupIndex_.insert(key, index);
    groups_.push_back(Group{folder, name.layout, name.type, name.start, {}});
  } else {
    index = *it;
  }
  groups_[index].files.push_back(
      File{fileName, std::move(name.camera), name.cameraOrder, name.chapter});
}

RecordingTable RecordingGrouper::Build(const QString& notesKeyPrefix) {
  RecordingTable table;
  table.reserve(groups_.size());
  for (Group& group : groups_) {
    // Name order inside a camera makes the rows the same whatever order the walk met them in.
    std::sort(group.files.begin(), group.files.end(), [](const File& a, const File& b) {
      if (a.cameraOrder != b.cameraOrder) return a.cameraOrder < b.cameraOrder;
      if (a.camera != b.camera) return a.camera < b.camera;
      if (a.chapter != b.chapter) return a.chapter < b.chapter;
      return a.fileName < b.fileName;
    });
    // Each file joins the first row still free for its camera and chapter.
    std::vector<std::vector<const File*>> rows;
    for (const File& file : group.files) {
      auto free = std::find_if(rows.begin(), rows.end(), [&file](const auto& row) {
        return std::none_of(row.begin(), row.end(), [&file](const File* taken) {
          return taken->camera == file.camera && taken->chapter == file.chapter;
        });
      });
      if (free == rows.end()) {
        rows.emplace_back();
        free = rows.end() - 1;
      }
      free->push_back(&file);
    }
    for (auto& row : rows) AddRow(group, std::move(row), notesKeyPrefix, table);
  }
  groups_.clear();
  groupIndex_.clear();
  // Rows of one second in name order, whatever order the walk met their files in.
  std::sort(table.begin(), table.end(), [](const RecEntry& a, const RecEntry& b) {
    return a.start != b.start ? a.start < b.start : a.files.front().path < b.files.front().path;
  });
  return table;
}

void RecordingGrouper::AddRow(const Group& group, std::vector<const File*> files,
                              const QString& notesKeyPrefix, RecordingTable& table) {
  RecEntry entry;
  entry.layout = group.layout;
  entry.type = group.type;
  entry.folderPrefix = group.folder.isEmpty() ? QString() : group.folder + u'/';
  for (const File* file : files) {
    entry.files.push_back(RecFile{entry.folderPrefix + file->fileName, file->camera, file->chapter});
  }
  const QString& first = files.front()->fileName;
  entry.stem = first.left(first.lastIndexOf(u'.'));
  entry.start = group.start != 0 ? group.start : StartOfFile(entry.files.front().path);
  entry.recId = static_cast<double>(entry.start % kRecIdModulus);
  entry.notesKey = NotesKeyOf(notesKeyPrefix, entry.files.front().path, entry.start);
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
