/*
 * Tests an SQLite file that holds a memo row per recording id and any number of bookmarks, in two
 * tables. The tests act through db_ and then often check the stored rows by path, independently of
 * that object. OpenInfoDatabase comes first and returns the memo, so an empty text can mean a new
 * row as well as a database that could not be used; only the later calls or IsOpen tell these
 * apart. Damaged, linked and locked files each have a test, as does the conversion between
 * bookmark seconds and their stored texts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "library/InfoDatabase.h"

namespace {

// Ids of this size do not fit a 32-bit int, but a double holds them exactly, as they are far below
// 2^53.
constexpr double kRecId = 240315142530;
constexpr double kOtherRecId = 91231235959;  // written "091231235959"
// Kept short because the test with a locked file has to sit through this wait.
constexpr int kShortTimeoutMs = 100;

class InfoDatabaseTest : public ::testing::Test {
 protected:
  QString Path() const { return dir_.filePath(QStringLiteral("info")); }
  QStringList Rows(const QString& sql) const { return testsql::Rows(Path(), sql); }

  // Declared before db_ and so destroyed after it: the database object is gone before its folder
  // is deleted.
  QTemporaryDir dir_;
  InfoDatabase db_{kShortTimeoutMs};
};

TEST_F(InfoDatabaseTest, FirstOpenCreatesBothTablesAndAnEmptyMemoRow) {
  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
  EXPECT_TRUE(db_.IsOpen());
  EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")),
            QStringList(
                {QStringLiteral("tavlo_tbl_rec_bookmark"), QStringLiteral("tavlo_tbl_rec_memo")}));
  // The new row has an empty memo text but a NULL ReadId; the two are different values in the
  // table.
  EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo")),
            QStringList{QStringLiteral("240315142530||<null>")});
  // Opening again finds the row instead of adding a second one.
  db_.OpenInfoDatabase(Path(), kRecId);
  // Another id in the same file gets a row of its own, and its leading zero, lost in the number,
  // is back in the text.
  db_.OpenInfoDatabase(Path(), kOtherRecId);
  EXPECT_EQ(Rows(QStringLiteral("SELECT RecId FROM tavlo_tbl_rec_memo")),
            QStringList({QStringLiteral("240315142530"), QStringLiteral("091231235959")}));
}

TEST_F(InfoDatabaseTest, MemoWithQuotesAndNonAsciiTextRoundTrips) {
  db_.OpenInfoDatabase(Path(), kRecId);
  // The quotes would end an SQL string early if the memo were pasted into a statement as it is.
  const QString memo = QStringLiteral("it's a 'quoted' memo; 駐車場 -- 주차");
  ASSERT_TRUE(db_.SaveMemo(kRecId, memo));
  EXPECT_EQ(db_.ReadMemo(kRecId), memo);
  // db_ still has the file open, so this second object sees the memo only if the save was really
  // committed.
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
  // Texts come back in the order they were added, duplicates included. Seconds are padded to at
  // least three digits: 7 becomes "007", while 1234 stays as it is.
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId),
            QStringList({QStringLiteral("007"), QStringLiteral("120"), QStringLiteral("1234"),
                         QStringLiteral("007")}));
  // A new bookmark's ReadId is an empty text, not NULL as in a new memo row.
  EXPECT_EQ(Rows(QStringLiteral("SELECT ReadId FROM tavlo_tbl_rec_bookmark LIMIT 1")),
            QStringList{QString()});

  ASSERT_TRUE(db_.RemoveBookmark(kRecId, 7));  // removes every row of that second
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId),
            QStringList({QStringLiteral("120"), QStringLiteral("1234")}));
  // Removal goes by id and second together, so the other recording keeps its bookmark.
  EXPECT_EQ(db_.ReadBookmarkTexts(kOtherRecId), QStringList{QStringLiteral("005")});
}

// One rule turns a stored TimeIndex text into a second; texts the program never writes
// name no second (an unreadable row must not flag second 0 or a second it only starts with).
TEST(TimeIndex, TextsNameASecondOnlyWhenTheyAreDecimalDigits) {
  // Spaces around the digits are ignored, but signs, inner spaces and trailing letters are
  // refused. The largest int still passes and one more does not. The last text is an Arabic-Indic
  // seven, which a Unicode digit check would accept.
  const struct {
    const char* text;
    std::optional<int> second;
  } cases[] = {
      {"000", 0},
      {"007", 7},
      {"7", 7},
      {"1234", 1234},
      {" 012 ", 12},
      {"2147483647", 2147483647},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"-1", std::nullopt},
      {"+7", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"\u0667", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeIndexSecond(QString::fromUtf8(c.text)), c.second) << c.text;
  }
  // 999 and 1000 lie on either side of the point where padding ends.
  for (int second : {0, 7, 59, 999, 1000, 86400}) {
    EXPECT_EQ(TimeIndexSecond(TimeIndexText(second)), second);
  }
  EXPECT_EQ(TimeIndexText(7), QStringLiteral("007"));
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
    // Lets go of the file, so that the next round can overwrite it with junk while db_ has no
    // connection to it.
    db_.Close();
  }
}

TEST_F(InfoDatabaseTest, DatabaseWithoutTablesGetsThem) {
  // This is a valid database that only lacks the two tables, so opening has to create them in
  // existing files as well.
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
  // nullopt means the read failed; a recording without bookmarks would give an empty list.
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId), std::nullopt);
  EXPECT_EQ(db_.ReadMemo(kRecId), std::nullopt);
  // Only a damaged file is moved aside, not a folder of that name.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("info.bak"))));
}

TEST_F(InfoDatabaseTest, InfoThatIsALinkIsNeitherReadNorWrittenNorCreated) {
  // One link to a real database elsewhere, one to a file that does not exist yet.
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("other"));
  // The row has the id that is opened below, so following the link would return "theirs" instead
  // of an empty text.
  testsql::MakeInfoDb(target, {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES "
                                              "('240315142530', 'theirs', NULL)")});
  const QString dangling = elsewhere.filePath(QStringLiteral("absent"));
  for (const QString& linkTarget : {target, dangling}) {
    SCOPED_TRACE(linkTarget.toStdString());
    // Removes the link of the previous round, not the file it points to.
    QFile::remove(Path());
    ASSERT_TRUE(QFile::link(linkTarget, Path()));
    EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
    EXPECT_FALSE(db_.IsOpen());
    EXPECT_FALSE(db_.SaveMemo(kRecId, QStringLiteral("mine")));
    EXPECT_FALSE(db_.AddBookmark(kRecId, 1));
  }
  // SQLite creates a missing file on opening if allowed to, and through the link that would happen
  // in the other folder.
  EXPECT_FALSE(QFile::exists(dangling));
  EXPECT_EQ(testsql::Rows(target, QStringLiteral("SELECT RecMemo FROM tavlo_tbl_rec_memo")),
            QStringList{QStringLiteral("theirs")});
  EXPECT_EQ(testsql::Rows(target, QStringLiteral("SELECT * FROM tavlo_tbl_rec_bookmark")),
            QStringList());
}

TEST_F(InfoDatabaseTest, LockedDatabaseGivesUpAfterTheBusyTimeout) {
  testsql::MakeInfoDb(Path(), {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES "
                                              "('240315142530', 'kept', NULL)")});
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(Path().toUtf8().constData(), &holder), SQLITE_OK);
  // An exclusive transaction on a second connection keeps db_ from both reading and writing until
  // the COMMIT below.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QString());
  EXPECT_FALSE(db_.SaveMemo(kRecId, QStringLiteral("lost?")));
  // A lock is no damage: moving the file aside here would take a good database away from its user.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("info.bak"))));

  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // The same object can open the file once the lock is gone, and the refused save has left the
  // memo unchanged.
  EXPECT_EQ(db_.OpenInfoDatabase(Path(), kRecId), QStringLiteral("kept"));
}

TEST_F(InfoDatabaseTest, OperationsWithoutAnOpenDatabaseFail) {
  EXPECT_FALSE(db_.SaveMemo(kRecId, QStringLiteral("x")));
  EXPECT_FALSE(db_.AddBookmark(kRecId, 1));
  EXPECT_EQ(db_.ReadBookmarkTexts(kRecId), std::nullopt);
}

}  // namespace
