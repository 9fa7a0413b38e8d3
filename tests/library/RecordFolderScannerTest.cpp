#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"

namespace {

constexpr int kShortTimeoutMs = 100;

class ScanTest : public ::testing::Test {
 protected:
  QString Card() const { return dir_.path() + u'/'; }
  QString At(const QString& relative) const { return Card() + relative; }
  void Touch(const QString& relative) { testsql::Touch(At(relative)); }
  bool Exists(const QString& relative) const { return QFileInfo::exists(At(relative)); }

  RecordingTable Scan(bool maintain = true) {
    RecordFolderScanner::Options options;
    options.maintain = maintain;
    options.busyTimeoutMs = kShortTimeoutMs;
    RecordFolderScanner scanner(options);
    RecordingTable table = scanner.ScanRecordFolder(Card());
    stats_ = scanner.GetStats();
    return table;
  }

  // Each row as folder prefix + file name.
  static QStringList Paths(const RecordingTable& table) {
    QStringList paths;
    for (const RecEntry& e : table) paths.append(e.folderPrefix + FileNameLabel(e));
    return paths;
  }

  QTemporaryDir dir_;
  RecordFolderScanner::Stats stats_;
};

TEST_F(ScanTest, FindsRecordingsUpToThreeLevelsDownInRecIdOrder) {
  Touch(QStringLiteral("240101_000003_I1.mp4"));
  Touch(QStringLiteral("a/240101_000002_E1.mp4"));
  Touch(QStringLiteral("a/b/240101_000001_I1.mp4"));
  Touch(QStringLiteral("a/b/c/240101_000000_I1.mp4"));
  Touch(QStringLiteral("a/b/c/d/230101_000000_I1.mp4"));            // four levels: not found
  Touch(QStringLiteral("sixteen_chars_ok/240101_000004_I1.mp4"));   // 16 characters: entered
  Touch(QStringLiteral("seventeen_chars_x/240101_000005_I1.mp4"));  // 17: not entered
  Touch(QStringLiteral("240101_000006_I1.MP4"));
  Touch(QStringLiteral("notes.txt"));
  EXPECT_EQ(Paths(Scan()), QStringList({QStringLiteral("a/b/c/240101_000000_I1.mp4"),
                                        QStringLiteral("a/b/240101_000001_I1.mp4"),
                                        QStringLiteral("a/240101_000002_E1.mp4"),
                                        QStringLiteral("240101_000003_I1.mp4"),
                                        QStringLiteral("sixteen_chars_ok/240101_000004_I1.mp4")}));
  // The third-level folder holds an unentered sub-folder and stays; so do the others.
  EXPECT_TRUE(Exists(QStringLiteral("a/b/c/d/230101_000000_I1.mp4")));
  EXPECT_TRUE(Exists(QStringLiteral("seventeen_chars_x")));
}

TEST_F(ScanTest, EqualRecIdsKeepTheOrderTheWalkMetThem) {
  const QStringList sameSecond = {QStringLiteral("240101_000000_I1.mp4"),
                                  QStringLiteral("240101_000000_E1.mp4"),
                                  QStringLiteral("240101_000000_E2.mp4")};
  for (const QString& name : sameSecond) Touch(name);
  Touch(QStringLiteral("231231_235959_I1.mp4"));
  // The walk order is whatever the file system gives; the scan must keep it among equals.
  QStringList walkOrder;
  for (const QString& name : QDir(Card()).entryList(QDir::Files, QDir::Unsorted)) {
    if (sameSecond.contains(name)) walkOrder.append(name);
  }
  const QStringList paths = Paths(Scan());
  ASSERT_EQ(paths.size(), 4);
  EXPECT_EQ(paths.first(), QStringLiteral("231231_235959_I1.mp4"));
  EXPECT_EQ(paths.mid(1), walkOrder);
}

TEST_F(ScanTest, SweepRemovesRowsOfRecordingsThatAreGone) {
  Touch(QStringLiteral("d/240101_000001_I1.mp4"));
  testsql::MakeInfoDb(
      At(QStringLiteral("d/info")),
      {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240101000001', 'here', NULL)"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240101000002', 'gone', '5')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240101000003', 'never', NULL)"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES ('240101000001', '010', '')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES ('240101000002', '020', '')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES ('240101000002', '021', '5')")});
  RecordFolderScanner::Options options;
  options.busyTimeoutMs = kShortTimeoutMs;
  RecordFolderScanner scanner(options);
  ASSERT_EQ(scanner.ScanRecordFolder(Card()).size(), 1u);
  const QString mark = QString::number(scanner.ScanMark());
  const QString info = At(QStringLiteral("d/info"));
  // A memo row never marked by a scan (ReadId NULL) survives although its recording is gone.
  EXPECT_EQ(testsql::Rows(info, QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo")),
            QStringList({QStringLiteral("240101000001|here|") + mark,
                         QStringLiteral("240101000003|never|<null>")}));
  EXPECT_EQ(testsql::Rows(info, QStringLiteral("SELECT * FROM tavlo_tbl_rec_bookmark")),
            QStringList{QStringLiteral("240101000001|010|") + mark});
  EXPECT_EQ(scanner.GetStats().databaseOpens, 1);
}

TEST_F(ScanTest, RescanOfAnUnchangedCardWritesNothingButMarksNewRows) {
  Touch(QStringLiteral("d/240101_000001_I1.mp4"));
  const QString info = At(QStringLiteral("d/info"));
  testsql::MakeInfoDb(info, {QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES "
                                            "('240101000001', '010', '')")});
  Scan();
  QFile file(info);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray afterFirst = file.readAll();
  file.close();
  Scan();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), afterFirst);
  file.close();

