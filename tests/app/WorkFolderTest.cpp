/*
 * Checks the temporary folder that holds the map and report files, and two small helpers for the
 * program's paths and the display's size. Numbered resources are written out under fixed names,
 * the map page depending on the language, and are deleted again by group. Each WorkFolder lies
 * inside a test's own parent folder and removes itself when it is destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/AppPaths.h"
#include "app/Language.h"
#include "app/WorkFolder.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These eleven names must agree with the count ExtractMapFiles returns; a file added there needs
// its name here too.
const QStringList kMapNames = {"_map.html",           "_small_map.png",  "_large_map.png",
                               "_map_daum.png",       "_map_google.png", "_mode_normal.png",
                               "_mode_satellite.png", "_scroll_on.png",  "_scroll_off.png",
                               "_zoom_in.png",        "_zoom_out.png"};
const QStringList kReportNames = {"_blank.gif",   "_dot.gif",     "_footer.gif",
                                  "_info_bg.gif", "_memo_bg.gif", "_top_bg.gif"};

TEST(WorkFolder, PageFilesAreCarriedUnderTheirIds) {
  for (int id : {200, 201, 218}) {
    const auto bytes = WorkFolder::ResourceBytes(id);
    ASSERT_TRUE(bytes.has_value()) << id;
    EXPECT_TRUE(bytes->contains("<html")) << id;
  }
  // An unknown id gives no value, which differs from a resource that is empty.
  EXPECT_FALSE(WorkFolder::ResourceBytes(999).has_value());
}

TEST(WorkFolder, MapFilesFollowTheLanguage) {
  QTemporaryDir parent;
  for (int language : {kLanguageKorean, kLanguageEnglish, kLanguageJapanese, kLanguageChinese}) {
    WorkFolder work(parent.path());
    ASSERT_TRUE(work.IsValid());
    EXPECT_EQ(work.ExtractMapFiles(language), 11);
    // Korean has its own map page, 200; the other three languages share 218.
    const int page = language == kLanguageKorean ? 200 : 218;
    EXPECT_EQ(ReadAll(work.FilePath(QStringLiteral("_map.html"))),
              *WorkFolder::ResourceBytes(page));
    for (const QString& name : kMapNames) {
      EXPECT_TRUE(QFileInfo::exists(work.FilePath(name))) << qPrintable(name);
    }
    work.DeleteMapFiles();
    // An empty folder shows that extraction left no file which DeleteMapFiles does not know.
    EXPECT_TRUE(QDir(work.Path()).isEmpty());
  }
}

TEST(WorkFolder, MissingResourceWritesAnEmptyFileOverAStaleOne) {
  QTemporaryDir parent;
  WorkFolder work(parent.path());
  QFile stale(work.FilePath(QStringLiteral("_x.png")));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("left over from an earlier run");
  // Closing flushes the buffered text to disk. Otherwise it could land in the file after the
  // extraction had emptied it.
  stale.close();
  // Id 999 has no resource, yet this succeeds: the stale bytes are cut to nothing, so old content
  // cannot pass for new.
  EXPECT_TRUE(work.ExtractResourceFile(QStringLiteral("_x.png"), 999));
  EXPECT_EQ(QFileInfo(work.FilePath(QStringLiteral("_x.png"))).size(), 0);
  // A target that cannot be written (here: a folder in its way) fails.
  ASSERT_TRUE(QDir(work.Path()).mkdir(QStringLiteral("_y.png")));
  // Resource 218 exists, so the failure can come only from the folder in the way.
  EXPECT_FALSE(work.ExtractResourceFile(QStringLiteral("_y.png"), 218));
}

TEST(WorkFolder, ReportFilesAndWorkFilesAreDeleted) {
  QTemporaryDir parent;
  WorkFolder work(parent.path());
  EXPECT_EQ(work.ExtractReportFiles(), 6);
  for (const QString& name : kReportNames) EXPECT_TRUE(QFileInfo::exists(work.FilePath(name)));
  // ExtractReportFiles does not make these, so they are created empty here to show that
  // DeleteReportFiles removes them as well.
  for (const char* name :
       {"_report.html", "_capture.html", "_map.bmp", "_screen_front.bmp", "_screen_rear.bmp"}) {
    QFile file(work.FilePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  work.ExtractMapFiles(kBuildLanguageIndex);
  work.DeleteReportFiles();
  QStringList left = QDir(work.Path()).entryList(QDir::Files);
  // Both lists get the same sort, so the comparison does not depend on the order in which the
  // folder is listed.
  left.sort();
  QStringList mapNames = kMapNames;
  mapNames.sort();
  EXPECT_EQ(left, mapNames);  // the map files are not report files
}

TEST(WorkFolder, FolderIsPrivateAndGoesAwayWithTheProgram) {
  QTemporaryDir parent;
  QString path;
  {
    WorkFolder work(parent.path());
    path = work.Path();
    EXPECT_TRUE(path.endsWith(u'/'));
    // The mask keeps three permission bits, and none of them may be set.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    work.ExtractMapFiles(kBuildLanguageIndex);
    // Removed behind the program's back: the next extraction makes it again.
    QDir(path).removeRecursively();
    EXPECT_EQ(work.ExtractMapFiles(kBuildLanguageIndex), 11);
  }
  // The folder made anew by the second extraction is removed too.
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(AppPaths, ProgramFolderAndBaseName) {
  const AppPaths paths = AppPaths::FromExecutable(QStringLiteral("/opt/roadlog/bin/roadlog"));
  EXPECT_EQ(paths.programFolder, QStringLiteral("/opt/roadlog/bin/"));
  EXPECT_EQ(paths.programBaseName, QStringLiteral("roadlog"));
  // A program in the root folder keeps the single slash as its folder.
  EXPECT_EQ(AppPaths::FromExecutable(QStringLiteral("/roadlog.bin")).programFolder,
            QStringLiteral("/"));
}

TEST(AppPaths, ScreenClassFromDisplaySize) {
  // The rows sit on both sides of the limits: class 0 up to 800 wide or 480 high, class 1 up to
  // 1024 wide or 600 high, class 2 beyond both. One small side is enough, so 1280x600 is class 1.
  const struct {
    int width, height, screenClass;
  } cases[] = {{800, 600, 0},  {1024, 480, 0}, {801, 481, 1},   {1024, 768, 1},
               {1280, 600, 1}, {1025, 601, 2}, {1280, 1024, 2}, {3840, 2160, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenClass(c.width, c.height), c.screenClass) << c.width << "x" << c.height;
  }
}

}  // namespace
