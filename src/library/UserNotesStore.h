#pragma once

#include <QString>

#include "library/RecEntry.h"

// Memos and bookmarks of recordings from other cameras' cards live in one database in the
// viewer's data folder (its QStandardPaths::AppDataLocation, shared with the command-line
// tools), never on the card: a camera may not
// tolerate foreign files. The database has the tables of a folder's "info" database; its
// rows are keyed by the recording's notes key instead of its RecId (docs/camera-files.md).

// The store's path; the folder is not created.
QString UserNotesStorePath();

// Creates the store's folder when missing; false when it cannot be made.
bool MakeUserNotesFolder();

// What names a card in the notes keys of its recordings: the volume label and the recording
// folder's path from the volume's root when the folder lies on a labelled volume (so the
// same card gives the same keys wherever it is mounted, and from whichever folder of it is
// opened), else the recording folder's absolute path. recordingFolder ends with "/".
// Blocking (reads the mount table): call it off the window's thread.
QString CardNotesPrefix(const QString& recordingFolder);

// The database and row key of a recording's notes: the folder's "info" database and the
// RecId text for the camera family's recordings, the user's store and the notes key for
// every other layout's.
struct NotesPlace {
  QString databasePath;
  QString rowKey;
  bool inUserStore = false;
};
NotesPlace NotesPlaceOf(const QString& recordingFolder, const RecEntry& entry);
// The row key alone (NotesPlaceOf's rowKey).
QString NotesRowKey(const RecEntry& entry);
