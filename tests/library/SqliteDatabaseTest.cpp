/*
 * Checks the SQLite wrapper: how its errors are numbered and worded, how a query steps through
 * rows and owns its statement, and how binding, schema changes and failed opens behave. Tests that
 * need a database keep it in their own QTemporaryDir, declared first so that the database object
 * is destroyed before the folder is removed. Actions expected to fail run through two helpers that
 * turn the thrown SqliteError into a code or a text to compare.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "library/SqliteDatabase.h"

namespace {

// Gives 0 when the action returns normally, so an expected code such as 1 or 14 also proves that
// something was thrown. Other exception types are not caught here.
int CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SqliteError& e) {
    return e.errorCode();
  }
  return 0;
}

// A null string means nothing was thrown, which cannot equal the non-empty texts expected below.
QString MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SqliteError& e) {
    return e.errorMessage();
  }
  return QString();
}

}  // namespace

TEST(SqliteError, MessageNamesTheCode) {
  EXPECT_EQ(SqliteError(5, QString()).errorMessage(), QStringLiteral("SQLITE_BUSY[5]: "));
  // A code without a name still keeps its number and its text.
  EXPECT_EQ(SqliteError(26, QStringLiteral("file is not a database")).errorMessage(),
            QStringLiteral("UNKNOWN_ERROR[26]: file is not a database"));
  EXPECT_EQ(SqliteError(1000, QStringLiteral("x")).errorMessage(),
            QStringLiteral("CPPSQLITE_ERROR[1000]: x"));
  // The unnamed codes sit just outside the named ranges: -1 below SQLITE_OK and 27 after
  // SQLITE_RANGE.
  const struct {
    int code;
    const char* name;
  } names[] = {{0, "SQLITE_OK"},      {1, "SQLITE_ERROR"},   {14, "SQLITE_CANTOPEN"},
               {17, "SQLITE_SCHEMA"}, {25, "SQLITE_RANGE"},  {100, "SQLITE_ROW"},
               {101, "SQLITE_DONE"},  {27, "UNKNOWN_ERROR"}, {-1, "UNKNOWN_ERROR"}};
  for (const auto& n : names) {
    EXPECT_EQ(SqliteError::errorCodeAsString(n.code), QString::fromUtf8(n.name));
  }
}

TEST(SqliteDatabase, LayerErrors) {
  SqliteDatabase closed;
  EXPECT_EQ(MessageOf([&] { closed.execDML(QStringLiteral("begin")); }),
            QStringLiteral("CPPSQLITE_ERROR[1000]: Database not open"));

  // A query without a statement reports eof, so a loop on !eof() ends at once, while reading or
  // stepping it throws.
  SqliteQuery empty;
  EXPECT_TRUE(empty.eof());
  EXPECT_EQ(MessageOf([&] { empty.fieldText(0); }),
            QStringLiteral("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"));
  EXPECT_EQ(MessageOf([&] { empty.nextRow(); }),
            QStringLiteral("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"));

  QTemporaryDir dir;
  SqliteDatabase db;
  db.open(dir.filePath(QStringLiteral("db")));
  // execQuery already stands on the first row, so the field is read without nextRow(). With one
  // column, index 1 is the first invalid one.
  SqliteQuery one = db.execQuery(QStringLiteral("SELECT 'a'"));
  EXPECT_EQ(one.fieldText(0), QStringLiteral("a"));
  EXPECT_EQ(MessageOf([&] { one.fieldText(1); }),
            QStringLiteral("CPPSQLITE_ERROR[1000]: Invalid field index requested"));
  // SQLite reports both a syntax error and an unknown table as SQLITE_ERROR, so the code alone
  // does not tell them apart.
  EXPECT_EQ(CodeOf([&] { db.execDML(QStringLiteral("SELEKT 1")); }), 1);
  EXPECT_EQ(CodeOf([&] { db.execDML(QStringLiteral("INSERT INTO missing VALUES (1)")); }), 1);
}

TEST(SqliteDatabase, BoundValuesAreNeverSql) {
  QTemporaryDir dir;
  SqliteDatabase db;
  db.open(dir.filePath(QStringLiteral("db")));
  db.execDML(QStringLiteral("CREATE TABLE t ( a, b )"));
  const QString hostile = QStringLiteral("it's'); DROP TABLE t; --ü日本");
  // The null QString must come back null, not as empty text.
  db.execDML(QStringLiteral("INSERT INTO t VALUES ( ?, ? )"), {hostile, QString()});
  SqliteQuery q = db.execQuery(QStringLiteral("SELECT a, b FROM t"));
  ASSERT_FALSE(q.eof());
  EXPECT_EQ(q.fieldText(0), hostile);
  EXPECT_TRUE(q.fieldText(1).isNull());
  q.nextRow();
  EXPECT_TRUE(q.eof());
}

TEST(SqliteDatabase, MovingAQueryHandsOverItsStatement) {
  QTemporaryDir dir;
  SqliteDatabase db;
  db.open(dir.filePath(QStringLiteral("db")));
  SqliteQuery target;
  target = db.execQuery(QStringLiteral("SELECT 1 UNION ALL SELECT 2"));
  EXPECT_EQ(target.fieldText(0), QStringLiteral("1"));
  target.nextRow();
  EXPECT_EQ(target.fieldText(0), QStringLiteral("2"));
  target = db.execQuery(QStringLiteral("SELECT 3"));  // the old statement is finalized
  EXPECT_EQ(target.fieldText(0), QStringLiteral("3"));
  // Has to come before close(), because target still holds the SELECT 3 statement.
  target.finalize();
  db.close();  // refused if any statement were still open
  EXPECT_FALSE(db.isOpen());
}

TEST(SqliteDatabase, StatementIsCompiledAgainWhenTheSchemaChanged) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("db"));
  testsql::Exec(path, QStringLiteral("CREATE TABLE t ( a ); INSERT INTO t VALUES ( 'x' )"));
  SqliteDatabase db;
  db.open(path);
  // This read loads the schema into the connection. The query is a temporary, gone before Exec
  // writes to the same file.
  EXPECT_EQ(db.execQuery(QStringLiteral("SELECT a FROM t")).fieldText(0), QStringLiteral("x"));
  // Another connection changes the schema; this connection's cached schema is now stale.
  for (int round = 0; round < 3; ++round) {
    // Each round needs a new table name (u0, u1, u2), since creating an existing table would end
    // the run in qFatal.
    testsql::Exec(path, QStringLiteral("CREATE TABLE u%1 ( b )").arg(round));
    EXPECT_EQ(db.execQuery(QStringLiteral("SELECT a FROM t")).fieldText(0), QStringLiteral("x"));
  }
}

TEST(SqliteDatabase, OpenFailureCarriesTheCode) {
  QTemporaryDir dir;
  SqliteDatabase db;
  // SQLite can create a missing file but not its missing folders, hence SQLITE_CANTOPEN.
  EXPECT_EQ(CodeOf([&] { db.open(dir.filePath(QStringLiteral("no/such/folder/db"))); }), 14);
  EXPECT_FALSE(db.isOpen());
  EXPECT_EQ(CodeOf([&] { db.openReadOnly(dir.filePath(QStringLiteral("absent"))); }), 14);
  // A read-only open must not leave an empty file behind.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("absent"))));
}
