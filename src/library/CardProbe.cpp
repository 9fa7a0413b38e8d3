#include "library/CardProbe.h"

#include <QDirIterator>
#include <QStringList>
#include <utility>
#include <vector>

#include "library/LayoutName.h"
#include "library/RecordName.h"

namespace {

// A video file another dashcam or an action camera named by its layout; a video named
// any other way says nothing about the volume.
bool IsOtherCamerasRecording(const QFileInfo& entry) {
  const QString name = entry.fileName();
  return IsVideoFileName(name) &&
         ReadLayoutName(name, HintsOfFolder(entry.path())).layout != CardLayout::kPlainFolder;
}

}  // namespace

bool CardProbe::HoldsRecordings(const QString& root) {
  entriesRead_ = 0;
  // Breadth first: the camera's folders sit near the top, and a volume's deep trees are
  // the likeliest place to spend the budget for nothing.
  std::vector<std::pair<QString, int>> folders{{root, 0}};
  for (std::size_t next = 0; next < folders.size(); ++next) {
    const auto [folder, depth] = folders[next];
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                QDir::NoSymLinks | QDir::Hidden);
    while (it.hasNext()) {
      if (++entriesRead_ > maxEntries_) return false;
      const QFileInfo entry = it.nextFileInfo();
      if (entry.isDir()) {
        if (depth < kMaxDepth) folders.emplace_back(entry.filePath(), depth + 1);
      } else if (IsRecordingName(entry.fileName()) || IsOtherCamerasRecording(entry)) {
        return true;
      }
    }
  }
  return false;
}
