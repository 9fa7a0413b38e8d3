#include "library/InfoMaintenance.h"

#include <QFileInfo>
#include <QSet>

#include "library/InfoSchema.h"
#include "library/RecordName.h"

namespace {

const QString kMarkMemo =
    QStringLiteral("UPDATE %1 SET ReadId = ? WHERE RecId = ?").arg(kMemoTable);
const QString kMarkBookmark =
    QStringLiteral("UPDATE %1 SET ReadId = ? WHERE RecId = ?").arg(kBookmarkTable);
const QString kSweepMemo = QStringLiteral("DELETE FROM %1 WHERE ReadId != ?").arg(kMemoTable);
const QString kSweepBookmark =
    QStringLiteral("DELETE FROM %1 WHERE ReadId != ?").arg(kBookmarkTable);

// Runs work inside "begin" .. "commit" on the open connection; on an error rolls back.
// Returns whether the transaction was committed.
template <typename Work>
bool RunTransaction(SqliteDatabase& db, Work work) {
  try {
    db.execDML(QStringLiteral("begin"));
    work();
    db.execDML(QStringLiteral("commit"));
    return true;
  } catch (const SqliteError&) {
    try {
      db.execDML(QStringLiteral("rollback"));
    } catch (const SqliteError&) {
      // No transaction was open (the "begin" itself failed).
    }
    return false;
  }
}

// Opens db on path, runs the transaction when needed() says so, closes. needed() may read
// the database. Returns whether the database is now marked and swept.
template <typename Needed, typename Work>
bool WithDatabase(SqliteDatabase& db, const QString& path, Needed needed, Work work) {
  // A database reached through a link belongs to another folder: never written here.
  if (QFileInfo(path).isSymLink()) return false;
  bool done = false;
  try {
    db.open(path);
    done = !needed() || RunTransaction(db, work);
    db.close();
  } catch (const SqliteError&) {
    // Open or close failed: nothing was changed.
  }
  return done;
}

// Whether marking and sweeping would change anything that a later scan can see: a row of
// a found recording that no scan has marked yet (ReadId NULL), or a marked row of a
// recording that is gone. Rows of found recordings that already carry an older mark are
// re-marked and compared only within one scan, so rewriting them changes nothing; skipping
// that write spares the card a write and the scan a synchronous commit per folder.
bool ChangesNeeded(SqliteDatabase& db, const QSet<QString>& found) {
  try {
    for (const QString& table : {kMemoTable, kBookmarkTable}) {
      for (SqliteQuery query =
               db.execQuery(QStringLiteral("SELECT RecId, ReadId FROM %1").arg(table));
           !query.eof(); query.nextRow()) {
        const bool present = found.contains(query.fieldText(0));
        const bool marked = !query.fieldText(1).isNull();
        if (present != marked) return true;
      }
    }
    return false;
  } catch (const SqliteError&) {
    return true;  // let the transaction meet the error and roll back
  }
}

void Mark(SqliteDatabase& db, const QString& markText, const QString& recIdText) {
  db.execDML(kMarkMemo, {markText, recIdText});
  db.execDML(kMarkBookmark, {markText, recIdText});
}

void Sweep(SqliteDatabase& db, const QString& markText) {
  db.execDML(kSweepMemo, {markText});
  db.execDML(kSweepBookmark, {markText});
}

}  // namespace

bool MarkRecording(SqliteDatabase& db, const QString& path, double recId, int scanMark) {
  const QString markText = QString::number(scanMark);
  return WithDatabase(
      db, path, [] { return true; }, [&] { Mark(db, markText, RecIdText(recId)); });
}

bool SweepInfoDatabase(SqliteDatabase& db, const QString& path, int scanMark) {
  const QString markText = QString::number(scanMark);
  return WithDatabase(
      db, path, [] { return true; }, [&] { Sweep(db, markText); });
}

bool MarkAndSweepFolder(SqliteDatabase& db, const QString& path, const QList<double>& recIds,
                        int scanMark) {
  const QString markText = QString::number(scanMark);
  QSet<QString> found;
  for (double recId : recIds) found.insert(RecIdText(recId));
  return WithDatabase(
      db, path, [&] { return ChangesNeeded(db, found); },
      [&] {
        for (const QString& recIdText : found) Mark(db, markText, recIdText);
        Sweep(db, markText);
      });
}

bool IsInfoDatabase(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.isSymLink()) return false;
  try {
    SqliteDatabase db;
    db.setBusyTimeout(0);
    db.openReadOnly(path);
    SqliteQuery query = db.execQuery(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                       "(?, ?)"),
        {kMemoTable, kBookmarkTable});
    return !query.eof() && query.fieldText(0) == QStringLiteral("2");
  } catch (const SqliteError&) {
    return false;
  }
}
