/*
 * Looks up one recording's memo by its RecId text, turning any database error into nullopt.
 */
#include "library/StoredMemo.h"

#include <QFileInfo>

#include "library/SqliteDatabase.h"
#include "library/InfoSchema.h"
#include "library/RecordName.h"

std::optional<QString> ReadStoredMemo(const QString& infoPath, double recId) {
  if (!QFileInfo(infoPath).isFile()) return std::nullopt;
  try {
    SqliteDatabase db;
    db.openReadOnly(infoPath);
    SqliteQuery query =
        db.execQuery(QStringLiteral("SELECT RecMemo FROM %1 WHERE RecId = ?").arg(kMemoTable),
                     {RecIdText(recId)});
    // No row, or a NULL memo, gives a null QString inside the optional, distinct from nullopt.
    return query.eof() ? QString() : query.fieldText(0);
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}
