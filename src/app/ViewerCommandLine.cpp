/*
 * Turns the program's arguments into a ViewerCommandLine and works out the language to use. The
 * parser leaves languageIndex at -1 when no option names a language; DesktopLanguage derives one
 * from the environment, and ChosenLanguage picks between an option and that result. The language
 * paths meet in LanguageOfCode, which matches against kLanguageCodes.
 */
#include "app/ViewerCommandLine.h"

#include "app/Language.h"

int LanguageOfCode(const QString& code) {
  // The bound must equal the number of entries in kLanguageCodes. The match is exact, so "KO"
  // gives -1.
  for (int i = 0; i < 4; ++i) {
    if (code == QLatin1String(kLanguageCodes[i])) return i;
  }
  return -1;
}

int LanguageOfLocale(const QString& localeName, int fallback) {
  // "ll_CC.codeset@modifier": only the language part decides.
  QString language = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  // "ko_KR.UTF-8" is first cut to "ko_KR", then to "ko"; "zh-TW" gives "zh".
  language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  // Tested after the cuts and in lower case, so "C.UTF-8" also counts as no locale.
  if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix")) {
    return fallback;
  }
  const int index = LanguageOfCode(language);
  // A locale that is set but has no translation, such as "de_DE", gives English and not the
  // fallback.
  return index >= 0 ? index : kLanguageEnglish;
}

QString DesktopLocaleName(const QString& lcAll, const QString& lcMessages, const QString& lang) {
  for (const QString& value : {lcAll, lcMessages, lang}) {
    // A variable set to an empty text counts as unset.
    if (!value.isEmpty()) return value;
  }
  return {};
}

int DesktopLanguage() {
  return LanguageOfLocale(
      DesktopLocaleName(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                        qEnvironmentVariable("LANG")),
      kLanguageEnglish);
}

int ChosenLanguage(bool optionGiven, const QString& optionValue, int desktopLanguage,
                   QString* error) {
  if (!optionGiven) return desktopLanguage;
  const int index = LanguageOfCode(optionValue);
  // error may be null; the caller then has only the -1 to go by.
  if (index < 0 && error) {
    *error = QStringLiteral("unknown language \"%1\" (ko, en, ja or zh)").arg(optionValue);
  }
  return index;
}

QString ViewerUsage() {
  return QStringLiteral(
      "Usage: roadlog [--lang ko|en|ja|zh] [--screenshot FILE] [FOLDER | RECORDING]\n"
      "Opens the dashcam viewer; with FOLDER it lists the recordings of that card at once,\n"
      "with a RECORDING file it lists the file's folder and plays that recording.\n"
      "  --lang L     language of the window: ko, en, ja or zh (default: the desktop's)\n"
      "  --screenshot FILE\n"
      "               play the first recording of FOLDER for a moment, save a picture of the\n"
      "               viewer's windows as FILE (PNG) and quit\n"
      "  --help       show this text\n"
      "  --version    show the version\n");
}

ViewerCommandLine ParseViewerCommandLine(const QStringList& arguments) {
  ViewerCommandLine result;
  // Returns a copy of the result, so the parser can leave with the error in one statement.
  auto fail = [&result](const QString& message) {
    result.action = ViewerCommandLine::Action::Error;
    result.error = message;
    return result;
  };
  // Set by "--": from then on an argument such as "-card" is a folder, not an option.
  bool onlyFolders = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!onlyFolders && argument == QLatin1String("--")) {
      onlyFolders = true;
    } else if (!onlyFolders &&
               (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
      // Returns at once, so later arguments go unchecked: "--help --bogus" shows the help, while
      // "--bogus --help" is an error.
      result.action = ViewerCommandLine::Action::Help;
      return result;
    } else if (!onlyFolders && argument == QLatin1String("--version")) {
      result.action = ViewerCommandLine::Action::Version;
      return result;
    } else if (!onlyFolders && (argument == QLatin1String("--lang") ||
                                argument.startsWith(QLatin1String("--lang=")))) {
      QString code;
      if (argument == QLatin1String("--lang")) {
        if (i + 1 >= arguments.size()) return fail(QStringLiteral("--lang needs ko, en, ja or zh"));
        // The next argument is the value whatever it looks like, and the increment keeps the loop
        // from reading it again.
        code = arguments[++i];
      } else {
        // 7 is the length of "--lang=". Nothing after it gives an empty code, which is reported as
        // unknown.
        code = argument.mid(7);
      }
      result.languageIndex = LanguageOfCode(code);
      if (result.languageIndex < 0) {
        return fail(QStringLiteral("unknown language \"%1\" (ko, en, ja or zh)").arg(code));
      }
    } else if (!onlyFolders && argument == QLatin1String("--screenshot")) {
      if (i + 1 >= arguments.size()) return fail(QStringLiteral("--screenshot needs a file"));
      result.screenshot = arguments[++i];
    } else if (!onlyFolders && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      return fail(QStringLiteral("unknown option %1").arg(argument));
    } else if (result.folder.isEmpty()) {
      // A lone "-" also ends up here. An empty argument leaves folder empty, so a later one can
      // still fill it.
      result.folder = argument;
    } else {
      return fail(QStringLiteral("only one folder can be opened"));
    }
  }
  return result;
}
