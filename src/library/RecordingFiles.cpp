#include "library/RecordingFiles.h"

#include "library/RecordName.h"

RecordingFiles FilesOf(const QString& recordingFolder, const RecEntry& entry) {
  if (entry.files.empty()) {
    return RecordingFiles{{CameraFile{RecordingFilePath(recordingFolder, entry), QString()}}, {}};
  }
  RecordingFiles files;
  for (const RecFile& file : entry.files) {
    if (file.chapter > entry.files.front().chapter) {
      files.laterChapters.push_back(recordingFolder + file.path);
    } else {
      files.cameras.push_back(CameraFile{recordingFolder + file.path, file.camera});
    }
  }
  return files;
}
