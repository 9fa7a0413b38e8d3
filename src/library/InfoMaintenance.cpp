#include "library/InfoMaintenance.h"

#include <QFileInfo>

#include "library/InfoSchema.h"
#include "library/RecordName.h"

namespace {

const QString kMarkMemo = QStringLiteral("UPDATE %1 SET ReadId = ? WHERE RecId = ?").arg(kMemoTable);
const QString kMarkBookmark =
    QStringLiteral("UPDATE %1 SET ReadId = ? WHERE RecId = ?").arg(kBookmarkTable);
const QString kSweepMemo = QStringLiteral("DELETE FROM %1 WHERE ReadId != ?").arg(kMemoTable);
const QString kSweepBookmark =
    QStringLiteral("DELETE FROM %1 WHERE ReadId != ?").arg(kBookmarkTable);

// Runs work inside "begin" .. "commit" on a fresh connection to path; on an error rolls
// back and closes. Returns whether the transaction was committed.
template <typename Work>
bool InTransaction(CppSQLite3DB& db, const QString& path, Work work) {
  bool committed = false;
  try {
    db.open(path);
    try {
      db.execDML(QStringLiteral("begin"));
      work();
      db.execDML(QStringLiteral("commit"));
      committed = true;
    } catch (const CppSQLite3Exception&) {
      try {
        db.execDML(QStringLiteral("rollback"));
      } catch (const CppSQLite3Exception&) {
        // No transaction was open (the "begin" itself failed).
      }
    }
    db.close();
  } catch (const CppSQLite3Exception&) {
    // Open or close failed: nothing was changed.
  }
  return committed;
}

void Mark(CppSQLite3DB& db, const QString& markText, double recId) {
  const QString recIdText = RecIdText(recId);
  db.execDML(kMarkMemo, {markText, recIdText});
  db.execDML(kMarkBookmark, {markText, recIdText});
}

void Sweep(CppSQLite3DB& db, const QString& markText) {
  db.execDML(kSweepMemo, {markText});
  db.execDML(kSweepBookmark, {markText});
}

}  // namespace

bool MarkRecording(CppSQLite3DB& db, const QString& path, double recId, int scanMark) {
  const QString markText = QString::number(scanMark);
  return InTransaction(db, path, [&] { Mark(db, markText, recId); });
}

bool SweepInfoDatabase(CppSQLite3DB& db, const QString& path, int scanMark) {
  const QString markText = QString::number(scanMark);
  return InTransaction(db, path, [&] { Sweep(db, markText); });
}

bool MarkAndSweepFolder(CppSQLite3DB& db, const QString& path, const QList<double>& recIds,
                        int scanMark) {
  const QString markText = QString::number(scanMark);
  return InTransaction(db, path, [&] {
    double previous = -1;
    for (double recId : recIds) {
      if (recId == previous) continue;  // same-second recordings share their rows
      Mark(db, markText, recId);
      previous = recId;
    }
    Sweep(db, markText);
  });
}

bool IsInfoDatabase(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.isSymLink()) return false;
  try {
    CppSQLite3DB db;
    db.setBusyTimeout(0);
    db.openReadOnly(path);
    CppSQLite3Query query = db.execQuery(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                       "(?, ?)"),
        {kMemoTable, kBookmarkTable});
    return !query.eof() && query.fieldText(0) == QStringLiteral("2");
  } catch (const CppSQLite3Exception&) {
    return false;
  }
}
