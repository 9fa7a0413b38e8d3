/*
 * Checks the steps that settle how the viewer starts: the arguments become an action, folder and
 * language, the desktop's locale supplies a language, and stored settings the window cannot use
 * are replaced. Tables of inputs drive most checks, with sentinel numbers showing that no language
 * was chosen. The locale test also changes LC_ALL for the whole process, so it puts the old value
 * back before it ends.
 */
#include <gtest/gtest.h>

#include "app/Language.h"
#include "app/UsableSettings.h"
#include "app/ViewerCommandLine.h"

namespace {

using Action = ViewerCommandLine::Action;

// A language of -1 means the arguments named none.
struct CommandCase {
  QStringList arguments;
  Action action;
  QString folder;
  int language;
};

TEST(ViewerCommandLine, Arguments) {
  const CommandCase cases[] = {
      {{}, Action::Run, {}, -1},
      {{"card"}, Action::Run, "card", -1},
      {{"--lang", "ko", "card"}, Action::Run, "card", kLanguageKorean},
      {{"--lang=zh"}, Action::Run, {}, kLanguageChinese},
      {{"card", "--help"}, Action::Help, "card", -1},
      {{"--version"}, Action::Version, {}, -1},
      {{"--", "--odd-folder"}, Action::Run, "--odd-folder", -1},
      {{"--lang", "de"}, Action::Error, {}, -1},
      {{"--lang"}, Action::Error, {}, -1},
      {{"--fast"}, Action::Error, {}, -1},
      {{"one", "two"}, Action::Error, "one", -1},
  };
  for (const CommandCase& c : cases) {
    const ViewerCommandLine parsed = ParseViewerCommandLine(c.arguments);
    EXPECT_EQ(parsed.action, c.action) << qPrintable(c.arguments.join(' '));
    // Rejected arguments need only carry an error text. Folder and language are skipped, so the
    // "one" in the last row is not compared.
    if (c.action == Action::Error) {
      EXPECT_FALSE(parsed.error.isEmpty());
      continue;
    }
    EXPECT_EQ(parsed.folder, c.folder) << qPrintable(c.arguments.join(' '));
    EXPECT_EQ(parsed.languageIndex, c.language) << qPrintable(c.arguments.join(' '));
  }
  EXPECT_EQ(ParseViewerCommandLine({"--screenshot", "a.png", "card"}).screenshot, "a.png");
}

// The desktop's locale chooses among the four languages; any other is English, and so are the
// C and POSIX locales and no locale at all.
TEST(ViewerCommandLine, LanguageFromLocale) {
  // The -7 is the fallback handed to LanguageOfLocale. Rows expecting it name no language, while
  // de_DE names an unsupported one and gives English itself.
  const std::pair<const char*, int> cases[] = {
      {"ko_KR.UTF-8", kLanguageKorean},
      {"ja_JP.eucJP", kLanguageJapanese},
      {"zh_TW", kLanguageChinese},
      {"zh_CN.GB18030", kLanguageChinese},
      {"en_GB.UTF-8", kLanguageEnglish},
      {"de_DE@euro", kLanguageEnglish},
      {"C", -7},
      {"POSIX", -7},
      {"", -7},
      {"C.UTF-8", -7},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(LanguageOfLocale(QString::fromLatin1(locale), -7), expected) << locale;
  }
  // The first name that is not empty wins, in argument order.
  EXPECT_EQ(DesktopLocaleName("", "ja_JP", "ko_KR"), "ja_JP");
  EXPECT_EQ(DesktopLocaleName("zh_CN", "ja_JP", "ko_KR"), "zh_CN");
  EXPECT_EQ(DesktopLocaleName("", "", "ko_KR"), "ko_KR");

  const QByteArray saved = qgetenv("LC_ALL");
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    qputenv("LC_ALL", locale);
    EXPECT_EQ(DesktopLanguage(), kLanguageEnglish) << locale;
  }
  qputenv("LC_ALL", "ja_JP.UTF-8");
  EXPECT_EQ(DesktopLanguage(), kLanguageJapanese);
  // An unset variable reads as a null array and one set to nothing as an empty one, so isNull
  // restores either state exactly.
  if (saved.isNull()) {
    qunsetenv("LC_ALL");
  } else {
    qputenv("LC_ALL", saved);
  }
}

// Values the window cannot use start at their defaults; usable ones stay.
TEST(ViewerCommandLine, UnusableSettingsTakeDefaults) {
  ViewerSettings read;
  read.lastFolder = "/media/card/";
  read.volume = 250;
  read.bright = -3;
  read.mapShown = 7;
  read.mirrorCam1 = 1;
  read.mirrorCam2 = -1;
  const ViewerSettings usable = UsableViewerSettings(read);
  EXPECT_EQ(usable.lastFolder, "/media/card/");
  EXPECT_EQ(usable.volume, 50);
  EXPECT_EQ(usable.bright, 50);
  EXPECT_EQ(usable.mapShown, 1);
  EXPECT_EQ(usable.mirrorCam1, 1);
  EXPECT_EQ(usable.mirrorCam2, 0);
  // Both ends of the range count as usable: 0 and 100 pass unchanged where 250 and -3 became 50.
  read.volume = 0;
  read.bright = 100;
  EXPECT_EQ(UsableViewerSettings(read).volume, 0);
  EXPECT_EQ(UsableViewerSettings(read).bright, 100);
}

}  // namespace
