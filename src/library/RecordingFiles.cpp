/*
 * Builds RecordingFiles from table rows or plain paths, keeping the first camera's file in front,
 * where MainPath and ChapterPath read it.
 */
#include "library/RecordingFiles.h"

#include "library/RecordName.h"

// paths must not be empty: cameras would stay empty and MainPath needs a front element.
RecordingFiles FilesFromPaths(const QStringList& paths) {
  RecordingFiles files;
  if (paths.size() == 1) {
    files.cameras.push_back({paths.front(), QString()});
    return files;
  }
  for (int i = 0; i < paths.size(); ++i) {
    const QString name = i == 0   ? QStringLiteral("front")
                         : i == 1 ? QStringLiteral("rear")
                                  : QStringLiteral("camera%1").arg(i + 1);
    files.cameras.push_back({paths[i], name});
  }
  return files;
}

RecordingFiles RecordingFiles::OfChapter(int chapter) const {
  RecordingFiles files = *this;
  // laterChapters stays as it was, so the copy's chapter 0 is now the chosen one.
  files.cameras.front().path = ChapterPath(chapter);
  return files;
}

RecordingFiles FilesOf(const QString& recordingFolder, const RecEntry& entry) {
  if (entry.files.empty()) {
    return RecordingFiles{{CameraFile{RecordingFilePath(recordingFolder, entry), QString()}}, {}};
  }
  RecordingFiles files;
  for (const RecFile& file : entry.files) {
    // Compared with the first file's chapter, not zero: a row holding only chapters 2 and 3 starts
    // with 2 and keeps 3 as later.
    if (file.chapter > entry.files.front().chapter) {
      files.laterChapters.push_back(recordingFolder + file.path);
    } else {
      files.cameras.push_back(CameraFile{recordingFolder + file.path, file.camera});
    }
  }
  return files;
}
