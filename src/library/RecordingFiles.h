#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "library/RecEntry.h"

// The files one recording is made of. The camera family's own recordings are one MP4 file
// holding every camera (its video streams are the cameras, front first); other cameras
// write one file per camera.
struct CameraFile {
  QString path;  // absolute path of the file
  QString name;  // the camera it holds: "front", "rear", "left_repeater", ...; empty for a
                 // file holding every camera of the recording
};

struct RecordingFiles {
  std::vector<CameraFile> cameras;  // the front camera's file first; never empty
  // An action camera splits a long recording into chapter files: the files that follow the
  // first camera file, in playing order (absolute paths); empty for every other layout.
  std::vector<QString> laterChapters;

  // True when one file holds every camera (the camera family's own recordings).
  bool SingleFile() const { return cameras.size() == 1 && cameras.front().name.isEmpty(); }
  // The file whose sound plays and whose name the window shows: the front camera's.
  const QString& MainPath() const { return cameras.front().path; }
  // The files of one chapter (0 first): the same, with the chapter's file as the first
  // camera's. A chapter past the last gives the first.
  RecordingFiles OfChapter(int chapter) const;
  // The first camera's file of a chapter (0 first; past the last: the first chapter's).
  QString ChapterPath(int chapter) const {
    return chapter > 0 && chapter < ChapterCount() ? laterChapters[static_cast<size_t>(chapter - 1)]
                                                   : MainPath();
  }
  int ChapterCount() const { return 1 + static_cast<int>(laterChapters.size()); }
  // The second camera's own file; empty when one file holds every camera or there is none.
  QString RearPath() const {
    return !SingleFile() && cameras.size() > 1 ? cameras[1].path : QString();
  }
};

// The files of a row of the recording table; recordingFolder ends with "/". A row of another
// camera's card lacking its front file starts with the camera it has.
RecordingFiles FilesOf(const QString& recordingFolder, const RecEntry& entry);

// The files named on a command line: one file holds every camera; several are one camera
// each, front first, then rear, then the others ("camera3", "camera4", ...).
RecordingFiles FilesFromPaths(const QStringList& paths);
