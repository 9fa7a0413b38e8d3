// roadlog-cfg and the value checks it shares with the configuration dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "config/ConfigRecord.h"
#include "config/SettingFile.h"
#include "config/TimeFile.h"

namespace {

// The exit code stays -1 when the tool did not start or finish in time, and is -2 when it crashed,
// so neither can pass for the 0 or 1 the tests expect.
struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

ToolRun RunTool(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(ROADLOG_CFG_TOOL), arguments);
  ToolRun run;
  // On this early return the QProcess destructor kills a tool that is still running.
  if (!process.waitForFinished(20000)) return run;
  // exitCode() means something only after a normal exit, so a crash gets its own number.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// A file that cannot be opened reads as empty, so a missing file fails any comparison with
// expected text.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile::copy does not overwrite: it returns false when the target exists, so a test must remove
// the old file first.
bool CopyFixture(const char* name, const QString& to) {
  return QFile::copy(QStringLiteral(ROADLOG_SOURCE_DIR "/tests/config/data/") + QLatin1String(name),
                     to);
}

}  // namespace

TEST(ConfigValueText, AcceptsOnlyTheDialogsChoices) {
  // The rows probe the edges of each key's choices. LED_BLINK takes 100 and 2000 but neither 105,
  // which lies between steps, nor 2010, which is past the end. "03" is read as 3, while a leading
  // blank is refused. Words match in either case, but each key has its own pair: FACTORY_RESET
  // takes YES and not ON.
  const struct {
    const char* key;
    const char* text;
    int value;  // -1: rejected
  } cases[] = {
      {"DRIVE_SHOCK_SENSITIVITY", "0", 0},
      {"DRIVE_SHOCK_SENSITIVITY", "10", 10},
      {"DRIVE_SHOCK_SENSITIVITY", "11", -1},
      {"DRIVE_SHOCK_SENSITIVITY", "-1", -1},
      {"DRIVE_SHOCK_SENSITIVITY", " 5", -1},
      {"DRIVE_SHOCK_SENSITIVITY", "", -1},
      {"PARKING_SHOCK_SENSITIVITY", "0", -1},
      {"MOTION_REAR_SENSITIVITY", "03", 3},
      {"SPK_VOLUME", "5", 5},
      {"SPK_VOLUME", "99999999999", -1},
      {"LED_BLINK", "100", 100},
      {"LED_BLINK", "2000", 2000},
      {"LED_BLINK", "105", -1},
      {"LED_BLINK", "2010", -1},
      {"PARKING_TIMER", "15", 15},
      {"PARKING_TIMER", "7", -1},
      {"VOICE_RECORD", "OFF", 0},
      {"BEEP_SOUND", "on", 1},
      {"SECURITY_LED", "1", -1},
      {"LED_OPERATION", "B", 1},
      {"LED_OPERATION", "D", -1},
      {"FACTORY_RESET", "YES", 1},
      {"FACTORY_RESET", "ON", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    const ConfigField* field = FindConfigField(QString::fromLatin1(c.key));
    ASSERT_NE(field, nullptr);
    int value = -1;
    QString error;
    const bool ok = ParseConfigValueText(*field, QString::fromUtf8(c.text), &value, &error);
    // Accepted values are zero or more, so the sign of the expected value also tells whether the
    // text should be accepted.
    EXPECT_EQ(ok, c.value >= 0);
    if (ok)
      EXPECT_EQ(value, c.value);
    else
      EXPECT_TRUE(error.contains(QLatin1StringView(c.key)));
  }
  // An unknown key gives null, so callers must check the pointer before they use the field.
  EXPECT_EQ(FindConfigField(u"MODEL"), nullptr);

  TimeFields time;
  QString error;
  // Parts may have fewer digits than the file writes, and a short year is taken literally: 99 is
  // the year 99, written as 0099.
  EXPECT_TRUE(ParseTimeText(u"99/1/2 3:04:05", &time, &error));
  EXPECT_EQ(BuildTimeFile(time.year, time.month, time.day, time.hour, time.minute, time.second),
            QByteArray("0099/01/02\r\n03:04:05"));
  // In order: a day missing from a common year, no time of day, the wrong separators, year zero,
  // hour 24 and a year of five digits.
  for (const char16_t* bad :
       {u"2023/02/29 00:00:00", u"2024/02/29", u"2024-02-29 00:00:00", u"0/01/01 00:00:00",
        u"2024/01/01 24:00:00", u"12345/01/01 00:00:00"}) {
    EXPECT_FALSE(ParseTimeText(bad, &time, &error)) << QString::fromUtf16(bad).toStdString();
  }
}

TEST(CfgTool, PrintsTheCardsConfiguration) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The tool is given the card's folder, not a file, so the fixture must take the name it looks
  // for there.
  ASSERT_TRUE(CopyFixture("Setting_ko_changed.cfg", dir.filePath(QStringLiteral("Setting.cfg"))));

  const ToolRun text = RunTool({dir.path()});
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  // Each expected text ends with its line break, so a longer value cannot match by its beginning:
  // LED_BLINK=20000 would not pass for 2000.
  for (const char* line :
       {"FILE_EXISTS=YES\n", "FILE_LANGUAGE=ko\n", "MODEL_NAME=DC-200\n", "HW_VERSION=HW 2.1\n",
        "DRIVE_SHOCK_SENSITIVITY=0\n", "LED_BLINK=2000\n", "LED_OPERATION=A\n",
        "PARKING_TIMER=20\n", "BEEP_SOUND=OFF\n", "FACTORY_RESET=NO\n"}) {
    EXPECT_TRUE(text.out.contains(QLatin1StringView(line))) << line;
  }
  EXPECT_TRUE(
      text.out.startsWith(QStringLiteral("FILE=") + dir.path() + QStringLiteral("/Setting.cfg\n")));

  // The same card as JSON keeps types apart: levels are numbers, switches stay the words ON and
  // OFF, and FILE_EXISTS is a boolean instead of YES.
  const ToolRun json = RunTool({dir.path(), QStringLiteral("--json")});
  ASSERT_EQ(json.exitCode, 0);
  const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
  // The fallback -1 differs from the expected 0, so a missing key or a value of another type fails
  // instead of passing by chance.
  EXPECT_EQ(object.value(QStringLiteral("SPK_VOLUME")).toInt(-1), 0);
  EXPECT_EQ(object.value(QStringLiteral("VOICE_RECORD")).toString(), QStringLiteral("OFF"));
  EXPECT_EQ(object.value(QStringLiteral("FILE_EXISTS")).toBool(false), true);
}

