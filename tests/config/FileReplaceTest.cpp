// Camera files are replaced only by complete new files: a failed write keeps the old one.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "config/ConfigFolder.h"
#include "config/ConfigRecord.h"
#include "config/FileReplace.h"
#include "config/SettingFile.h"
#include "config/TimeFile.h"
#include "support/FileSizeLimit.h"

namespace {

// A file that cannot be opened reads as empty, so comparing the result with non-empty bytes also
// proves that the file exists.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The temporary folder is no drive root, so WriteSettingFile aims at Setting.cfg directly inside
// it, the same path that is filled with the old bytes first.
TEST(FileReplace, FullMediumKeepsTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Setting.cfg"));
  const QByteArray old = "old configuration\r\n";
  ASSERT_TRUE(ReplaceFileContents(path, old));
  QString error;
  bool written;
  {
    // The limit must stay below the size of the built setting file, or the write would succeed.
    // The result is carried out of the block so that the checks run after the limit object is
    // gone.
    FileSizeLimit limit(512);
    written = WriteSettingFile(dir.path(), ConfigRecord{}, kSettingFileEnglish, &error);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(path), old);
  // No temporary file is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Setting.cfg")});
}

TEST(FileReplace, MissingFoldersAreReportedAndNothingIsCreated) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString vanished = dir.filePath(QStringLiteral("card"));
  // Creating and removing the folder proves that the parent is writable. A writer that silently
  // created missing folders would therefore succeed here and be caught by the exists check at the
  // end.
  ASSERT_TRUE(QDir().mkdir(vanished));
  ASSERT_TRUE(QDir().rmdir(vanished));
  const QString parentIsFile = dir.filePath(QStringLiteral("file"));
  ASSERT_TRUE(ReplaceFileContents(parentIsFile, "x"));

  // The two cases fail differently: one path does not exist, the other names a regular file where
  // a folder is needed.
  for (const QString& folder : {vanished, parentIsFile}) {
    SCOPED_TRACE(folder.toStdString());
    QString error;
    EXPECT_FALSE(WriteSettingFile(folder + u'/', ConfigRecord{}, 1, &error));
    EXPECT_FALSE(error.isEmpty());
    // Without clearing, the text left by the setting file's failure would satisfy the check on the
    // time file's error.
    error.clear();
    EXPECT_FALSE(WriteTimeFile(folder + u'/', 2024, 1, 1, 0, 0, 0, &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_FALSE(QFileInfo::exists(vanished));
  EXPECT_EQ(ReadAll(parentIsFile), QByteArray("x"));
}

TEST(FileReplace, ReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Setting.cfg"));
  ASSERT_TRUE(ReplaceFileContents(path, "old"));
  // Without write permission on the folder no new file can be created in it or renamed over the
  // old one. Read and execute stay, so the old file can still be reached.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  QString error;
  EXPECT_FALSE(WriteSettingFile(dir.path(), ConfigRecord{}, 1, &error));
  EXPECT_FALSE(error.isEmpty());
  // Write permission must come back before the folder object is destroyed, or its contents could
  // not be deleted. The checks above are EXPECTs, which do not return early, so this line is still
  // reached when they fail.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
}

// The viewer's dialog writes through the same replace: a link is refused there as well.
TEST(FileReplace, RefusesALinkAndKeepsWhatItPointsTo) {
  QTemporaryDir card, elsewhere;
  ASSERT_TRUE(card.isValid() && elsewhere.isValid());
  const QString target = elsewhere.filePath(QStringLiteral("Setting.cfg"));
  ASSERT_TRUE(ReplaceFileContents(target, "theirs"));
  // The link takes the exact place of the file to be written, and its target holds known bytes
  // that would show a write through it.
  ASSERT_TRUE(QFile::link(target, card.filePath(QStringLiteral("Setting.cfg"))));
  QString error;
  EXPECT_FALSE(WriteSettingFile(card.path(), ConfigRecord{}, kSettingFileEnglish, &error));
  // Checking the reason keeps an unrelated write failure from passing as a refusal.
  EXPECT_TRUE(error.contains(QStringLiteral("symbolic link"))) << error.toStdString();
  EXPECT_EQ(ReadAll(target), QByteArray("theirs"));
  // Renaming a new file over the link would leave the target untouched but turn the link into a
  // regular file, so the link itself is checked as well.
  EXPECT_TRUE(QFileInfo(card.filePath(QStringLiteral("Setting.cfg"))).isSymLink());
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files),
            QStringList{QStringLiteral("Setting.cfg")});
}

namespace {

// A small tmpfs mounted as a stand-in memory card; the tests skip where mounting is not
// allowed (it needs root with the right to mount).
class MountedCard : public ::testing::Test {
 protected:
  // A skip or a failed assert here keeps the test body from running, but TearDown still runs. That
  // is why mounted_ is set last, after the mount has succeeded.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    card_ = dir_.filePath(QStringLiteral("CARD"));
    ASSERT_TRUE(QDir().mkdir(card_));
    if (geteuid() != 0 ||
        !Mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=16k"), QStringLiteral("roadlog-test"), card_})) {
      GTEST_SKIP() << "cannot mount a file system here";
    }
    mounted_ = true;
  }
  void TearDown() override {
    // Unmounting happens before the members are destroyed, so dir_ can then delete the mount
    // point, which it could not do while the card is mounted.
    if (mounted_) Mount({card_}, QStringLiteral("umount"));
  }
  // Runs mount, or umount when that is passed as the program, and waits at most ten seconds. A
  // program that cannot be started makes waitForFinished return false, so it counts as a failure
  // too.
  static bool Mount(const QStringList& arguments,
                    const QString& program = QStringLiteral("mount")) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  }

