#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <vector>

#include "library/RecEntry.h"
#include "library/RecordingGrouper.h"
#include "library/SqliteDatabase.h"

// Walks a recording folder and up to three folder levels below it and builds the recording
// table. With maintenance on (the viewer's scan) it also marks every found recording in its
// folder's information database, sweeps the rows of recordings that are gone, and deletes
// the information database of a folder that holds neither a recording nor a sub-folder
// (removing the folder when that deletion emptied it). Without maintenance it only reads.
// Folders reached through a symbolic link are listed but never maintained: nothing there
// is marked, swept or deleted, and an "info" that is itself a link is never opened. Each
// folder is walked once whatever links lead to it (a link loop lists nothing twice), and
// the real folders before any link, so a recording is listed under its real folder.
// Unreadable or vanishing folders are skipped; the scan never fails. Not thread-safe: one
// scan at a time per object (the scan itself may use worker threads for the databases).
//
// Other cameras' video files (RecordingGrouper, docs/camera-files.md) are listed too, one
// row per moment, from the same folders and from sub-folders whose longer names the camera
// family's rule passes over (TeslaCam's event folders); the camera family's recordings are
// found exactly where that rule finds them. A card holding other cameras' recordings and none
// of the family's is only read: nothing on it is swept or deleted.
class RecordFolderScanner {
 public:
  struct Options {
    bool maintain = true;
    int busyTimeoutMs = SqliteDatabase::kDefaultBusyTimeoutMs;
  };

  struct Stats {
    int foldersVisited = 0;
    int recordings = 0;
    int otherCameraFiles = 0;     // video files of other layouts
    int startsReadFromFiles = 0;  // of those, files whose start came from the file
    long long databaseOpens = 0;
  };

  RecordFolderScanner();
  explicit RecordFolderScanner(const Options& options);

  // recordingFolder ends with "/". Returns the new recording table.
  RecordingTable ScanRecordFolder(const QString& recordingFolder);

  const Stats& GetStats() const { return stats_; }
  int ScanMark() const { return scanMark_; }

 private:
  struct Found {
    QString folder;  // relative, "/"-separated, without leading or trailing "/"
    QString fileName;
  };
  // A folder met as a symbolic link, walked after every real folder.
  struct LinkedFolder {
    QString folder;
    int depth;
    bool familyReach;
  };

  // Visits the folder recordingFolder_ + folder (folder empty for the recording folder).
  // throughLink: the folder or one above it was reached through a symbolic link.
  // familyReach: the camera family's rule enters this folder (its recordings count here).
  void ScanSubFolder(const QString& folder, int depth, bool throughLink, bool familyReach);
  void RemoveIfAbandoned(const QString& absoluteFolder);
  void MarkAndSweep(const RecordingTable& table);

  Options options_;
  Stats stats_;
  QString recordingFolder_;
  int scanMark_ = 0;
  std::vector<Found> scratch_;
  std::unique_ptr<RecordingGrouper> others_;
  std::vector<QString> abandoned_;  // folders holding nothing, cleaned up after the walk
  QSet<QString> walked_;          // canonical paths of the folders walked so far
  QSet<QString> linkedPrefixes_;  // folder prefixes of recordings found through a link
  std::vector<LinkedFolder> linkedFolders_;
};