TEST(CfgTool, InvalidInputWritesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Setting.cfg"));
  ASSERT_TRUE(CopyFixture("Setting_en_changed.cfg", path));
  const QByteArray before = ReadAll(path);
  // Three of the rows put a valid SPK_VOLUME=2 before something invalid. They pass only if the
  // tool checks every option before it writes, since applying options one by one would already
  // have changed the volume.
  const QStringList bad[] = {
      {QStringLiteral("--set"), QStringLiteral("SPK_VOLUME=6")},
      {QStringLiteral("--set"), QStringLiteral("SPK_VOLUME=2"), QStringLiteral("--set"),
       QStringLiteral("NO_SUCH_KEY=1")},
      {QStringLiteral("--set"), QStringLiteral("LED_BLINK")},
      {QStringLiteral("--set"), QStringLiteral("SPK_VOLUME=2"), QStringLiteral("--time"),
       QStringLiteral("2023/02/29 12:00:00")},
      {QStringLiteral("--set"), QStringLiteral("SPK_VOLUME=2"), QStringLiteral("--lang"),
       QStringLiteral("jp")},
  };
  for (const QStringList& options : bad) {
    SCOPED_TRACE(options.join(u' ').toStdString());
    const ToolRun run = RunTool(QStringList{dir.path()} + options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("nothing was written")));
    EXPECT_EQ(ReadAll(path), before);
    // The listing also shows that no Time.cfg and no temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Setting.cfg")});
  }
  const ToolRun missing = RunTool({dir.filePath(QStringLiteral("no-such-card"))});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_FALSE(missing.err.isEmpty());
}

