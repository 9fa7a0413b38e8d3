#pragma once

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Direct SQLite access for fixtures and checks, independent of the code under test.
namespace testsql {

inline void Exec(const QString& path, const QString& sql) {
  QDir().mkpath(path.section(u'/', 0, -2));
  sqlite3* db = nullptr;
  if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
    qFatal("cannot open fixture database %s", qPrintable(path));
  }
  char* error = nullptr;
  sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
  if (error != nullptr) {
    qFatal("fixture SQL failed: %s", error);
  }
  sqlite3_close(db);
}

// Every row of the query as its values joined by "|" (NULL shown as "<null>").
inline QStringList Rows(const QString& path, const QString& sql) {
  QStringList rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      QStringList values;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const auto* text = sqlite3_column_text(stmt, i);
        values.append(text ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                           : QStringLiteral("<null>"));
      }
      rows.append(values.join(u'|'));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

// An information database as the viewer creates it, with the given statements run after.
inline void MakeInfoDb(const QString& path, const QStringList& statements = {}) {
  QString sql = QStringLiteral(
      "CREATE TABLE tavlo_tbl_rec_bookmark ( RecId VARCHAR(14), TimeIndex VARCHAR(3) NOT "
      "NULL, ReadId VARCHAR(12) );"
      "CREATE TABLE tavlo_tbl_rec_memo ( RecId VARCHAR(14), RecMemo VARCHAR(300), ReadId "
      "VARCHAR(12) );");
  for (const QString& s : statements) sql += s + u';';
  Exec(path, sql);
}

inline void Touch(const QString& path, const QByteArray& bytes = {}) {
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create %s", qPrintable(path));
  file.write(bytes);
}

}  // namespace testsql