  // A memo row made by opening the recording is not marked yet: the next scan marks it, so
  // it goes when its recording goes.
  testsql::Exec(info, QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES "
                                     "('240101000001', 'opened', NULL)"));
  Scan();
  EXPECT_EQ(testsql::Rows(info, QStringLiteral("SELECT count(*) FROM tavlo_tbl_rec_memo "
                                               "WHERE ReadId IS NOT NULL")),
            QStringList{QStringLiteral("1")});
  QFile::remove(At(QStringLiteral("d/240101_000001_I1.mp4")));
  Touch(QStringLiteral("d/240101_000002_I1.mp4"));
  Scan();
  EXPECT_TRUE(testsql::Rows(info, QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo")).isEmpty());
  EXPECT_TRUE(
      testsql::Rows(info, QStringLiteral("SELECT * FROM tavlo_tbl_rec_bookmark")).isEmpty());
}

TEST_F(ScanTest, OneDatabaseOpenPerFolderWithRecordings) {
  for (const QString& folder : {QStringLiteral("x"), QStringLiteral("x/y"), QStringLiteral("z")}) {
    for (int i = 0; i < 5; ++i) {
      Touch(folder + QStringLiteral("/240101_00000%1_I1.mp4").arg(i));
    }
    testsql::MakeInfoDb(At(folder + QStringLiteral("/info")));
  }
  Touch(QStringLiteral("w/240101_000009_I1.mp4"));  // no database: none is created
  EXPECT_EQ(Scan().size(), 16u);
  EXPECT_EQ(stats_.databaseOpens, 3);
  EXPECT_FALSE(Exists(QStringLiteral("w/info")));
}

TEST_F(ScanTest, AbandonedFoldersAreCleanedUpOnlyWhenSafe) {
  Touch(QStringLiteral("keep/240101_000001_I1.mp4"));
  // Only the viewer's database: deleted, and the folder it emptied is removed.
  testsql::MakeInfoDb(At(QStringLiteral("onlyinfo/info")));
  // Other files beside the database: the database goes, the folder stays.
  testsql::MakeInfoDb(At(QStringLiteral("withtext/info")));
  Touch(QStringLiteral("withtext/readme.txt"));
  // A user's own file called "info" is not a database and is never touched.
  testsql::Touch(At(QStringLiteral("userinfo/info")), "my notes");
  // An SQLite file without the viewer's tables is not the viewer's database either.
  testsql::Exec(At(QStringLiteral("otherdb/info")), QStringLiteral("CREATE TABLE t ( x )"));
  // An empty folder the camera may need stays.
  ASSERT_TRUE(QDir().mkpath(At(QStringLiteral("EVENT"))));
  // A folder that only holds another folder is not abandoned.
  testsql::MakeInfoDb(At(QStringLiteral("parent/info")));
  ASSERT_TRUE(QDir().mkpath(At(QStringLiteral("parent/child"))));

  EXPECT_EQ(Scan().size(), 1u);
  EXPECT_FALSE(Exists(QStringLiteral("onlyinfo")));
  EXPECT_FALSE(Exists(QStringLiteral("withtext/info")));
  EXPECT_TRUE(Exists(QStringLiteral("withtext/readme.txt")));
  EXPECT_TRUE(Exists(QStringLiteral("userinfo/info")));
  EXPECT_TRUE(Exists(QStringLiteral("otherdb/info")));
  EXPECT_TRUE(Exists(QStringLiteral("EVENT")));
  EXPECT_TRUE(Exists(QStringLiteral("parent/info")));
  EXPECT_TRUE(Exists(QStringLiteral("parent/child")));
}

TEST_F(ScanTest, RecordingFolderWithOnlyItsDatabaseIsRemoved) {
  testsql::MakeInfoDb(At(QStringLiteral("info")));
  EXPECT_TRUE(Scan().empty());
  EXPECT_FALSE(QFileInfo::exists(dir_.path()));
}

TEST_F(ScanTest, ReadingScanChangesNothing) {
  testsql::MakeInfoDb(At(QStringLiteral("onlyinfo/info")));
  Touch(QStringLiteral("d/240101_000001_I1.mp4"));
  testsql::MakeInfoDb(At(QStringLiteral("d/info")),
                      {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('1', 'gone', '5')")});
  const QDateTime before = QFileInfo(At(QStringLiteral("d/info"))).lastModified();
  EXPECT_EQ(Scan(false).size(), 1u);
  EXPECT_EQ(stats_.databaseOpens, 0);
  EXPECT_TRUE(Exists(QStringLiteral("onlyinfo/info")));
  EXPECT_EQ(testsql::Rows(At(QStringLiteral("d/info")),
                          QStringLiteral("SELECT RecMemo FROM tavlo_tbl_rec_memo")),
            QStringList{QStringLiteral("gone")});
  EXPECT_EQ(QFileInfo(At(QStringLiteral("d/info"))).lastModified(), before);
}

TEST_F(ScanTest, BadDatabasesNeverStopTheScan) {
  Touch(QStringLiteral("junk/240101_000001_I1.mp4"));
  testsql::Touch(At(QStringLiteral("junk/info")), QByteArray(2048, 'j'));
  Touch(QStringLiteral("dir/240101_000002_I1.mp4"));
  ASSERT_TRUE(QDir().mkpath(At(QStringLiteral("dir/info"))));
  Touch(QStringLiteral("notables/240101_000003_I1.mp4"));
  testsql::Exec(At(QStringLiteral("notables/info")), QStringLiteral("CREATE TABLE t ( x )"));
  Touch(QStringLiteral("locked/240101_000004_I1.mp4"));
  testsql::MakeInfoDb(At(QStringLiteral("locked/info")),
                      {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('9', 'm', '5')")});
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(At(QStringLiteral("locked/info")).toUtf8().constData(), &holder),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_EQ(Scan().size(), 4u);

  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  QFile junk(At(QStringLiteral("junk/info")));
  ASSERT_TRUE(junk.open(QIODevice::ReadOnly));
  EXPECT_EQ(junk.readAll(), QByteArray(2048, 'j'));
  // The locked database was left as it was: its unmarked row was not swept.
  EXPECT_EQ(testsql::Rows(At(QStringLiteral("locked/info")),
                          QStringLiteral("SELECT RecMemo FROM tavlo_tbl_rec_memo")),
            QStringList{QStringLiteral("m")});
}

TEST_F(ScanTest, NamesThatAreNotUtf8DoNotStopTheScan) {
  Touch(QStringLiteral("240101_000001_I1.mp4"));
  const QByteArray card = QFile::encodeName(Card());
  const QByteArray files[] = {QByteArray("24\xff\xfe"
                                         "01_000002_I1.mp4"),
                              QByteArray("bad\xff"), QByteArray("240101_00000\x80_I.mp4")};
  const QByteArray badDir = card + "dir\xff";
  // QTemporaryDir cannot remove names it cannot decode, so the test removes its own.
  struct RawNameCleanup {
    const QByteArray& card;
    const QByteArray (&files)[3];
    const QByteArray& badDir;
    ~RawNameCleanup() {
      for (const QByteArray& name : files) ::unlink((card + name).constData());
      ::rmdir(badDir.constData());
    }
  } cleanup{card, files, badDir};
  for (const QByteArray& name : files) {
    const QByteArray raw = card + name;
    FILE* f = std::fopen(raw.constData(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  ASSERT_EQ(::mkdir(badDir.constData(), 0755), 0);
  const RecordingTable table = Scan();
  EXPECT_GE(table.size(), 1u);
  EXPECT_TRUE(Paths(table).contains(QStringLiteral("240101_000001_I1.mp4")));
}

TEST_F(ScanTest, UnreadableSubFolderIsSkipped) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  Touch(QStringLiteral("240101_000001_I1.mp4"));
  Touch(QStringLiteral("locked/240101_000002_I1.mp4"));
  testsql::MakeInfoDb(At(QStringLiteral("locked/info")));
  ASSERT_TRUE(QFile::setPermissions(At(QStringLiteral("locked")), QFileDevice::WriteOwner));
  EXPECT_EQ(Paths(Scan()), QStringList{QStringLiteral("240101_000001_I1.mp4")});
  QFile::setPermissions(At(QStringLiteral("locked")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(Exists(QStringLiteral("locked/info")));
}

// A card is a user's folder: links on it lead out of it, into it, or round in a loop. What
// lies behind a link is listed, never marked, swept or deleted, and listed once.
TEST_F(ScanTest, LinksAreFollowedForTheListOnlyAndOnce) {
  QTemporaryDir outsideDir;
  const QString outside = outsideDir.path() + u'/';
  auto link = [&](const QString& target, const QString& relative) {
    ASSERT_TRUE(QFile::link(target, At(relative))) << qPrintable(relative);
  };
  const QString memoRows = QStringLiteral("SELECT RecId, ReadId FROM tavlo_tbl_rec_memo");
  const QStringList outsideRows = {QStringLiteral("240202000001|7"),
                                   QStringLiteral("240202000002|<null>")};
  // Elsewhere on the disk: a folder of recordings with their memos, and a folder holding
  // nothing but an information database.
  testsql::Touch(outside + QStringLiteral("trip/240202_000001_I1.mp4"));
  testsql::MakeInfoDb(
      outside + QStringLiteral("trip/info"),
      {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240202000001', 'a', '7')"),
       QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('240202000002', 'b', NULL)")});
  testsql::MakeInfoDb(outside + QStringLiteral("empty/info"));

  Touch(QStringLiteral("NORMAL/240101_000001_I1.mp4"));
  link(outside + QStringLiteral("trip/info"), QStringLiteral("NORMAL/info"));
  link(QStringLiteral("."), QStringLiteral("NORMAL/loop"));
  link(At(QStringLiteral("NORMAL")), QStringLiteral("SAME"));
  link(outside + QStringLiteral("trip"), QStringLiteral("TRIP"));
  link(outside + QStringLiteral("empty"), QStringLiteral("EMPTY"));

  // Each recording once, under its real folder when the card has one.
  EXPECT_EQ(Paths(Scan()), QStringList({QStringLiteral("NORMAL/240101_000001_I1.mp4"),
                                        QStringLiteral("TRIP/240202_000001_I1.mp4")}));
  // The outside database was neither swept (its second memo's recording is not on the card)
  // nor marked, nor deleted for looking abandoned; the links themselves stay.
  EXPECT_EQ(testsql::Rows(outside + QStringLiteral("trip/info"), memoRows), outsideRows);
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("empty/info")));
  for (const char* name : {"NORMAL/info", "NORMAL/loop", "SAME", "TRIP", "EMPTY"}) {
    EXPECT_TRUE(QFileInfo(At(QLatin1StringView(name))).isSymLink()) << name;
  }
}

TEST_F(ScanTest, MissingFolderGivesAnEmptyTable) {
  RecordFolderScanner scanner;
  EXPECT_TRUE(scanner.ScanRecordFolder(Card() + QStringLiteral("absent/")).empty());
}

}  // namespace
