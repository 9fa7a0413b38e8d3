#include "library/RecordingNotes.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <optional>

#include "library/SqliteDatabase.h"
#include "library/InfoSchema.h"
#include "library/RecordName.h"
#include "library/UserNotesStore.h"

namespace {

// A database another program is writing is waited for this long: the marks are a help, not
// worth holding up the list.
constexpr int kBusyTimeoutMs = 500;

// The row keys (RecId texts) of one database that have a memo or a bookmark.
QSet<QString> NotedRecIds(const QString& infoPath) {
  QSet<QString> noted;
  const QFileInfo info(infoPath);
  if (!info.isFile() || info.isSymLink()) return noted;
  try {
    SqliteDatabase db;
    db.openReadOnly(infoPath);
    db.setBusyTimeout(kBusyTimeoutMs);
    for (const QString& sql :
         {QStringLiteral("SELECT RecId FROM %1 WHERE RecMemo <> ''").arg(kMemoTable),
          QStringLiteral("SELECT RecId FROM %1").arg(kBookmarkTable)}) {
      SqliteQuery query = db.execQuery(sql);
      for (; !query.eof(); query.nextRow()) noted.insert(query.fieldText(0));
    }
  } catch (const SqliteError&) {
    // A database that cannot be read marks nothing; the part read so far stays.
  }
  return noted;
}

}  // namespace

void MarkNotedRecordings(const QString& recordingFolder, RecordingTable& table) {
  QHash<QString, QSet<QString>> byFolder;
  std::optional<QSet<QString>> inUserStore;  // read at the first recording of another camera
  for (RecEntry& entry : table) {
    if (entry.layout != CardLayout::kFamily) {
      if (!inUserStore) inUserStore = NotedRecIds(UserNotesStorePath());
      entry.noted = inUserStore->contains(NotesRowKey(entry));
      continue;
    }
    auto it = byFolder.find(entry.folderPrefix);
    if (it == byFolder.end()) {
      it = byFolder.insert(entry.folderPrefix,
                           NotedRecIds(InfoDatabasePath(recordingFolder, entry)));
    }
    entry.noted = it->contains(RecIdText(entry.recId));
  }
}
