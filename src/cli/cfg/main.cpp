// roadlog-cfg: reads and changes a dashcam card's setting file and sets its clock, with the
// same rules as the viewer's configuration dialog, for preparing cards without the window.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <utility>

#include "app/Language.h"
#include "app/Translation.h"
#include "app/ViewerCommandLine.h"
#include "config/ConfigFolder.h"
#include "config/ConfigRecord.h"
#include "config/FileReplace.h"
#include "config/SettingFile.h"
#include "config/TimeFile.h"

namespace {

// Errors go to stderr, which leaves stdout to the configuration for scripts that read it.
void PrintError(const QString& message) {
  std::fprintf(stderr, "roadlog-cfg: %s\n", qPrintable(message));
}

// Control characters from the card would act on the terminal; they are shown escaped.
QString Printable(const QString& text) {
  // A line feed (0x0A) comes out as the four characters \x0a, so a value from the card cannot
  // start a line of its own in the KEY=value output.
  QString out;
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out;
}

// Every value other than kSettingFileKorean is reported as "en".
QString LanguageName(int fileLanguage) {
  return fileLanguage == kSettingFileKorean ? QStringLiteral("ko") : QStringLiteral("en");
}

// Builds the KEY=value listing: the file's facts and the three identity texts first, then one line
// per entry of ConfigFields. Each entry carries a pointer to its ConfigRecord member, so a field
// added to that table appears here without further code.
QByteArray FormatText(const QString& path, bool exists, int fileLanguage,
                      const ConfigRecord& record) {
  QString out;
  auto line = [&](const QString& key, const QString& value) {
    // Values are escaped here, at the one place that all lines pass through; keys come from the
    // program itself and are not.
    out += key + u'=' + Printable(value) + u'\n';
  };
  line(QStringLiteral("FILE"), path);
  line(QStringLiteral("FILE_EXISTS"), exists ? QStringLiteral("YES") : QStringLiteral("NO"));
  line(QStringLiteral("FILE_LANGUAGE"), LanguageName(fileLanguage));
  line(QStringLiteral("MODEL_NAME"), record.modelName);
  line(QStringLiteral("HW_VERSION"), record.hardwareVersion);
  line(QStringLiteral("SW_VERSION"), record.softwareVersion);
  for (const ConfigField& field : ConfigFields()) {
    line(QLatin1StringView(field.key), ConfigValueText(field, record.*field.member));
  }
  return out.toUtf8();
}

// Gives the same content as FormatText, but texts go in unescaped because QJsonDocument escapes
// control characters itself. QJsonObject sorts its keys, so the order of the inserts does not show
// in the output.
QByteArray FormatJson(const QString& path, bool exists, int fileLanguage,
                      const ConfigRecord& record) {
  QJsonObject object;
  object.insert(QStringLiteral("FILE"), path);
  object.insert(QStringLiteral("FILE_EXISTS"), exists);
  object.insert(QStringLiteral("FILE_LANGUAGE"), LanguageName(fileLanguage));
  object.insert(QStringLiteral("MODEL_NAME"), record.modelName);
  object.insert(QStringLiteral("HW_VERSION"), record.hardwareVersion);
  object.insert(QStringLiteral("SW_VERSION"), record.softwareVersion);
  for (const ConfigField& field : ConfigFields()) {
    const int value = record.*field.member;
    // Number fields stay JSON numbers; the other kinds use the same words as the text output.
    if (field.kind == ConfigValueKind::Number) {
      object.insert(QLatin1StringView(field.key), value);
    } else {
      object.insert(QLatin1StringView(field.key), ConfigValueText(field, value));
    }
  }
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

}  // namespace

// Works in strict order: parse the options, collect all input errors, load the record, refuse
// links, and then either print or write. Each check that can refuse the input comes before the
// first write, so a refused command leaves the card as it was.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("roadlog-cfg"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Prints the dashcam configuration of a card (its SYSTEM/Setting.cfg when FOLDER is the "
      "card's mount point, else FOLDER/Setting.cfg) as KEY=value lines, or changes it.\n"
      "Keys and values: DRIVE_SHOCK_SENSITIVITY 0..10, PARKING_SHOCK_SENSITIVITY 1..3, "
      "MOTION_FRONT_SENSITIVITY 1..3, MOTION_REAR_SENSITIVITY 1..3, VOICE_RECORD OFF/ON, "
      "SPK_VOLUME 0..5, SECURITY_LED OFF/ON, LED_BLINK 100..2000 in steps of 10, "
      "LED_OPERATION A/B/C, PARKING_TIMER 5/10/15/20, FACTORY_RESET NO/YES, BEEP_SOUND OFF/ON."));
  parser.addHelpOption();
  const QCommandLineOption jsonOption(QStringLiteral("json"),
                                      QStringLiteral("Print the configuration as JSON."));
  const QCommandLineOption setOption(
      QStringLiteral("set"),
      QStringLiteral("Change one value (repeatable); the file is rewritten in its language."),
      QStringLiteral("KEY=VALUE"));
  const QCommandLineOption timeOption(QStringLiteral("time"),
                                      QStringLiteral("Write Time.cfg to set the camera's clock."),
                                      QStringLiteral("YYYY/MM/DD HH:MM:SS"));
  const QCommandLineOption langOption(
      QStringLiteral("lang"),
      QStringLiteral("Language as in the viewer: ko, en, ja or zh (default: the desktop's "
                     "locale). A new setting file is Korean for ko and English otherwise; an "
                     "existing file keeps its own."),
      QStringLiteral("L"));
  parser.addOptions({jsonOption, setOption, timeOption, langOption});
  parser.addPositionalArgument(QStringLiteral("FOLDER"),
                               QStringLiteral("The card's mount point or a configuration folder."));
  // process() ends the program itself for --help and for unknown options; the checks below see
  // only a command line that parsed.
  parser.process(app);

  const QStringList args = parser.positionalArguments();
  if (args.size() != 1) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 1;
  }
  // A relative argument is resolved against the current directory first, so the paths in messages
  // and output are absolute.
  const QString folder =
      NormalizeConfigFolder(QDir::cleanPath(QDir::current().absoluteFilePath(args.first())));
  // The folder must already exist; a mistyped mount point ends here.
  if (!QFileInfo(folder).isDir()) {
    PrintError(QStringLiteral("%1 is not a folder").arg(folder));
    return 1;
  }

  // Check every input before anything is read or written.
  QStringList errors;
  // The viewer's rule: a new file starts in the user-interface language, which writes the
  // Korean form for Korean and the English form for every other language.
  QString langError;
  // A negative result marks an unknown language. It is collected like the other errors instead of
  // ending the program, so one run reports all of them.
  int newFileLanguage = ChosenLanguage(parser.isSet(langOption), parser.value(langOption),
                                       DesktopLanguage(), &langError);
  if (newFileLanguage < 0) errors << langError;
  // A named object lives until main returns; an unnamed temporary would be destroyed at the end of
  // this line.
  const InstalledTranslation translation(newFileLanguage);
  // A checked --set that waits here, because the record it applies to is loaded only after all
  // options have passed.
  struct Change {
    const ConfigField* field;
    int value;
  };
  QList<Change> changes;
  for (const QString& assignment : parser.values(setOption)) {
    // The first equals sign splits the text: in "LED_BLINK=500" it is at index 9, so the key is
    // the first 9 characters and the value starts at index 10. Without one, the whole text serves
    // as the key and is refused below.
    const qsizetype equals = assignment.indexOf(u'=');
    const QString key = equals < 0 ? assignment : assignment.left(equals);
    const ConfigField* field = FindConfigField(key);
    if (equals < 0 || !field) {
      errors
          << QStringLiteral("--set needs KEY=VALUE with a known KEY, not \"%1\"").arg(assignment);
      continue;
    }
    int value = 0;
    QString error;
    if (ParseConfigValueText(*field, QStringView(assignment).mid(equals + 1), &value, &error)) {
      // A repeated key is kept twice; the changes are applied in order, so the last one wins.
      changes.append({field, value});
    } else {
      errors << error;
    }
  }
  TimeFields time;
  const bool setTime = parser.isSet(timeOption);
  if (setTime) {
    QString error;
    if (!ParseTimeText(parser.value(timeOption), &time, &error)) errors << error;
  }
  if (!errors.isEmpty()) {
    for (const QString& error : errors) PrintError(error);
    PrintError(QStringLiteral("nothing was written"));
    return 1;
  }

  const QString path = ConfigFilePath(folder, kSettingFileName);
  const bool exists = QFileInfo(path).isFile();
  ConfigRecord record;
  // With no setting file, these defaults are what gets printed, or what the changes are applied
  // to.
  record.LoadDefaults();
  int fileLanguage = newFileLanguage;
  if (exists) {
    // An existing file is read and later rewritten in its own language, whatever --lang says.
    fileLanguage = DetectSettingFileLanguage(path, newFileLanguage);
    if (!ReadSettingFile(path, fileLanguage, record)) {
      PrintError(QStringLiteral("cannot read %1").arg(path));
      return 1;
    }
  } else if (QFileInfo::exists(path)) {
    // Something other than a regular file has the name, such as a folder; going on would treat it
    // as a missing file and use the defaults.
    PrintError(QStringLiteral("%1 is not a file").arg(path));
    return 1;
  }

  // A file written through a link would land wherever the link points; both files are
  // checked before either is written.
  for (const auto& [wanted, fileName] :
       {std::pair{setTime, kTimeFileName}, std::pair{!changes.isEmpty(), kSettingFileName}}) {
    // The refusal counts only for a file this run will write. Printing a setting file that is a
    // link is therefore allowed, and so is --time alone beside one.
    const QString refusal = SymbolicLinkRefusal(ConfigFilePath(folder, fileName));
    if (wanted && !refusal.isEmpty()) errors << refusal;
  }
  if (!errors.isEmpty()) {
    for (const QString& error : errors) PrintError(error);
    PrintError(QStringLiteral("nothing was written"));
    return 1;
  }

  // Without --set and --time the run only prints. The record may hold the defaults here, which
  // FILE_EXISTS tells the reader.
  if (!setTime && changes.isEmpty()) {
    const QByteArray out = parser.isSet(jsonOption)
                               ? FormatJson(path, exists, fileLanguage, record)
                               : FormatText(path, exists, fileLanguage, record);
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    // Output is buffered, so a full disk or closed pipe may show only at the flush; the exit
    // status reports it.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  // As the dialog does: the time file first, then the setting file.
  if (setTime) {
    QString error;
    // A failure here returns before the setting file is touched. The reverse does not hold: if the
    // setting file fails later, the new time file stays.
    if (!WriteTimeFile(folder, time.year, time.month, time.day, time.hour, time.minute, time.second,
                       &error)) {
      PrintError(error);
      return 1;
    }
    std::printf("wrote %s\n", qPrintable(ConfigFilePath(folder, kTimeFileName)));
  }
  if (!changes.isEmpty()) {
    // The changes go on top of the values read from the card, so fields not named by --set keep
    // theirs. The expression selects the member that change.field->member points to.
    for (const Change& change : changes) record.*change.field->member = change.value;
    QString error;
    if (!WriteSettingFile(folder, record, fileLanguage, &error)) {
      PrintError(error);
      return 1;
    }
    std::printf("wrote %s\n", qPrintable(path));
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
