#pragma once

#include <QString>
#include <QStringList>

// The viewer's command line: roadlog [--lang ko|en|ja|zh] [--screenshot FILE] [FOLDER],
// --help, --version.
struct ViewerCommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  QString folder;          // empty: start idle, as without a card
  int languageIndex = -1;  // -1: follow the desktop's locale
  QString error;           // for Action::Error, a message for standard error
  QString screenshot;      // --screenshot FILE: play the first recording, save the window, quit
};

// arguments without the program name.
ViewerCommandLine ParseViewerCommandLine(const QStringList& arguments);

QString ViewerUsage();

// The language index of a --lang value ("ko", "en", "ja", "zh"), or -1.
int LanguageOfCode(const QString& code);

// The language index for a locale name such as "ko_KR.UTF-8", "ja_JP", "zh_TW" or "de_DE"
// (Korean, Japanese and Chinese by their language; English for every other locale), or
// the fallback when no locale is set ("", "C", "POSIX").
int LanguageOfLocale(const QString& localeName, int fallback);

// The locale name the desktop session sets: LC_ALL, else LC_MESSAGES, else LANG (the first
// that is not empty), as the C library chooses the language of messages.
QString DesktopLocaleName(const QString& lcAll, const QString& lcMessages, const QString& lang);

// The language of the desktop session: LanguageOfLocale of DesktopLocaleName from the
// environment; English for the C and POSIX locales and when no locale is set.
int DesktopLanguage();

// The language a program shows its texts in: the value of its --lang option when given
// (ko, en, ja or zh), else the desktop's. -1 with error set for an unknown value.
int ChosenLanguage(bool optionGiven, const QString& optionValue, int desktopLanguage,
                   QString* error);
