#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// The only error report of the database layer: an SQLite result code (or
// kLayerError for errors of the layer itself) and the message
// "<code name>[<code>]: <detail>".
class SqliteError {
 public:
  static constexpr int kLayerError = 1000;

  SqliteError(int errorCode, const QString& detail);
  virtual ~SqliteError() = default;

  int errorCode() const { return errorCode_; }
  const QString& errorMessage() const { return message_; }

  // The name of an SQLite result code; codes without a name give "UNKNOWN_ERROR".
  static QString errorCodeAsString(int errorCode);

 private:
  int errorCode_;
  QString message_;
};

// One executed statement and its current row. Owns its statement; movable, not copyable.
class SqliteQuery {
 public:
  SqliteQuery() = default;
  SqliteQuery(sqlite3* db, sqlite3_stmt* stmt, bool eof);
  SqliteQuery(SqliteQuery&& other) noexcept;
  // Finalizes this query's own statement (ignoring errors) and takes over the other's.
  SqliteQuery& operator=(SqliteQuery&& other) noexcept;
  SqliteQuery(const SqliteQuery&) = delete;
  SqliteQuery& operator=(const SqliteQuery&) = delete;
  virtual ~SqliteQuery();

  bool eof() const { return eof_; }
  int numFields() const { return columnCount_; }
  // Text of the column at index in the current row; a NULL value gives a null QString.
  QString fieldText(int index) const;
  // Steps to the next row; sets eof() when the rows end.
  void nextRow();
  void finalize();

 private:
  void checkStatement() const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool eof_ = true;
  int columnCount_ = 0;
  bool ownsStatement_ = false;
};

// One connection to a database file. Every call may throw SqliteError.
class SqliteDatabase {
 public:
  // The busy timeout every owner in the program uses: another connection holding the file
  // is waited for this long before SQLITE_BUSY is reported.
  static constexpr int kDefaultBusyTimeoutMs = 60000;

  SqliteDatabase() = default;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;
  virtual ~SqliteDatabase();

  // Opens or creates the database file at path.
  void open(const QString& path);
  // Opens an existing file without the right to write it or create it.
  void openReadOnly(const QString& path);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  void setBusyTimeout(int milliseconds);
  int busyTimeout() const { return busyTimeoutMs_; }

  // Compiles and runs sql with the values bound to its "?" parameters in order (a null
  // QString binds NULL); compiles again when the schema changed since it was compiled.
  SqliteQuery execQuery(const QString& sql, const QStringList& values = {});
  // execQuery for statements whose rows are not needed.
  void execDML(const QString& sql, const QStringList& values = {});

  // Number of connections opened by this process so far (for the scan figures).
  static long long openCount();

 private:
  void openWith(const std::function<int(sqlite3**)>& opener);
  void checkDB() const;
  void applyBusyTimeout();

  sqlite3* db_ = nullptr;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
};
