#pragma once

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "library/LayoutName.h"
#include "library/RecEntry.h"

// Gathers the video files of other cameras' layouts met by a folder walk and makes them
// rows of the recording table: the files of one moment in one folder (by the layout's rule,
// docs/camera-files.md) become one row, front camera first, then the other cameras, then an
// action camera's later chapters. A row may lack its front camera (the rear file alone is
// listed). Two files claiming the same camera (and chapter) of one moment are never paired
// with each other: the second starts a row of its own, so every file is listed once. A start
// the names do not carry is read from the container's creation time, else the file's
// modification time. Not thread-safe; Build reads files (call it off the window's thread).
class RecordingGrouper {
 public:
  // recordingFolder ends with "/".
  explicit RecordingGrouper(const QString& recordingFolder);

  // A video file (IsVideoFileName) in folder (relative, no trailing "/"; empty for the
  // recording folder itself).
  void Add(const QString& folder, const QString& fileName, const FolderHints& hints);

  // The rows, by start and then by their first file's path; notesKeyPrefix names the card in
  // their notes keys (CardNotesPrefix). The grouper is empty afterwards.
  RecordingTable Build(const QString& notesKeyPrefix);

  int FilesAdded() const { return filesAdded_; }
  // Files whose start had to be read from the file (no date in the name).
  int StartsReadFromFiles() const { return startsRead_; }

 private:
  struct File {
    QString fileName;
    QString camera;
    int cameraOrder;
    int chapter;
  };
  struct Group {
    QString folderPrefix;  // the folder, ending in "/"; empty for the recording folder
    CardLayout layout;
    uint8_t type;
    qint64 start;
    std::vector<File> files;
  };

  void AddRow(const Group& group, const std::vector<const File*>& files,
              const QString& notesKeyPrefix, RecordingTable& table);
  qint64 StartOfFile(const QString& relativePath);

  QString recordingFolder_;
  std::vector<Group> groups_;
  // Per folder: the group of each group number and name (LayoutName).
  using GroupKey = std::pair<qint64, QString>;
  QHash<QString, QHash<GroupKey, size_t>> groupsByFolder_;
  QHash<GroupKey, size_t>* currentFolder_ = nullptr;  // the table of currentFolderName_
  QString currentFolderName_;
  QString currentPrefix_;  // currentFolderName_ as a folder prefix, shared by its groups
  int filesAdded_ = 0;
  int startsRead_ = 0;
};

// The notes key of a recording: the card's prefix, the first file's path relative to the
// recording folder and the start.
QString NotesKeyOf(const QString& notesKeyPrefix, const QString& relativePath, qint64 start);
