#include "library/InfoDatabase.h"

#include <QFile>
#include <QFileInfo>

#include "library/InfoSchema.h"
#include "library/RecordName.h"

namespace {

constexpr int kErrorNotADatabase = 26;  // SQLITE_NOTADB

const QString kReadMemo = QStringLiteral("SELECT * from %1 WHERE RecId = ?").arg(kMemoTable);
const QString kCreateMemoRow =
    QStringLiteral("INSERT INTO %1 ( RecId, RecMemo ) VALUES ( ?, '' )").arg(kMemoTable);
const QString kSaveMemo =
    QStringLiteral("UPDATE %1 SET RecMemo = ? WHERE RecId = ?").arg(kMemoTable);
const QString kReadBookmarks =
    QStringLiteral("SELECT * from %1 WHERE RecId = ?").arg(kBookmarkTable);
const QString kAddBookmark =
    QStringLiteral("INSERT INTO %1 ( RecId, TimeIndex, ReadId ) VALUES ( ?, ?, '' )")
        .arg(kBookmarkTable);
const QString kDeleteBookmark =
    QStringLiteral("DELETE FROM %1 WHERE RecId = ? AND TimeIndex = ?").arg(kBookmarkTable);
const QString kCreateBookmarkTable =
    QStringLiteral(
        "CREATE TABLE %1 ( RecId VARCHAR(14), TimeIndex VARCHAR(3) NOT NULL, "
        "ReadId VARCHAR(12) )")
        .arg(kBookmarkTable);
const QString kCreateMemoTable =
    QStringLiteral(
        "CREATE TABLE %1 ( RecId VARCHAR(14), RecMemo VARCHAR(300), ReadId "
        "VARCHAR(12) )")
        .arg(kMemoTable);

// Moves a file that is not a database aside. The original is deleted only once its backup
// exists, so a failed copy never loses the file.
void MoveDamagedAside(const QString& dbPath) {
  const QString backup = dbPath + QStringLiteral(".bak");
  QFile::remove(backup);
  if (QFile::copy(dbPath, backup)) QFile::remove(dbPath);
}

}  // namespace

InfoDatabase::InfoDatabase(int busyTimeoutMs) { db_.setBusyTimeout(busyTimeoutMs); }

void InfoDatabase::Close() {
  try {
    db_.close();
  } catch (const SqliteError&) {
    // Statements are never held across calls, so close cannot be refused for them; any
    // other failure leaves nothing to do for the viewer.
  }
}

QString InfoDatabase::OpenInfoDatabase(const QString& dbPath, double recId) {
  return OpenInfoDatabase(dbPath, RecIdText(recId));
}

QString InfoDatabase::OpenInfoDatabase(const QString& dbPath, const QString& rowKey) {
  Close();
  // A card is the user's folder: an "info" that is a link may point anywhere (even at a
  // file that does not exist yet, which opening would create), so nothing is read or
  // written through it. The recording opens without memo and bookmarks.
  if (QFileInfo(dbPath).isSymLink()) return QString();
  try {
    db_.open(dbPath);
    SqliteQuery query = db_.execQuery(kReadMemo, {rowKey});
    if (query.eof()) {
      query.finalize();
      db_.execDML(kCreateMemoRow, {rowKey});
      return QString();
    }
    return query.fieldText(1);
  } catch (const SqliteError& e) {
    try {
      if (e.errorCode() == kErrorNotADatabase) {
        db_.close();
        MoveDamagedAside(dbPath);
        db_.open(dbPath);
      }
      CreateTablesAndMemoRow(rowKey);
    } catch (const SqliteError&) {
      // The database cannot be repaired here (a folder named "info", a read-only or busy
      // file): the recording opens without memo and bookmarks.
    }
  }
  return QString();
}

void InfoDatabase::CreateTablesAndMemoRow(const QString& rowKey) {
  db_.execDML(kCreateBookmarkTable);
  db_.execDML(kCreateMemoTable);
  db_.execDML(kCreateMemoRow, {rowKey});
}

std::optional<QString> InfoDatabase::ReadMemo(const QString& rowKey) {
  try {
    SqliteQuery query = db_.execQuery(kReadMemo, {rowKey});
    return query.eof() ? QString() : query.fieldText(1);
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

std::optional<QStringList> InfoDatabase::ReadBookmarkTexts(const QString& rowKey) {
  try {
    QStringList texts;
    for (SqliteQuery query = db_.execQuery(kReadBookmarks, {rowKey}); !query.eof();
         query.nextRow()) {
      texts.append(query.fieldText(1));
    }
    return texts;
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

bool InfoDatabase::SaveMemo(const QString& rowKey, const QString& memo) {
  try {
    // A null text would store NULL; the memo column holds an empty text instead.
    db_.execDML(kSaveMemo, {memo.isNull() ? QStringLiteral("") : memo, rowKey});
    return true;
  } catch (const SqliteError&) {
    return false;
  }
}

bool InfoDatabase::AddBookmark(const QString& rowKey, int second) {
  try {
    db_.execDML(kAddBookmark, {rowKey, TimeIndexText(second)});
    return true;
  } catch (const SqliteError&) {
    return false;
  }
}

bool InfoDatabase::RemoveBookmark(const QString& rowKey, int second) {
  try {
    db_.execDML(kDeleteBookmark, {rowKey, TimeIndexText(second)});
    return true;
  } catch (const SqliteError&) {
    return false;
  }
}

std::optional<QString> InfoDatabase::ReadMemo(double recId) { return ReadMemo(RecIdText(recId)); }

std::optional<QStringList> InfoDatabase::ReadBookmarkTexts(double recId) {
  return ReadBookmarkTexts(RecIdText(recId));
}

bool InfoDatabase::SaveMemo(double recId, const QString& memo) {
  return SaveMemo(RecIdText(recId), memo);
}

bool InfoDatabase::AddBookmark(double recId, int second) {
  return AddBookmark(RecIdText(recId), second);
}

bool InfoDatabase::RemoveBookmark(double recId, int second) {
  return RemoveBookmark(RecIdText(recId), second);
}
