#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "library/InfoDatabase.h"

namespace {

constexpr double kRecId = 240315142530;
constexpr double kOtherRecId = 91231235959;  // written "091231235959"
constexpr int kShortTimeoutMs = 100;

class InfoDatabaseTest : public ::testing::Test {
 protected:
  QString Path() const { return dir_.filePath(QStringLiteral("info")); }
  QStringList Rows(const QString& sql) const { return testsql::Rows(Path(), sql); }

  QTemporaryDir dir_;
  InfoDatabase db_{kShortTimeoutMs};
};

TEST_F(InfoDatabaseTest, FirstOpenCreatesBothTablesAndAnEmptyMemoRow) {
  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
  EXPECT_TRUE(db_.IsOpen());
  EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")),
            QStringList(
                {QStringLiteral("tavlo_tbl_rec_bookmark"), QStringLiteral("tavlo_tbl_rec_memo")}));
  EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo")),
            QStringList{QStringLiteral("240315142530||<null>")});
  // Opening again finds the row instead of adding a second one.
  db_.OpenInfoDatabase(Path(), kRecId);
  db_.OpenInfoDatabase(Path(), kOtherRecId);
  EXPECT_EQ(Rows(QStringLiteral("SELECT RecId FROM tavlo_tbl_rec_memo")),
            QStringList({QStringLiteral("240315142530"), QStringLiteral("091231235959")}));
}

TEST_F(InfoDatabaseTest, MemoWithQuotesAndNonAsciiTextRoundTrips) {
  db_.OpenInfoDatabase(Path(), kRecId);
  const QString memo = QStringLiteral("it's a 'quoted' memo; 駐車場 -- 주차");
  ASSERT_TRUE(db_.SaveMemo(kRecId, memo));
  EXPECT_EQ(db_.ReadMemo(kRecId), memo);
  InfoDatabase other{kShortTimeoutMs};
  EXPECT_EQ(other.OpenInfoDatabase(Path(), kRecId), memo);
  // Recordings of the same second share the memo row.
  InfoDatabase sameSecond{kShortTimeoutMs};
  EXPECT_EQ(sameSecond.OpenInfoDatabase(Path(), kRecId), memo);
}

TEST_F(InfoDatabaseTest, BookmarksAreAddedAndRemovedPerSecond) {
  db_.OpenInfoDatabase(Path(), kRecId);
  ASSERT_TRUE(db_.AddBookmark(kRecId, 7));
  ASSERT_TRUE(db_.AddBookmark(kRecId, 120));
  ASSERT_TRUE(db_.AddBookmark(kRecId, 1234));
  ASSERT_TRUE(db_.AddBookmark(kRecId, 7));  // nothing keeps rows unique
  ASSERT_TRUE(db_.AddBookmark(kOtherRecId, 5));
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId),
            QStringList({QStringLiteral("007"), QStringLiteral("120"), QStringLiteral("1234"),
                         QStringLiteral("007")}));
  EXPECT_EQ(Rows(QStringLiteral("SELECT ReadId FROM tavlo_tbl_rec_bookmark LIMIT 1")),
            QStringList{QString()});

  ASSERT_TRUE(db_.RemoveBookmark(kRecId, 7));  // removes every row of that second
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId),
            QStringList({QStringLiteral("120"), QStringLiteral("1234")}));
  EXPECT_EQ(db_.ReadBookmarkTexts(kOtherRecId), QStringList{QStringLiteral("005")});
}

TEST(InfoDatabase, BookmarkFlagsIgnoreSecondsOutsideTheRecording) {
  std::vector<uint8_t> flags(10, 0);
  SetBookmarkFlags({QStringLiteral("000"), QStringLiteral("009"), QStringLiteral("010"),
                    QStringLiteral("-1"), QStringLiteral("abc"), QStringLiteral("004")},
                   flags);
  // "abc" reads as second 0, as a decimal conversion gives it.
  EXPECT_EQ(flags, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(InfoDatabaseTest, DamagedFileIsMovedAsideAndReplaced) {
  const QString backup = dir_.filePath(QStringLiteral("info.bak"));
  for (const QByteArray& junk :
       {QByteArray("first damaged file, long enough to be read"), QByteArray(4096, 'x')}) {
    testsql::Touch(Path(), junk);
    EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
    ASSERT_TRUE(db_.SaveMemo(kRecId, QStringLiteral("new")));
    QFile bak(backup);
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), junk);  // the second damaged file replaces the first backup
    EXPECT_EQ(Rows(QStringLiteral("SELECT RecMemo FROM tavlo_tbl_rec_memo")),
              QStringList{QStringLiteral("new")});
    db_.Close();
  }
}

TEST_F(InfoDatabaseTest, DatabaseWithoutTablesGetsThem) {
  testsql::Exec(Path(), QStringLiteral("CREATE TABLE unrelated ( x )"));
  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
  EXPECT_TRUE(db_.AddBookmark(kRecId, 3));
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId), QStringList{QStringLiteral("003")});
}

TEST_F(InfoDatabaseTest, UnusableDatabaseStillOpensWithoutMemoOrBookmarks) {
  // A folder called "info": nothing can be opened, every operation reports failure.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("info")));
  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
  EXPECT_FALSE(db_.SaveMemo(kRecId, QStringLiteral("x")));
  EXPECT_FALSE(db_.AddBookmark(kRecId, 1));
  EXPECT_FALSE(db_.RemoveBookmark(kRecId, 1));
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId), std::nullopt);
  EXPECT_EQ(db_.ReadMemo(kRecId), std::nullopt);
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("info.bak"))));
}

TEST_F(InfoDatabaseTest, LockedDatabaseGivesUpAfterTheBusyTimeout) {
  testsql::MakeInfoDb(Path(), {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES "
                                              "('240315142530', 'kept', NULL)")});
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(Path().toUtf8().constData(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
  EXPECT_FALSE(db_.SaveMemo(kRecId, QStringLiteral("lost?")));
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("info.bak"))));

  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QStringLiteral("kept"));
}

TEST_F(InfoDatabaseTest, OperationsWithoutAnOpenDatabaseFail) {
  EXPECT_FALSE(db_.SaveMemo(kRecId, QStringLiteral("x")));
  EXPECT_FALSE(db_.AddBookmark(kRecId, 1));
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId), std::nullopt);
}

}  // namespace