TEST(CfgTool, WritesValuesAndTimeInTheFilesLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The folder is empty, so --lang decides the language of the new file. LED_OPERATION=a also
  // shows that a small letter is accepted, as choice 0.
  const ToolRun created = RunTool(
      {dir.path(), QStringLiteral("--lang"), QStringLiteral("ko"), QStringLiteral("--set"),
       QStringLiteral("SPK_VOLUME=2"), QStringLiteral("--set"), QStringLiteral("LED_OPERATION=a"),
       QStringLiteral("--time"), QStringLiteral("2024/02/29 23:59:59")});
  ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
  // Fields that were not set must come out at ConfigRecord's defaults, so the expected file is
  // built from a fresh record with just the two changes.
  ConfigRecord expected;
  expected.speakerVolume = 2;
  expected.ledOperation = 0;
  const QString path = dir.filePath(QStringLiteral("Setting.cfg"));
  EXPECT_EQ(ReadAll(path), BuildSettingFile(expected, kSettingFileKorean));
  EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Time.cfg"))),
            QByteArray("2024/02/29\r\n23:59:59"));

  // An existing English file stays English whatever --lang says, and keeps its free texts.
  ASSERT_TRUE(QFile::remove(path));
  // The removal above is needed first, because the copy would fail on the Korean file just
  // written.
  ASSERT_TRUE(CopyFixture("Setting_en_changed.cfg", path));
  const ToolRun changed = RunTool({dir.path(), QStringLiteral("--lang"), QStringLiteral("ko"),
                                   QStringLiteral("--set"), QStringLiteral("PARKING_TIMER=5")});
  ASSERT_EQ(changed.exitCode, 0) << changed.err.toStdString();
  ConfigRecord read;
  // The file is read as English although the command asked for ko.
  ASSERT_TRUE(ReadSettingFile(path, kSettingFileEnglish, read));
  EXPECT_EQ(DetectSettingFileLanguage(path, 0), kSettingFileEnglish);
  EXPECT_EQ(read.parkingTimer, 5);
  // Values not named on the command line come through the rewrite unchanged, both the free text
  // and the number.
  EXPECT_EQ(read.modelName, QStringLiteral("DC-200"));
  EXPECT_EQ(read.ledBlink, 2000);
}

// A card's Setting.cfg or Time.cfg that is a link may point anywhere: the tool refuses to
// write through it, before writing either file, and leaves the link and its target alone.
TEST(CfgTool, RefusesToWriteThroughALink) {
  // Two folders keep the link and its target apart, so a write that followed the link would show
  // up outside the card.
  QTemporaryDir card, elsewhere;
  ASSERT_TRUE(card.isValid() && elsewhere.isValid());
  const QString target = elsewhere.filePath(QStringLiteral("Setting.cfg"));
  ASSERT_TRUE(CopyFixture("Setting_en_changed.cfg", target));
  const QByteArray before = ReadAll(target);
  const QString setting = card.filePath(QStringLiteral("Setting.cfg"));
  const QString time = card.filePath(QStringLiteral("Time.cfg"));
  ASSERT_TRUE(QFile::link(target, setting));

  // Reading through the link is fine.
  EXPECT_TRUE(RunTool({card.path()}).out.contains(QStringLiteral("SPK_VOLUME=")));
  const QString timeText = QStringLiteral("2024/02/29 23:59:59");
  // The second row names the time first. Time.cfg is no link at this point and could be written,
  // so its absence afterwards shows that the link at Setting.cfg was found before any writing
  // began.
  const QStringList refused[] = {
      {QStringLiteral("--set"), QStringLiteral("SPK_VOLUME=2")},
      {QStringLiteral("--time"), timeText, QStringLiteral("--set"), QStringLiteral("SPK_VOLUME=2")},
  };
  for (const QStringList& options : refused) {
    SCOPED_TRACE(options.join(u' ').toStdString());
    const ToolRun run = RunTool(QStringList{card.path()} + options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(setting + QStringLiteral(" is a symbolic link")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("nothing was written")));
    EXPECT_FALSE(QFileInfo::exists(time));
  }
  // A Time.cfg link, even one leading nowhere yet, is refused too.
  const QString timeTarget = elsewhere.filePath(QStringLiteral("Time.cfg"));
  // The target does not exist, so an existence check that follows links would report nothing here.
  // The tool must look at the link itself.
  ASSERT_TRUE(QFile::link(timeTarget, time));
  const ToolRun run = RunTool({card.path(), QStringLiteral("--time"), timeText});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(time + QStringLiteral(" is a symbolic link")));
  // Writing through the link would have created this file.
  EXPECT_FALSE(QFileInfo::exists(timeTarget));

  // The target's bytes and its folder's listing are unchanged after all the refused runs.
  EXPECT_EQ(ReadAll(target), before);
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files),
            QStringList{QStringLiteral("Setting.cfg")});
  // Replacing the link with a new file would leave the target alone too, so the links themselves
  // are checked as well.
  EXPECT_TRUE(QFileInfo(setting).isSymLink());
  EXPECT_TRUE(QFileInfo(time).isSymLink());
}
