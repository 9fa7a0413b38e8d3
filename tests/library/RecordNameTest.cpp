/*
 * Checks how a recording's file name is accepted, split into its fields and turned into list text
 * and paths. MakeRecEntry parses the name once, and the other helpers work from the resulting
 * entry. No file is touched, since the tests pass plain strings.
 */
#include <gtest/gtest.h>

#include "app/Language.h"
#include "library/RecordName.h"
#include "support/LanguageScope.h"

TEST(RecordName, AcceptsExactlyTwentyCharactersEndingInLowerCaseMp4) {
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"240315_142530_I1.mp4", true},  {"24AB15_142530_I1.mp4", true},    // date characters are not
                                                                          // examined
      {"240315_142530_I1.MP4", false},                                    // extension case
      {"240315_142530_I1.Mp4", false}, {"240315_142530_I10.mp4", false},  // 21 characters
      {"40315_142530_I1.mp4", false},                                     // 19 characters
      {"240315_142530_I1.avi", false}, {"240315_142530_I1mp4", false},   {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRecordingName(QString::fromUtf8(c.name)), c.accepted) << c.name;
  }
}

// The number and the display text treat odd characters differently. For 24AB15_142530 the RecId
// stops at the A and becomes 24, padded to twelve digits, while the display text copies the
// characters as they stand and shows 024.AB.15. The first display character is the type, so the
// year 24 reads 024 for a normal recording and 124 for an event.
TEST(RecordName, WorkedExamples) {
  const struct {
    const char* name;
    int language;
    const char* stem;
    int type;
    const char* recIdText;
    const char* display;
  } cases[] = {
      {"240315_142530_I1.mp4", kLanguageEnglish, "240315_142530_I1", 0, "240315142530",
       "024.03.15 - 14h25m30s"},
      {"240315_142530_E1.mp4", kLanguageEnglish, "240315_142530_E1", 1, "240315142530",
       "124.03.15 - 14h25m30s"},
      {"091231_235959_I1.mp4", kLanguageJapanese, "091231_235959_I1", 0, "091231235959",
       "009.12.31 - 23時59分59秒"},
      {"091231_235959_I1.mp4", kLanguageKorean, "091231_235959_I1", 0, "091231235959",
       "009.12.31 - 23시59분59초"},
      {"091231_235959_I1.mp4", kLanguageChinese, "091231_235959_I1", 0, "091231235959",
       "009.12.31 - 23时59分59秒"},
      // A lower-case i is not the normal-recording letter.
      {"240315_142530_i1.mp4", kLanguageEnglish, "240315_142530_i1", 1, "240315142530",
       "124.03.15 - 14h25m30s"},
      // Non-digits end the number: only the leading digits count.
      {"24AB15_142530_I1.mp4", kLanguageEnglish, "24AB15_142530_I1", 0, "000000000024",
       "024.AB.15 - 14h25m30s"},
      {"XX0315_142530_I1.mp4", kLanguageEnglish, "XX0315_142530_I1", 0, "000000000000",
       "0XX.03.15 - 14h25m30s"},
  };
  for (const auto& c : cases) {
    const RecEntry entry = MakeRecEntry(QString(), QString::fromUtf8(c.name));
    EXPECT_EQ(entry.stem, QString::fromUtf8(c.stem)) << c.name;
    EXPECT_EQ(entry.type, c.type) << c.name;
    EXPECT_EQ(RecIdText(entry.recId), QString::fromUtf8(c.recIdText)) << c.name;
    // ListDisplayText takes no language argument, so the scope object has to stay alive across the
    // call for the case's time units to apply.
    const LanguageScope language(c.language);
    EXPECT_EQ(ListDisplayText(entry), QString::fromUtf8(c.display)) << c.name;
  }
}

TEST(RecordName, DerivedPathsUseTheFolderPrefix) {
  const RecEntry nested =
      MakeRecEntry(QStringLiteral("2024/EVENT"), QStringLiteral("240315_142530_E1.mp4"));
  // The folder is passed without a closing slash and the prefix gains one, so paths are formed by
  // joining card, prefix and name directly. The card path must therefore end in a slash itself.
  EXPECT_EQ(nested.folderPrefix, QStringLiteral("2024/EVENT/"));
  const QString card = QStringLiteral("/media/user/CARD/");
  EXPECT_EQ(RecordingFilePath(card, nested),
            QStringLiteral("/media/user/CARD/2024/EVENT/240315_142530_E1.mp4"));
  EXPECT_EQ(FileNameLabel(nested), QStringLiteral("240315_142530_E1.mp4"));
  EXPECT_EQ(InfoDatabasePath(card, nested), QStringLiteral("/media/user/CARD/2024/EVENT/info"));
  EXPECT_EQ(InfoBackupPath(card, nested), QStringLiteral("/media/user/CARD/2024/EVENT/info.bak"));

  const RecEntry top = MakeRecEntry(QString(), QStringLiteral("240315_142530_I1.mp4"));
  // An empty folder must give an empty prefix, not a lone slash, or the database path below would
  // become /media/user/CARD//info.
  EXPECT_TRUE(top.folderPrefix.isEmpty());
  EXPECT_EQ(InfoDatabasePath(card, top), QStringLiteral("/media/user/CARD/info"));
}
