#include "library/RecordingFiles.h"

#include "library/RecordName.h"

RecordingFiles FilesOf(const QString& recordingFolder, const RecEntry& entry) {
  return RecordingFiles{{CameraFile{RecordingFilePath(recordingFolder, entry), QString()}}};
}
