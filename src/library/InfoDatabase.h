#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "library/SqliteDatabase.h"
#include "library/TimeIndex.h"

// The connection of the open recording to the information database of its folder: memo and
// bookmarks of one RecId at a time. Rows are keyed by the RecId text; the user's store of
// other cameras' notes (UserNotesStore.h) has the same tables keyed by a notes key, so each
// operation also takes the row key as text. Database errors never leave this class; each operation
// reports success as its result. One thread at a time: the open of a recording makes it on a
// worker and hands it to the window's thread.
class InfoDatabase {
 public:
  explicit InfoDatabase(int busyTimeoutMs = SqliteDatabase::kDefaultBusyTimeoutMs);

  // Closes the previous connection and opens (creating when absent) the database at dbPath.
  // A file that is not a database is copied to "info.bak" beside it and replaced by a new,
  // empty database. An "info" that is a symbolic link is not opened. Makes sure the tables and the memo row of recId exist. Returns the memo
  // text (empty for a new row or when the database cannot be used: the recording still
  // opens, just without a memo).
  QString OpenInfoDatabase(const QString& dbPath, double recId);
  QString OpenInfoDatabase(const QString& dbPath, const QString& rowKey);

  void Close();
  bool IsOpen() const { return db_.isOpen(); }

  // The memo of a row; nullopt on a database error; an empty text when there is no row.
  std::optional<QString> ReadMemo(const QString& rowKey);
  std::optional<QString> ReadMemo(double recId);
  // The TimeIndex texts of the bookmark rows of a row key in database order; nullopt on error.
  std::optional<QStringList> ReadBookmarkTexts(const QString& rowKey);
  std::optional<QStringList> ReadBookmarkTexts(double recId);

  // Each returns true on success and false (changing nothing) on a database error.
  bool SaveMemo(const QString& rowKey, const QString& memo);
  bool SaveMemo(double recId, const QString& memo);
  bool AddBookmark(const QString& rowKey, int second);
  bool AddBookmark(double recId, int second);
  bool RemoveBookmark(const QString& rowKey, int second);
  bool RemoveBookmark(double recId, int second);

 private:
  void CreateTablesAndMemoRow(const QString& rowKey);

  SqliteDatabase db_;
};
