/*
 * Tests the cleanup of info databases in two steps: marking writes a number into ReadId of a
 * recording's rows, and sweeping deletes rows that carry a different value. Both take a database
 * object and a path, and leave the object closed. The combined form marks a list of recordings and
 * sweeps only if that worked.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "library/InfoMaintenance.h"

namespace {

// Both steps need the same number; a sweep with another one would delete the rows just marked.
constexpr int kMark = 1700000000;

TEST(InfoMaintenance, MarkThenSweepKeepsOnlyMarkedAndUnmarkedNullRows) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("info"));
  testsql::MakeInfoDb(
      path,
      {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240101000001', 'a', '1')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240101000002', 'b', '1')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240101000003', 'c', NULL)"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES ('240101000001', '001', '')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES ('240101000002', '002', '')")});
  SqliteDatabase db;
  EXPECT_TRUE(MarkRecording(db, path, 240101000001, kMark));
  EXPECT_FALSE(db.isOpen());
  EXPECT_TRUE(SweepInfoDatabase(db, path, kMark));
  // Row 1 now carries the mark, row 2 still has its old '1' and is deleted, and row 3 stays
  // because its ReadId is NULL. The second bookmark goes too, since its empty text is not NULL.
  EXPECT_EQ(testsql::Rows(path, QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo")),
            QStringList({QStringLiteral("240101000001|a|1700000000"),
                         QStringLiteral("240101000003|c|<null>")}));
  EXPECT_EQ(testsql::Rows(path, QStringLiteral("SELECT * FROM tavlo_tbl_rec_bookmark")),
            QStringList{QStringLiteral("240101000001|001|1700000000")});
}

TEST(InfoMaintenance, FailuresRollBackAndLeaveTheFileAlone) {
  QTemporaryDir dir;
  // Only the memo table: marking fails on the bookmark table, so the memo update is rolled
  // back too, and the combined form never sweeps.
  const QString half = dir.filePath(QStringLiteral("half"));
  testsql::Exec(half, QStringLiteral("CREATE TABLE tavlo_tbl_rec_memo ( RecId, RecMemo, ReadId );"
                                     "INSERT INTO tavlo_tbl_rec_memo VALUES ('1', 'x', '5');"
                                     "INSERT INTO tavlo_tbl_rec_memo VALUES ('2', 'y', '5')"));
  SqliteDatabase db;
  EXPECT_FALSE(MarkRecording(db, half, 1, kMark));
  EXPECT_FALSE(MarkAndSweepFolder(db, half, {1}, kMark));
  // Both rows still have 5. A sweep would have deleted them, and a mark without rollback would
  // show in row 1.
  EXPECT_EQ(testsql::Rows(half, QStringLiteral("SELECT RecId, ReadId FROM tavlo_tbl_rec_memo")),
            QStringList({QStringLiteral("1|5"), QStringLiteral("2|5")}));

  const QString junk = dir.filePath(QStringLiteral("junk"));
  testsql::Touch(junk, QByteArray(1024, 'z'));
  EXPECT_FALSE(SweepInfoDatabase(db, junk, kMark));
  EXPECT_FALSE(MarkAndSweepFolder(db, junk, {1}, kMark));
  EXPECT_FALSE(db.isOpen());
  // Refused in turn are a file that is no database, one without the bookmark table, and a folder.
  EXPECT_FALSE(IsInfoDatabase(junk));
  EXPECT_FALSE(IsInfoDatabase(half));
  EXPECT_FALSE(IsInfoDatabase(dir.path()));
}

}  // namespace
