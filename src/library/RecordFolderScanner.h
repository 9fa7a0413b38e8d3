#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "library/SqliteDatabase.h"
#include "library/RecEntry.h"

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
class RecordFolderScanner {
 public:
  struct Options {
    bool maintain = true;
    int busyTimeoutMs = SqliteDatabase::kDefaultBusyTimeoutMs;
  };

  struct Stats {
    int foldersVisited = 0;
    int recordings = 0;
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
  };

  // Visits the folder recordingFolder_ + folder (folder empty for the recording folder).
  // throughLink: the folder or one above it was reached through a symbolic link.
  void ScanSubFolder(const QString& folder, int depth, bool throughLink);
  void RemoveIfAbandoned(const QString& absoluteFolder);
  void MarkAndSweep(const RecordingTable& table);

  Options options_;
  Stats stats_;
  QString recordingFolder_;
  int scanMark_ = 0;
  std::vector<Found> scratch_;
  QSet<QString> walked_;          // canonical paths of the folders walked so far
  QSet<QString> linkedPrefixes_;  // folder prefixes of recordings found through a link
  std::vector<LinkedFolder> linkedFolders_;
};
