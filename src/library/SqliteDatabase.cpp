/*
 * Wraps the SQLite C interface so that failing calls surface as SqliteError, except in
 * destructors, which swallow errors. Both ways of opening go through openWith, which replaces the
 * current connection and gives the new one the stored busy timeout. execQuery compiles, binds and
 * takes the first step itself, so the SqliteQuery it returns already stands on its first row or at
 * eof. Callers read that row with fieldText and call nextRow until eof. A query owns its statement
 * but only borrows the connection, which it needs for error texts.
 */
#include "library/SqliteDatabase.h"

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <utility>

namespace {

// Counts for the whole process; atomic so that connections opened on different threads need no
// lock.
std::atomic<long long> gOpenCount{0};

// Copies the message at once, because SQLite overwrites it on later calls. A null connection, as
// when SQLite could not allocate one, gives an empty detail.
QString errorText(sqlite3* db) {
  if (db == nullptr) return QString();
  return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(db)));
}

[[noreturn]] void throwLayerError(const char* text) {
  throw SqliteError(SqliteError::kLayerError, QString::fromLatin1(text));
}

}  // namespace

// Layer errors take the same form as SQLite's: a closed database gives "CPPSQLITE_ERROR[1000]:
// Database not open".
SqliteError::SqliteError(int errorCode, const QString& detail)
    : errorCode_(errorCode),
      message_(errorCodeAsString(errorCode) + u'[' + QString::number(errorCode) +
               QStringLiteral("]: ") + detail) {}

QString SqliteError::errorCodeAsString(int errorCode) {
  static constexpr struct {
    int code;
    const char* name;
  } kNames[] = {
      {SQLITE_OK, "SQLITE_OK"},
      {SQLITE_ERROR, "SQLITE_ERROR"},
      {SQLITE_INTERNAL, "SQLITE_INTERNAL"},
      {SQLITE_PERM, "SQLITE_PERM"},
      {SQLITE_ABORT, "SQLITE_ABORT"},
      {SQLITE_BUSY, "SQLITE_BUSY"},
      {SQLITE_LOCKED, "SQLITE_LOCKED"},
      {SQLITE_NOMEM, "SQLITE_NOMEM"},
      {SQLITE_READONLY, "SQLITE_READONLY"},
      {SQLITE_INTERRUPT, "SQLITE_INTERRUPT"},
      {SQLITE_IOERR, "SQLITE_IOERR"},
      {SQLITE_CORRUPT, "SQLITE_CORRUPT"},
      {SQLITE_NOTFOUND, "SQLITE_NOTFOUND"},
      {SQLITE_FULL, "SQLITE_FULL"},
      {SQLITE_CANTOPEN, "SQLITE_CANTOPEN"},
      {SQLITE_PROTOCOL, "SQLITE_PROTOCOL"},
      {SQLITE_EMPTY, "SQLITE_EMPTY"},
      {SQLITE_SCHEMA, "SQLITE_SCHEMA"},
      {SQLITE_TOOBIG, "SQLITE_TOOBIG"},
      {SQLITE_CONSTRAINT, "SQLITE_CONSTRAINT"},
      {SQLITE_MISMATCH, "SQLITE_MISMATCH"},
      {SQLITE_MISUSE, "SQLITE_MISUSE"},
      {SQLITE_NOLFS, "SQLITE_NOLFS"},
      {SQLITE_AUTH, "SQLITE_AUTH"},
      {SQLITE_FORMAT, "SQLITE_FORMAT"},
      {SQLITE_RANGE, "SQLITE_RANGE"},
      {SQLITE_ROW, "SQLITE_ROW"},
      {SQLITE_DONE, "SQLITE_DONE"},
      {kLayerError, "CPPSQLITE_ERROR"},
  };
  for (const auto& entry : kNames) {
    if (entry.code == errorCode) return QString::fromLatin1(entry.name);
  }
  return QStringLiteral("UNKNOWN_ERROR");
}

// ---- SqliteQuery

SqliteQuery::SqliteQuery(sqlite3* db, sqlite3_stmt* stmt, bool eof)
    : db_(db),
      stmt_(stmt),
      eof_(eof),
      columnCount_(sqlite3_column_count(stmt)),
      ownsStatement_(true) {}

// The member initializers have already made this an empty query, so the assignment finds no old
// statement to finalize.
SqliteQuery::SqliteQuery(SqliteQuery&& other) noexcept { *this = std::move(other); }

SqliteQuery& SqliteQuery::operator=(SqliteQuery&& other) noexcept {
  // Without this test, moving a query onto itself would finalize the statement it is meant to
  // keep.
  if (this == &other) return *this;
  try {
    finalize();
  } catch (const SqliteError&) {
    // The old statement is gone either way; its error belongs to a result nobody reads.
  }
  // The source is left empty, at eof and owning nothing, so its destructor does not finalize the
  // statement a second time.
  db_ = std::exchange(other.db_, nullptr);
  stmt_ = std::exchange(other.stmt_, nullptr);
  eof_ = std::exchange(other.eof_, true);
  columnCount_ = std::exchange(other.columnCount_, 0);
  ownsStatement_ = std::exchange(other.ownsStatement_, false);
  return *this;
}

SqliteQuery::~SqliteQuery() {
  try {
    finalize();
  } catch (const SqliteError&) {
  }
}

// Catches queries that were default-constructed, moved from or already finalized.
void SqliteQuery::checkStatement() const {
  if (stmt_ == nullptr) throwLayerError("Null Virtual Machine pointer");
}