  QTemporaryDir dir_;
  QString card_;
  bool mounted_ = false;
};

}  // namespace

TEST_F(MountedCard, FilesGoToSystemAndSurviveAFullOrReadOnlyCard) {
  const QString folder = card_ + u'/';
  // The paths below depend on this: a drive root gets its files in SYSTEM, other folders get them
  // directly.
  ASSERT_TRUE(IsConfigFolderDriveRoot(folder));
  QString error;
  ConfigRecord record;
  ASSERT_TRUE(WriteSettingFile(folder, record, kSettingFileEnglish, &error)) << error.toStdString();
  ASSERT_TRUE(WriteTimeFile(folder, 2024, 5, 5, 9, 7, 3, &error)) << error.toStdString();
  const QString setting = card_ + QStringLiteral("/SYSTEM/Setting.cfg");
  const QByteArray old = ReadAll(setting);
  EXPECT_EQ(old, BuildSettingFile(record, kSettingFileEnglish));
  // Month, day and time parts are padded to two digits, so 9, 7, 3 becomes 09:07:03, and no line
  // break follows the last line.
  EXPECT_EQ(ReadAll(card_ + QStringLiteral("/SYSTEM/Time.cfg")),
            QByteArray("2024/05/05\r\n09:07:03"));

  // Fill the card: the new file cannot be written, the old one stays.
  {
    QFile filler(card_ + QStringLiteral("/filler"));
    // Unbuffered writes reach the file system at once, so the loop sees the full card as a short
    // or failed write; a buffer would hide it for a while.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
  }
  // The changed volume and the Korean form make the new bytes differ from the old ones, so a
  // replaced file could not go unnoticed.
  record.speakerVolume = 1;
  error.clear();
  EXPECT_FALSE(WriteSettingFile(folder, record, kSettingFileKorean, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(setting), old);
  // The space is freed while the card is still writable, so the next failure comes from the
  // read-only mount and not from a full card.
  ASSERT_TRUE(QFile::remove(card_ + QStringLiteral("/filler")));

  // A write-protected card.
  ASSERT_TRUE(Mount({QStringLiteral("-o"), QStringLiteral("remount,ro"), card_}));
  error.clear();
  EXPECT_FALSE(WriteSettingFile(folder, record, kSettingFileKorean, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(setting), old);
  // The exact list shows that neither failed write left a temporary file beside the two real ones.
  EXPECT_EQ(QDir(card_ + QStringLiteral("/SYSTEM")).entryList(QDir::Files),
            (QStringList{QStringLiteral("Setting.cfg"), QStringLiteral("Time.cfg")}));
}

TEST_F(MountedCard, NothingIsWrittenThroughASystemLink) {
  QTemporaryDir elsewhere;
  // Here the folder is the link, not the file: following it would put the files outside the card.
  ASSERT_TRUE(QFile::link(elsewhere.path(), card_ + QStringLiteral("/SYSTEM")));
  QString error;
  EXPECT_FALSE(WriteSettingFile(card_ + u'/', ConfigRecord{}, kSettingFileEnglish, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("symbolic link"))) << error.toStdString();
  EXPECT_FALSE(WriteTimeFile(card_ + u'/', 2024, 5, 5, 9, 7, 3, &error));
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}
