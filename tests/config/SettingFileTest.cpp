// The camera's setting file: exact bytes of both forms, reading rules, folder rule.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "config/CodePage.h"
#include "config/ConfigFolder.h"
#include "config/ConfigRecord.h"
#include "config/SettingFile.h"

namespace {

// A missing fixture comes back empty, so callers must check for that before comparing. The source
// folder is compiled in, which makes the path independent of the working directory.
QByteArray ReadFixture(const char* name) {
  QFile file(QStringLiteral(ROADLOG_SOURCE_DIR "/tests/config/data/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

// Returns void because a gtest ASSERT can only be used in a function without a return value.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Several values differ from the defaults, such as volume 0 instead of 4 and blink 2000 instead of
// 500, so a field that is not written or read shows up in the comparison.
ConfigRecord ChangedRecord() {
  ConfigRecord r;
  r.modelName = QStringLiteral("DC-200");
  r.hardwareVersion = QStringLiteral("HW 2.1");
  r.softwareVersion = QStringLiteral("SW 3.4.5");
  r.factoryReset = 1;
  r.driveShockSensitivity = 0;
  r.parkingShockSensitivity = 3;
  r.motionFrontSensitivity = 1;
  r.motionRearSensitivity = 2;
  r.voiceRecord = 0;
  r.speakerVolume = 0;
  r.beepSound = 0;
  r.securityLed = 0;
  r.ledBlink = 2000;
  r.ledOperation = 0;
  r.parkingTimer = 20;
  return r;
}

// Parses English file text (CR LF line ends added to each line) into a default record.
ConfigRecord ParseEnglish(const QList<QByteArray>& lines) {
  QByteArray content;
  for (const QByteArray& line : lines) content += line + "\r\n";
  ConfigRecord r;
  ParseSettingFile(content, kSettingFileEnglish, r);
  return r;
}

// The parser works on the file's bytes, so Korean labels written as UTF-8 in this source must be
// converted before they can match.
QByteArray Cp949(const char* utf8) {
  return EncodeCodePage(QString::fromUtf8(utf8), kSettingFileCodePage);
}

}  // namespace

TEST(SettingFile, BuildsBothFormsByteForByte) {
  const struct {
    const char* fixture;
    int language;
    ConfigRecord record;
  } cases[] = {
      {"Setting_en_defaults.cfg", kSettingFileEnglish, ConfigRecord{}},
      {"Setting_ko_defaults.cfg", kSettingFileKorean, ConfigRecord{}},
      {"Setting_en_changed.cfg", kSettingFileEnglish, ChangedRecord()},
      {"Setting_ko_changed.cfg", kSettingFileKorean, ChangedRecord()},
      // Japanese and Chinese interfaces write the English form.
      {"Setting_en_defaults.cfg", 2, ConfigRecord{}},
      {"Setting_en_defaults.cfg", 3, ConfigRecord{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const QByteArray expected = ReadFixture(c.fixture);
    // Stops at a missing or unreadable fixture, which would otherwise look like a wrong build
    // result.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(BuildSettingFile(c.record, c.language), expected);
  }
  const QByteArray english = BuildSettingFile(ConfigRecord{}, kSettingFileEnglish);
  EXPECT_TRUE(english.startsWith("\r\n\xA1\xDC Product Name   [BLACKBOX]\r\n\r\n"));
  // Padding differs by item: the sensitivity gets a leading zero to two digits, while the blink
  // period in the next check gets a leading blank to four places.
  EXPECT_TRUE(english.contains("\r\n                  [05]          [ SET : 01 (Sensitive)"));
  EXPECT_TRUE(english.contains("                  [ 500]        [ SET : 100 ~ 2000 m/sec ]"));
  EXPECT_TRUE(english.endsWith("[12.0V]       [ SET : 0.1V Step ]\r\n\r\n"));
  // The Korean mark in code page 949 bytes.
  EXPECT_TRUE(BuildSettingFile(ConfigRecord{}, kSettingFileKorean)
                  .startsWith("\r\n\xA1\xDC \xB8\xF0 \xB5\xA8 \xB8\xED       [BLACKBOX]"));
}

// An outside converter decodes the file, so a mistake shared by the program's own encoder and
// decoder cannot cancel itself out here.
TEST(SettingFile, KoreanFileReadsAsKoreanTextInCodePage949Viewers) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ConfigRecord record;
  record.modelName = QStringLiteral("블랙박스 X1");
  ASSERT_TRUE(WriteSettingFile(dir.path(), record, kSettingFileKorean));
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"),
              {QStringLiteral("-f"), QStringLiteral("CP949"), QStringLiteral("-t"),
               QStringLiteral("UTF-8"), dir.filePath(QStringLiteral("Setting.cfg"))});
  // This also fails when iconv is not installed, since a process that did not start cannot finish.
  ASSERT_TRUE(iconv.waitForFinished(10000));
  ASSERT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
  const QString text = QString::fromUtf8(iconv.readAllStandardOutput());
  for (const char* expected :
       {"● 모 델 명       [블랙박스 X1]", "● H/W 버젼", "■ 공장 초기화!", "   - 운행모드 > G 센서",
        "   - 주차모드 > 모션", "   - 비프음", "   - 시큐리티 점멸", "   - 주차모드 진입 시간",
        "[ 설 정 : 05 / 10 / 15 / 20 분]"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

TEST(SettingFile, EveryFieldSurvivesWriteAndRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Setting.cfg"));
  for (int language : {kSettingFileEnglish, kSettingFileKorean}) {
    SCOPED_TRACE(language);
    // The defaults are written over the changed record at the same path, so the second write has
    // to replace the first one completely.
    for (const ConfigRecord& written : {ChangedRecord(), ConfigRecord{}}) {
      ASSERT_TRUE(WriteSettingFile(dir.path(), written, language));
      ConfigRecord read;
      // Parsing leaves unmentioned fields alone, and a new record already holds default texts.
      // Blanking them means that a match can only come from the file.
      read.modelName.clear();
      read.hardwareVersion.clear();
      read.softwareVersion.clear();
      read.beepSound = 1;
      // The fallback 2 stands for neither form, so getting the right language back shows that the
      // mark in the file was found.
      EXPECT_EQ(DetectSettingFileLanguage(path, 2), language);
      ASSERT_TRUE(ReadSettingFile(path, language, read));
      ConfigRecord expected = written;
      expected.factoryReset = 0;  // the reset request is never read back
      EXPECT_EQ(read, expected);
    }
  }
}

TEST(SettingFile, KoreanBeepIsReadUnderBothLabels) {
  // The camera's own label and the one this program writes both carry the beep setting.
  for (const char* label : {"   - 효과음 설정", "   - 비프음"}) {
    SCOPED_TRACE(label);
    // The label, an empty line and then the bracketed value follow the layout of the built files.
    // OFF is used because ON is already the default and would prove nothing.
    const QByteArray content = Cp949(label) + "\r\n\r\n                  [OFF]          [x]\r\n";
    ConfigRecord r;
    ParseSettingFile(content, kSettingFileKorean, r);
    EXPECT_EQ(r.beepSound, 0);
  }
}

// Numbers are read first and range-checked afterwards: "xyz" reads as 0, which the driving sensor
// accepts, while the parking sensor refuses 0 and takes 3. Switches turn off for an exact "OFF"; "
// OFF" and "off" count as on. Operation A gives 0, B gives 1, and lowercase b falls to 2.
TEST(SettingFile, ValuesAreValidatedWithEachItemsFallback) {
  const struct {
    const char* label;
    const char* value;
    int ConfigRecord::*field;
    int expected;
  } cases[] = {
      {"   - INFINITE > G Sensor", "00", &ConfigRecord::driveShockSensitivity, 0},
      {"   - INFINITE > G Sensor", "10", &ConfigRecord::driveShockSensitivity, 10},
      {"   - INFINITE > G Sensor", "11", &ConfigRecord::driveShockSensitivity, 5},
      {"   - INFINITE > G Sensor", "-1", &ConfigRecord::driveShockSensitivity, 5},
      {"   - INFINITE > G Sensor", "99999999999999999999", &ConfigRecord::driveShockSensitivity, 5},
      {"   - INFINITE > G Sensor", "xyz", &ConfigRecord::driveShockSensitivity, 0},
      {"   - Parking Mode > G Sensor", "0", &ConfigRecord::parkingShockSensitivity, 3},
      {"   - Parking Mode > G Sensor", " +2", &ConfigRecord::parkingShockSensitivity, 2},
      {"   - Speaker Volume", "06", &ConfigRecord::speakerVolume, 4},
      {"   - Speaker Volume", "", &ConfigRecord::speakerVolume, 0},
      {"   - Security Blink Period", " 500", &ConfigRecord::ledBlink, 500},
      {"   - Security Blink Period", "105", &ConfigRecord::ledBlink, 105},
      {"   - Security Blink Period", "2001", &ConfigRecord::ledBlink, 500},
      {"   - Parking mode entry time", "07", &ConfigRecord::parkingTimer, 7},
      {"   - Parking mode entry time", "21", &ConfigRecord::parkingTimer, 10},
      {"   - Audio Recording", "OFF", &ConfigRecord::voiceRecord, 0},
      {"   - Audio Recording", "ON ", &ConfigRecord::voiceRecord, 1},
      {"   - Audio Recording", "", &ConfigRecord::voiceRecord, 1},
      {"   - Beep Sound", "off", &ConfigRecord::beepSound, 1},
      {"   - Security LED", " OFF", &ConfigRecord::securityLed, 1},
      {"   - Security LED", "OFF", &ConfigRecord::securityLed, 0},
      {"   - Security Operating", "A", &ConfigRecord::ledOperation, 0},
      {"   - Security Operating", "B", &ConfigRecord::ledOperation, 1},
      {"   - Security Operating", "b", &ConfigRecord::ledOperation, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " [" + c.value + "]");
    ConfigRecord start;
    start.voiceRecord = 0;
    start.beepSound = 0;
    start.securityLed = 0;
    start.ledOperation = 1;
    // No row expects -100, so a label that is not recognised leaves it in place and fails the
    // check. The expression means start.*(c.field), since the dot binds tighter than the member
    // pointer operator.
    start.*c.field = -100;
    QByteArray content =
        QByteArray(c.label) + "\r\n\r\n                  [" + c.value + "]          [ SET ]\r\n";
    ConfigRecord r = start;
    ParseSettingFile(content, kSettingFileEnglish, r);
    EXPECT_EQ(r.*c.field, c.expected);
  }
}

TEST(SettingFile, LineStructureRules) {
  // The value line is the first line with '[' from the label line on; lines between it
  // and the label are consumed, even another item's label.
  ConfigRecord r = ParseEnglish({"   - Speaker Volume", "   - Security Blink Period", "", "[02]",
                                 "   - Security Blink Period [0150]"});
  // The bare blink label is swallowed during the search for the volume's bracket, so [02] goes to
  // the volume. The blink value comes from the last line, where label and bracket stand together,
  // and 0150 is read as decimal 150.
  EXPECT_EQ(r.speakerVolume, 2);
  EXPECT_EQ(r.ledBlink, 150);

  // Motion: the front line, then the next line with '[' is the rear.
  r = ParseEnglish({"   - Parking Mode > Motion Level [01]", "no bracket", "  [02] rear"});
  // The line without a bracket is skipped, not taken as an empty rear value.
  EXPECT_EQ(r.motionFrontSensitivity, 1);
  EXPECT_EQ(r.motionRearSensitivity, 2);

  // ']' before '[' or missing gives an empty value; a header line without '[' takes the
  // text before ']'.
  r = ParseEnglish({"x] Product Name", "H/W Version [abc", "S/W Version ]x[y]"});
  // There is no '[' on this line, so the text is taken from its start up to ']', which gives "x"
  // although the label comes later.
  EXPECT_EQ(r.modelName, QStringLiteral("x"));
  EXPECT_EQ(r.hardwareVersion, QString());
  // The first ']' stands before the '[', so the value is empty even though another ']' follows.
  EXPECT_EQ(r.softwareVersion, QString());

  // A label without a value line before the end ends reading; earlier values stay.
  r = ParseEnglish(
      {"   - Speaker Volume [01]", "   - Security Blink Period", "", "   - Beep Sound"});
  EXPECT_EQ(r.speakerVolume, 1);
  // The search for the blink value runs through the beep line to the end of the text without
  // finding a bracket, so the default stays.
  EXPECT_EQ(r.ledBlink, 500);
  EXPECT_EQ(r.beepSound, 1);

  // The last line without a line break is not read.
  ConfigRecord last;
  ParseSettingFile("   - Speaker Volume [01]\r\n   - Security LED [OFF]", kSettingFileEnglish,
                   last);
  EXPECT_EQ(last.speakerVolume, 1);
  // If the unterminated line had been read, OFF would have made this 0.
  EXPECT_EQ(last.securityLed, 1);

  // Labels of the other language are not recognised.
  ConfigRecord korean;
  ParseSettingFile("   - Speaker Volume [01]\r\n", kSettingFileKorean, korean);
  EXPECT_EQ(korean.speakerVolume, 4);

  // A NUL byte ends the line's text.
  ConfigRecord nul;
  // The length is given because a byte array built from a plain C string would stop at the NUL: 4
  // letters, the NUL, 3 blanks, 21 bytes of label and value, and CR LF make 31.
  ParseSettingFile(QByteArray("junk\0   - Speaker Volume [01]\r\n", 31), kSettingFileEnglish, nul);
  EXPECT_EQ(nul.speakerVolume, 4);
}

TEST(SettingFile, LongLinesArriveInPiecesOf127Bytes) {
  // A label beyond byte 127 of its line lands in the second piece and is found there.
  ConfigRecord r;
  // The first piece takes 127 of the 130 blanks, so the whole label and its value fall into the
  // second.
  ParseSettingFile(QByteArray(130, ' ') + "   - Speaker Volume [02]\r\n", kSettingFileEnglish, r);
  EXPECT_EQ(r.speakerVolume, 2);
  // A label cut by the piece boundary is found in neither piece.
  r = ConfigRecord{};
  // After 120 blanks only 7 bytes fit into the first piece, so it ends in "- Speak" and the second
  // starts with "er Volume [02]".
  ParseSettingFile(QByteArray(120, ' ') + "- Speaker Volume [02]\r\n", kSettingFileEnglish, r);
  EXPECT_EQ(r.speakerVolume, 4);
  // An unterminated last piece of exactly 127 bytes is still a whole read.
  r = ConfigRecord{};
  QByteArray full = "- Speaker Volume [03]";
  // The text is 21 bytes long, so 106 blanks fill it to 127. One byte fewer would make it an
  // ordinary unterminated last line, which is not read.
  full += QByteArray(127 - full.size(), ' ');
  ParseSettingFile(full, kSettingFileEnglish, r);
  EXPECT_EQ(r.speakerVolume, 3);
}

// The second argument is the answer to give when no complete line holds a mark, so it comes back
// unchanged for empty text and for a file that cannot be opened.
TEST(SettingFile, DetectsTheLanguageByTheLastMark) {
  const QByteArray korean = Cp949("\r\n● 모 델 명       [A]\r\n");
  const QByteArray english = Cp949("\r\n● Product Name   [A]\r\n");
  EXPECT_EQ(DetectSettingTextLanguage(korean, 2), kSettingFileKorean);
  EXPECT_EQ(DetectSettingTextLanguage(english, 0), kSettingFileEnglish);
  // Both orders of the same two texts are tried, which shows that position decides and not a
  // preference for one language.
  EXPECT_EQ(DetectSettingTextLanguage(korean + english, 2), kSettingFileEnglish);
  EXPECT_EQ(DetectSettingTextLanguage(english + korean, 2), kSettingFileKorean);
  EXPECT_EQ(DetectSettingTextLanguage("Product Name\r\n", 3), 3);  // no bullet: no mark
  // Removing the last two bytes takes away the CR LF, so the line with the mark no longer counts
  // and the fallback is returned.
  EXPECT_EQ(DetectSettingTextLanguage(korean.chopped(2), 1), 1);   // unterminated last line
  EXPECT_EQ(DetectSettingTextLanguage(QByteArray(), 2), 2);
  EXPECT_EQ(DetectSettingFileLanguage(QStringLiteral("/nonexistent/Setting.cfg"), 3), 3);
}

TEST(SettingFile, BadFilesNeitherCrashNorChangeUnmentionedValues) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Setting.cfg"));
  ConfigRecord r;

  EXPECT_FALSE(ReadSettingFile(dir.filePath(QStringLiteral("missing.cfg")), 1, r));
  EXPECT_FALSE(ReadSettingFile(dir.path(), 1, r));  // a folder, not a file
  // A failed read must leave the caller's record untouched, so that it can go on with the values
  // it had.
  EXPECT_EQ(r, ConfigRecord{});

  // Binary bytes, invalid double-byte sequences and an empty file.
  QByteArray binary;
  // The factor is odd, so the low byte runs through all 256 values before repeating. The 4096
  // bytes therefore hold each value 16 times, including NUL, line breaks and brackets.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  for (const QByteArray& content : {QByteArray(), binary, QByteArray("\x81\xFF[\xA1]\r\n")}) {
    WriteAll(path, content);
    ConfigRecord b;
    // True means that the file could be read, not that it held any settings: an empty file
    // succeeds as well.
    EXPECT_TRUE(ReadSettingFile(path, kSettingFileKorean, b));
    EXPECT_TRUE(ReadSettingFile(path, kSettingFileEnglish, b));
    // The result is ignored on purpose, since what counts is that the scan gets through such
    // bytes.
    DetectSettingFileLanguage(path, 2);
  }

  // Nothing beyond the size limit is read.
  QByteArray huge(kMaxSettingFileBytes - 10, '\n');
  // The line starts 10 bytes before the limit, so only "   - Speak" would be inside it. The read
  // still succeeds, and the volume keeps its default 4.
  huge += "   - Speaker Volume [01]\r\n";
  WriteAll(path, huge);
  ConfigRecord limited;
  ASSERT_TRUE(ReadSettingFile(path, kSettingFileEnglish, limited));
  EXPECT_EQ(limited.speakerVolume, 4);
}

TEST(SettingFile, FreeTextsAreCutTo63BytesOnCharacterBoundaries) {
  ConfigRecord r;
  r.modelName = QString(70, u'M');
  r.hardwareVersion = QString(40, QChar(u'빔'));   // a Hangul syllable, two bytes each
  r.softwareVersion = QStringLiteral("V\u00E9r");  // not in code page 949
  const QByteArray file = BuildSettingFile(r, kSettingFileEnglish);
  // The brackets are part of the search, so a text of 64 bytes or more would not match.
  EXPECT_TRUE(file.contains("[" + QByteArray(63, 'M') + "]"));
  // 31 syllables take 62 bytes and a 32nd would need 64, so one byte stays unused instead of half
  // a character being written.
  EXPECT_TRUE(file.contains("[" + Cp949("빔").repeated(31) + "]"));
  // A character that the code page lacks becomes one question mark and its neighbours are kept.
  EXPECT_TRUE(file.contains("[V?r]"));
}

TEST(ConfigFolder, DriveRootsKeepFilesInSystem) {
  const struct {
    const char* folder;
    bool driveRoot;
    const char* expected;
  } cases[] = {
      {"/media/user/CARD/", true, "/media/user/CARD/SYSTEM/Setting.cfg"},
      {"/media/user/CARD", true, "/media/user/CARD/SYSTEM/Setting.cfg"},
      {"/media/user/CARD/SYSTEM/", false, "/media/user/CARD/SYSTEM/Setting.cfg"},
      {"/home/user/cfg/", false, "/home/user/cfg/Setting.cfg"},
  };
  for (const auto& c : cases) {
    // The drive root flag is passed in, so the rows need no real mounts. A SYSTEM folder chosen
    // directly is no root, which keeps a second SYSTEM from being appended.
    EXPECT_EQ(ConfigFilePath(QString::fromUtf8(c.folder), kSettingFileName, c.driveRoot),
              QString::fromUtf8(c.expected));
  }
  EXPECT_TRUE(IsConfigFolderDriveRoot(QStringLiteral("/")));
  // Without the flag the function finds out for itself whether the folder is a drive root.
  EXPECT_EQ(ConfigFilePath(QStringLiteral("/"), kTimeFileName), QStringLiteral("/SYSTEM/Time.cfg"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString sub = dir.filePath(QStringLiteral("cfg"));
  ASSERT_TRUE(QDir().mkdir(sub));
  EXPECT_FALSE(IsConfigFolderDriveRoot(sub));
  EXPECT_FALSE(IsConfigFolderDriveRoot(dir.filePath(QStringLiteral("missing"))));
  // The folder is given without a trailing slash, so the separator has to be added.
  EXPECT_EQ(ConfigFilePath(sub, kSettingFileName), sub + QStringLiteral("/Setting.cfg"));
}

TEST(ConfigRecord, DefaultsLeaveTheFreeTextsAndValueTextsFollowTheDialog) {
  ConfigRecord r = ChangedRecord();
  // The three texts describe the camera and must outlive a reset to defaults, while the other
  // fields go back to those of a new record.
  r.LoadDefaults();
  ConfigRecord expected;
  expected.modelName = QStringLiteral("DC-200");
  expected.hardwareVersion = QStringLiteral("HW 2.1");
  expected.softwareVersion = QStringLiteral("SW 3.4.5");
  EXPECT_EQ(r, expected);

  QStringList texts;
  // The values are read through the table's member pointers, so the joined text pins the order of
  // the fields as well as their wording. Adding or moving a field means changing the expected line
  // too.
  for (const ConfigField& field : ConfigFields()) texts << ConfigValueText(field, r.*field.member);
  EXPECT_EQ(texts.join(u','), QStringLiteral("5,1,3,3,ON,4,ON,500,C,10,NO,ON"));
}

// Leading blanks, tabs and one sign are accepted, and reading stops at the first character that is
// no digit: "  +7x" gives 7, but "- 3" gives 0 because a blank follows the sign. Numbers beyond
// the int range stop at its ends instead of wrapping, so 2147483648 gives INT_MAX.
TEST(ConfigRecord, ParseDecimalReadsLikeTheDialog) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"5", 5},
               {"05", 5},
               {"  +7x", 7},
               {"\t-12", -12},
               {"", 0},
               {"abc", 0},
               {"- 3", 0},
               {"2147483647", INT_MAX},
               {"2147483648", INT_MAX},
               {"-2147483648", INT_MIN},
               {"-99999999999999999999", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
}
