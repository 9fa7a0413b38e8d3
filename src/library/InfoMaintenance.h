#pragma once

#include <QList>
#include <QString>

#include "library/SqliteDatabase.h"

// What a folder scan does to the information databases: recordings that still exist are
// marked with the scan mark, then the rows of every unmarked recording are swept away.
// Errors roll the folder's transaction back and are otherwise ignored (the result says
// whether the work was done). Each call opens db on path and closes it again; a path that
// is a symbolic link is never opened (the result is false).

// Marks one recording as present.
bool MarkRecording(SqliteDatabase& db, const QString& path, double recId, int scanMark);

// Deletes the memo and bookmark rows not marked with scanMark (rows whose ReadId is NULL
// stay: they were created by opening a recording and never marked).
bool SweepInfoDatabase(SqliteDatabase& db, const QString& path, int scanMark);

// Marks every recording of the folder and sweeps, with one open and in one transaction, so
// a failure part-way never sweeps away the rows of a recording that could not be marked.
// When that would change nothing a later scan can see (every row of a found recording
// already marked by some scan, no marked row of a gone recording), nothing is written.
bool MarkAndSweepFolder(SqliteDatabase& db, const QString& path, const QList<double>& recIds,
                        int scanMark);

// True when path is a regular file holding an information database (an SQLite file with
// both tables). Opens it read-only; never creates or changes a file.
bool IsInfoDatabase(const QString& path);
