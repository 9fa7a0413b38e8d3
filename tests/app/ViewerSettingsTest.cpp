/*
 * Checks the viewer's settings from text to file and back: numbers are read leniently, the INI
 * file is updated in place, and the chosen folder is saved separately from the other values. Each
 * fixture test works on its own roadlog.ini in a temporary folder, which does not exist until the
 * test writes it. Reading does no range check, so out-of-range numbers come back as they stand.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/DecimalText.h"
#include "app/ProfileFile.h"
#include "app/ViewerSettings.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper, not the calling test. The file closes on return, so the
// next reader sees all the bytes.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class ViewerSettingsTest : public ::testing::Test {
 protected:
  QString Path() const { return dir_.filePath(QStringLiteral("roadlog.ini")); }
  QTemporaryDir dir_;
};

TEST_F(ViewerSettingsTest, MissingFileGivesDefaults) {
  const ViewerSettings s = ReadViewerSettings(Path());
  EXPECT_TRUE(s.lastFolder.isEmpty());
  EXPECT_EQ(s.volume, 50);
  EXPECT_EQ(s.bright, 50);
  EXPECT_EQ(s.mapShown, 1);
  EXPECT_EQ(s.mirrorCam1, 0);
  EXPECT_EQ(s.mirrorCam2, 0);
}

TEST(DecimalText, ReadsLikeAtoi) {
  // Leading white space and one sign are accepted, then digits up to the first other character:
  // "12abc" gives 12, "0x10" stops at the x and gives 0, and "- 5" gives 0 because no digit
  // follows the sign. Values too large for an int stop at its limits.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"42", 42},
               {"  42", 42},
               {"\t-7", -7},
               {"+3", 3},
               {"abc", 0},
               {"12abc", 12},
               {"", 0},
               {"- 5", 0},
               {"250", 250},
               {"0x10", 0},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalTextToInt(QString::fromUtf8(c.text)), c.value) << c.text;
  }
}

// Section and key names match in any case and blanks around a value are dropped. Text that is no
// number gives 0, not the default: VOLUME=abc reads as 0, while the empty MAP keeps 1.
TEST_F(ViewerSettingsTest, ValuesAreReadWithoutRangeCheck) {
  WriteAll(Path(),
           "[system]\r\n"
           "dir = /media/user/CARD/\r\n"
           "VOLUME=abc\r\n"
           "BRIGHT= 250 \r\n"
           "MAP=\r\n"
           "MIRROR_CAM1=-1\r\n"
           "[OTHER]\r\n"
           "MIRROR_CAM2=1\r\n");
  const ViewerSettings s = ReadViewerSettings(Path());
  EXPECT_EQ(s.lastFolder, QStringLiteral("/media/user/CARD/"));
  EXPECT_EQ(s.volume, 0);
  EXPECT_EQ(s.bright, 250);
  EXPECT_EQ(s.mapShown, 1);  // empty keeps the default
  EXPECT_EQ(s.mirrorCam1, -1);
  EXPECT_EQ(s.mirrorCam2, 0);  // another section's key is not ours
  EXPECT_EQ(BrightnessOffset(0), -150);
  EXPECT_EQ(BrightnessOffset(100), 150);
}

TEST_F(ViewerSettingsTest, WriteKeepsKeyOrderAndTheRestOfTheFile) {
  ViewerSettings s;
  s.volume = 7;
  s.mirrorCam2 = 1;
  // This call puts DIR into the file and the folder into s; the write that follows adds the other
  // keys after it.
  StoreChosenFolder(Path(), QStringLiteral("/media/user/CARD"), s);
  ASSERT_TRUE(WriteViewerSettings(Path(), s));
  EXPECT_EQ(ReadAll(Path()),
            "[SYSTEM]\nDIR=/media/user/CARD/\nVOLUME=7\nBRIGHT=50\nMAP=1\nMIRROR_CAM1=0\n"
            "MIRROR_CAM2=1\n");

  // MAP keeps its place ahead of CONFIG, and the missing keys go at the end of the section, before
  // the blank line. No DIR appears although s holds a folder, since only StoreChosenFolder writes
  // that key.
  WriteAll(Path(), "; kept\n[SYSTEM]\nMAP=0\nCONFIG=/x/\n\n[OTHER]\nA=1\n");
  s.mapShown = 0;
  ASSERT_TRUE(WriteViewerSettings(Path(), s));
  EXPECT_EQ(ReadAll(Path()),
            "; kept\n[SYSTEM]\nMAP=0\nCONFIG=/x/\nVOLUME=7\nBRIGHT=50\nMIRROR_CAM1=0\n"
            "MIRROR_CAM2=1\n\n[OTHER]\nA=1\n");
  const ViewerSettings back = ReadViewerSettings(Path());
  EXPECT_EQ(back.volume, 7);
  EXPECT_EQ(back.mapShown, 0);
  EXPECT_EQ(ReadProfileString(Path(), QStringLiteral("OTHER"), QStringLiteral("a")),
            QStringLiteral("1"));
}

TEST_F(ViewerSettingsTest, ChosenFolderAlwaysEndsWithASeparatorAndIsStoredAtOnce) {
  const struct {
    const char* chosen;
    const char* stored;
  } cases[] = {{"/media/user/CARD", "/media/user/CARD/"},
               {"/media/user/CARD/", "/media/user/CARD/"},
               {"/", "/"},
               {"/home/user/ドライブ", "/home/user/ドライブ/"}};
  for (const auto& c : cases) {
    ViewerSettings s;
    const QString folder = StoreChosenFolder(Path(), QString::fromUtf8(c.chosen), s);
    EXPECT_EQ(folder, QString::fromUtf8(c.stored));
    EXPECT_EQ(s.lastFolder, folder);
    // Reading the file back without calling WriteViewerSettings shows that the folder was already
    // stored.
    EXPECT_EQ(ReadViewerSettings(Path()).lastFolder, folder);
  }
}

TEST_F(ViewerSettingsTest, LineBreakCannotAddKeys) {
  ViewerSettings s;
  StoreChosenFolder(Path(), QStringLiteral("/a"), s);
  // Written as it stands, this name would put VOLUME=0 on a line of its own. The folder is not
  // stored at all, so the earlier /a/ remains and the volume stays at its default of 50.
  StoreChosenFolder(Path(), QStringLiteral("/evil\nVOLUME=0"), s);
  EXPECT_EQ(ReadViewerSettings(Path()).lastFolder, QStringLiteral("/a/"));
  EXPECT_EQ(ReadViewerSettings(Path()).volume, 50);
}

TEST_F(ViewerSettingsTest, UnwritableFileReportsFailureAndKeepsTheOldOne) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("roadlog.ini")));  // a folder in its way
  EXPECT_FALSE(WriteViewerSettings(Path(), ViewerSettings{}));
  EXPECT_EQ(ReadViewerSettings(Path()).volume, 50);
}

TEST_F(ViewerSettingsTest, PortableFileBesideTheProgramWinsWhenItExists) {
  const QString program = dir_.filePath(QStringLiteral("bin"));
  const QString config = dir_.filePath(QStringLiteral("config"));
  ASSERT_TRUE(QDir().mkpath(program));
  // Neither file exists yet, nor does the config folder, so the path is given without needing
  // anything there.
  EXPECT_EQ(SettingsFilePath(program, QStringLiteral("roadlog"), config),
            config + QStringLiteral("/roadlog.ini"));
  // An empty file is enough: its existence decides, not its content.
  WriteAll(program + QStringLiteral("/roadlog.ini"), "");
  EXPECT_EQ(SettingsFilePath(program, QStringLiteral("roadlog"), config),
            program + QStringLiteral("/roadlog.ini"));
}

}  // namespace
