#pragma once

#include <QString>

#include "library/RecEntry.h"

// Sets `noted` on the recordings of table that have a memo (a non-empty memo text) or at
// least one bookmark in the information database of their folder (other cameras'
// recordings: in the user's notes store). The databases are read
// without writing: a folder whose "info" is missing, is no regular file or cannot be read
// leaves its recordings unmarked.
void MarkNotedRecordings(const QString& recordingFolder, RecordingTable& table);