QString SqliteQuery::fieldText(int index) const {
  checkStatement();
  if (index < 0 || index >= columnCount_) throwLayerError("Invalid field index requested");
  // The text must be fetched before its size: this call converts the value to UTF-16, and the size
  // then counts that form. 8 bytes become 4 QChars. SQLite's buffer lasts only until the next step
  // or finalize, hence the copy.
  const void* text = sqlite3_column_text16(stmt_, index);
  if (text == nullptr) return QString();
  const int bytes = sqlite3_column_bytes16(stmt_, index);
  return QString(reinterpret_cast<const QChar*>(text), bytes / 2);
}

// Callers stop at eof: stepping a finished statement makes SQLite run it again from the start.
void SqliteQuery::nextRow() {
  checkStatement();
  const int result = sqlite3_step(stmt_);
  if (result == SQLITE_DONE) {
    eof_ = true;
  } else if (result != SQLITE_ROW) {
    // The statement is given up here and finalize returns the failure's own code. Clearing the
    // members keeps the destructor from finalizing it again.
    const int code = sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    ownsStatement_ = false;
    eof_ = true;
    throw SqliteError(code, errorText(db_));
  }
}

// May be called repeatedly; later calls do nothing. The members are cleared before the throw, so a
// failed finalize is not repeated by the destructor.
void SqliteQuery::finalize() {
  if (stmt_ == nullptr || !ownsStatement_) return;
  const int code = sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  ownsStatement_ = false;
  if (code != SQLITE_OK) throw SqliteError(code, errorText(db_));
}

// ---- SqliteDatabase

SqliteDatabase::~SqliteDatabase() {
  // A destructor must not throw; close_v2 also waits for statements still held elsewhere
  // instead of leaving the connection open.
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

void SqliteDatabase::open(const QString& path) {
  openWith([&](sqlite3** db) { return sqlite3_open16(path.utf16(), db); });
}

void SqliteDatabase::openReadOnly(const QString& path) {
  openWith([&](sqlite3** db) {
    return sqlite3_open_v2(path.toUtf8().constData(), db, SQLITE_OPEN_READONLY, nullptr);
  });
}

// Closes the old connection first; if that throws, the old one stays in place and nothing is
// opened.
void SqliteDatabase::openWith(const std::function<int(sqlite3**)>& opener) {
  close();
  sqlite3* db = nullptr;
  const int result = opener(&db);
  ++gOpenCount;
  if (result != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails. It holds the message and must
    // still be closed, so the text is read first.
    const QString detail = errorText(db);
    sqlite3_close(db);
    throw SqliteError(result, detail);
  }
  db_ = db;
  applyBusyTimeout();
}

void SqliteDatabase::close() {
  if (db_ == nullptr) return;
  // SQLite refuses to close while a statement is unfinalized. db_ is then kept, so close can be
  // called again once the queries are gone.
  const int result = sqlite3_close(db_);
  if (result != SQLITE_OK) throw SqliteError(result, errorText(db_));
  db_ = nullptr;
}

// The value is remembered, so it can be set before opening and carries over to later connections.
void SqliteDatabase::setBusyTimeout(int milliseconds) {
  busyTimeoutMs_ = milliseconds;
  if (db_ != nullptr) applyBusyTimeout();
}

void SqliteDatabase::applyBusyTimeout() { sqlite3_busy_timeout(db_, busyTimeoutMs_); }

void SqliteDatabase::checkDB() const {
  if (db_ == nullptr) throwLayerError("Database not open");
}

SqliteQuery SqliteDatabase::execQuery(const QString& sql, const QStringList& values) {
  checkDB();
  for (;;) {
    sqlite3_stmt* stmt = nullptr;
    int result = sqlite3_prepare16(db_, sql.utf16(), -1, &stmt, nullptr);
    if (result != SQLITE_OK) throw SqliteError(result, errorText(db_));
    // SQL holding only blanks or a comment compiles without error but yields no statement.
    if (stmt == nullptr) throwLayerError("Empty statement");
    for (int i = 0; i < values.size(); ++i) {
      const QString& value = values[i];
      // SQLite counts parameters from 1, so values[0] goes to the first "?". Lengths are in bytes,
      // two per QChar, and SQLITE_TRANSIENT makes SQLite keep its own copy.
      result = value.isNull()
                   ? sqlite3_bind_null(stmt, i + 1)
                   : sqlite3_bind_text16(stmt, i + 1, value.utf16(),
                                         static_cast<int>(value.size() * 2), SQLITE_TRANSIENT);
      if (result != SQLITE_OK) {
        const QString detail = errorText(db_);
        sqlite3_finalize(stmt);
        throw SqliteError(result, detail);
      }
    }
    result = sqlite3_step(stmt);
    if (result == SQLITE_DONE || result == SQLITE_ROW) {
      return SqliteQuery(db_, stmt, result == SQLITE_DONE);
    }
    // Statements from sqlite3_prepare16 report most step failures as plain SQLITE_ERROR; the
    // specific code, SQLITE_SCHEMA included, comes from finalize.
    const int code = sqlite3_finalize(stmt);
    if (code != SQLITE_SCHEMA) {
      throw SqliteError(code != SQLITE_OK ? code : result, errorText(db_));
    }
    // The schema changed since the statement was compiled: compile it again.
  }
}

void SqliteDatabase::execDML(const QString& sql, const QStringList& values) {
  SqliteQuery query = execQuery(sql, values);
  // Finalized explicitly so that an error is thrown; the query's destructor would swallow it.
  query.finalize();
}

long long SqliteDatabase::openCount() { return gOpenCount.load(); }
