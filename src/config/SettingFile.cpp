#include "config/SettingFile.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdio>

#include "config/CodePage.h"
#include "config/ConfigFolder.h"
#include "config/FileReplace.h"

namespace {

// ---- Writing ------------------------------------------------------------------------------

// The templates of the file, English and Korean, each with at most one placeholder (%s,
// %02d or %4d). The Korean texts are converted to code page 949 when the file is built.
struct Template {
  const char* english;
  const char* korean;  // nullptr: the English text serves both forms
};

constexpr std::array<Template, 37> kTemplates = {{
    {"\r\n● Product Name   [%s]\r\n\r\n", "\r\n● 모 델 명       [%s]\r\n\r\n"},
    {"● H/W Version    [%s]\r\n\r\n", "● H/W 버젼       [%s]\r\n\r\n"},
    {"● S/W Version    [%s]\r\n\r\n\r\n", "● S/W 버젼       [%s]\r\n\r\n\r\n"},
    {"■ Factory Reset! [%s]          [ SET : NO / YES ]\r\n\r\n\r\n",
     "■ 공장 초기화!   [%s]          [ 설 정 : NO / YES ]\r\n\r\n\r\n"},
    {"■ GMT Setting    [+09]         [ SET : -12 ~ 13 ]\r\n\r\n\r\n",
     "■ GMT 설정    [+09]         [ SET : -12 ~ 13 ]\r\n\r\n\r\n"},
    {"■ The sensitivity of the Sensor\r\n\r\n", "■ 센서 감도 셋팅\r\n\r\n"},
    {"   - INFINITE > G Sensor\r\n\r\n", "   - 운행모드 > G 센서\r\n\r\n"},
    {"                  [%02d]          [ SET : 01 (Sensitive) ~ 10 (Insensitive) / 00 (OFF) "
     "]\r\n\r\n",
     "                  [%02d]          [ 레 벨 : 01 (민감) ~ 10 (둔감) / 00 (OFF) ]\r\n\r\n"},
    {"   - Parking Mode > G Sensor\r\n\r\n", "   - 주차모드 > G 센서\r\n\r\n"},
    {"                  [%02d]          [ SET : 01 (Sensitive) ~ 03 (Insensitive) ]\r\n\r\n",
     "                  [%02d]          [ 레 벨 : 01 (민감) ~ 03 (둔감) ]\r\n\r\n"},
    {"   - Parking Mode > Motion Level\r\n\r\n", "   - 주차모드 > 모션\r\n\r\n"},
    {"                  [%02d]          [ Front : 01 (Sensitive) ~ 03 (Insensitive) ]\r\n",
     "                  [%02d]          [ 전 방 : 01 (민감) ~ 03 (둔감) ]\r\n"},
    {"                  [%02d]          [ Rear : 01 (Sensitive) ~ 03 (Insensitive) ]\r\n\r\n\r\n",
     "                  [%02d]          [ 후 방 : 01 (민감) ~ 03 (둔감) ]\r\n\r\n\r\n"},
    {"■ MIC & Speaker\r\n\r\n", "■ 마이크 & 스피커\r\n\r\n"},
    {"   - Audio Recording\r\n\r\n", "   - 음성녹음\r\n\r\n"},
    {"                  [%s]          [ SET : ON / OFF ]\r\n\r\n",
     "                  [%s]          [ 설 정 : ON / OFF ]\r\n\r\n"},
    {"   - Speaker Volume\r\n\r\n", "   - 스피커 볼륨\r\n\r\n"},
    {"                  [%02d]          [ SET : 00 (Min) ~ 05 (Max) ]\r\n\r\n\r\n",
     "                  [%02d]          [ 설 정 : 00(최소) ~ 05(최대) ]\r\n\r\n\r\n"},
    {"   - Beep Sound\r\n\r\n", "   - 비프음\r\n\r\n"},
    {"                  [%s]          [ SET : ON / OFF ]\r\n\r\n",
     "                  [%s]          [ 설 정 : ON / OFF ]\r\n\r\n"},
    {"■ Security Settings\r\n\r\n", "■ 시큐리티 셋팅\r\n\r\n"},
    {"   - Security LED\r\n\r\n", "   - 시큐리티 LED\r\n\r\n"},
    {"                  [%s]          [ SET : ON / OFF ]\r\n\r\n",
     "                  [%s]          [ 설 정 : ON / OFF ]\r\n\r\n"},
    {"   - Security Blink Period\r\n\r\n", "   - 시큐리티 점멸\r\n\r\n"},
    {"                  [%4d]        [ SET : 100 ~ 2000 m/sec ]\r\n\r\n",
     "                  [%4d]        [ 설 정 : 100 m/sec ~ 2000 m/sec ]\r\n\r\n"},
    {"   - Security Operating\r\n\r\n", "   - 시큐리티 동작\r\n\r\n"},
    {"                  [%s]           [ SET : A = White / B = Blue / C = White + Blue "
     "]\r\n\r\n\r\n",
     "                  [%s]           [ 설 정 : A = White / B = Blue / C = White + Blue "
     "]\r\n\r\n\r\n"},
    {"■ Operating System\r\n\r\n", "■ 시스템 셋팅\r\n\r\n"},
    {"   - Parking mode entry time\r\n\r\n", "   - 주차모드 진입 시간\r\n\r\n"},
    {"                  [%02d]          [ SET : 05 / 10 / 15 / 20 minute ]\r\n\r\n\r\n",
     "                  [%02d]          [ 설 정 : 05 / 10 / 15 / 20 분]\r\n\r\n\r\n"},
    {"■ Safe Guard\r\n\r\n", nullptr},
    {"   - Parking Mode > Car Battery Safe Mode\r\n\r\n", nullptr},
    {"                  [YES]         [ SET : NO / YES ]\r\n\r\n", nullptr},
    {"   - Car DC Power\r\n\r\n", nullptr},
    {"                  [12V]         [ SET : 12V / 24V ]\r\n\r\n", nullptr},
    {"   - Parking Mode > Car Battery Save Mode Voltage\r\n\r\n", nullptr},
    {"                  [12.0V]       [ SET : 0.1V Step ]\r\n\r\n", nullptr},
}};

QByteArray FormatNumber(const char* format, int value) {
  char buffer[16];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  return QByteArray(buffer, length);
}

// Appends template `row` (1-based, as the rows of the file are counted) with its placeholder,
// if any, replaced by `argument`.
void AppendRow(QByteArray& out, int row, int fileLanguage, QByteArrayView argument = {}) {
  // The templates in code page 949, converted once: [0] English, [1] Korean.
  static const std::array<std::array<QByteArray, 37>, 2> kEncoded = [] {
    std::array<std::array<QByteArray, 37>, 2> encoded;
    for (size_t i = 0; i < kTemplates.size(); ++i) {
      const Template& tmpl = kTemplates[i];
      encoded[0][i] = EncodeCodePage(QString::fromUtf8(tmpl.english), kSettingFileCodePage);
      encoded[1][i] = EncodeCodePage(QString::fromUtf8(tmpl.korean ? tmpl.korean : tmpl.english),
                                     kSettingFileCodePage);
    }
    return encoded;
  }();
  QByteArray bytes =
      kEncoded[fileLanguage == kSettingFileKorean ? 1 : 0][static_cast<size_t>(row - 1)];
  // '%' is plain ASCII and never a trail byte of code page 949, so the search is safe.
  const qsizetype start = bytes.indexOf('%');
  if (start >= 0) {
    qsizetype end = start + 1;
    while (end < bytes.size() && bytes[end] != 's' && bytes[end] != 'd') ++end;
    bytes.replace(start, end + 1 - start, argument.toByteArray());
  }
  out.append(bytes);
}

QByteArray FreeText(const QString& text) {
  return EncodeCodePage(text, kSettingFileCodePage, kMaxFreeTextBytes);
}

const char* OffOn(int value) { return value == 0 ? "OFF" : "ON"; }

// ---- Reading ------------------------------------------------------------------------------

// Pieces of at most this many bytes, as the camera's line buffer of 128 bytes gives them.
constexpr qsizetype kLinePieceBytes = 127;

// Splits content into lines the way a 128-byte line reader does: a line longer than the
// buffer arrives in pieces, and a read that runs into the end of the content (a last line
// without a line break) ends the reading without a line.
class LineReader {
 public:
  explicit LineReader(QByteArrayView content) : content_(content) {}

  bool Next(QString& line) {
    const qsizetype start = position_;
    const qsizetype limit = qMin(content_.size(), start + kLinePieceBytes);
    const qsizetype lineFeed = content_.sliced(0, limit).indexOf('\n', start);
    qsizetype end;
    if (lineFeed >= 0) {
      end = lineFeed + 1;
    } else if (limit - start == kLinePieceBytes) {
      end = limit;  // a full buffer: the rest of the line follows as the next piece
    } else {
      position_ = content_.size();
      return false;
    }
    QByteArrayView piece = content_.sliced(start, end - start);
    position_ = end;
    // The line is a C string: a NUL byte ends its text.
    const qsizetype nul = piece.indexOf('\0');
    if (nul >= 0) piece = piece.first(nul);
    line = DecodeCodePage(piece, kSettingFileCodePage);
    return true;
  }

 private:
  QByteArrayView content_;
  qsizetype position_ = 0;
};

const QString kKoreanMark = QStringLiteral("● 모 델 명");
const QString kEnglishMark = QStringLiteral("● Product Name");

enum class Item {
  ModelName,
  HardwareVersion,
  SoftwareVersion,
  DriveShock,
  ParkingShock,
  Motion,
  VoiceRecord,
  SpeakerVolume,
  BeepSound,
  SecurityLed,
  LedBlink,
  LedOperation,
  ParkingTimer,
};

struct Label {
  Item item;
  QString english;
  QString korean;
};

// In the order the labels are tested; the first one a line contains decides.
const std::array<Label, 14> kLabels = {{
    {Item::ModelName, QStringLiteral("Product Name"), QStringLiteral("● 모 델 명")},
    {Item::HardwareVersion, QStringLiteral("H/W Version"), QStringLiteral("● H/W 버젼")},
    {Item::SoftwareVersion, QStringLiteral("S/W Version"), QStringLiteral("● S/W 버젼")},
    {Item::DriveShock, QStringLiteral("- INFINITE > G Sensor"),
     QStringLiteral("- 운행모드 > G 센서")},
    {Item::ParkingShock, QStringLiteral("- Parking Mode > G Sensor"),
     QStringLiteral("- 주차모드 > G 센서")},
    {Item::Motion, QStringLiteral("- Parking Mode > Motion Level"),
     QStringLiteral("- 주차모드 > 모션")},
    {Item::VoiceRecord, QStringLiteral("- Audio Recording"), QStringLiteral("- 음성녹음")},
    {Item::SpeakerVolume, QStringLiteral("- Speaker Volume"), QStringLiteral("- 스피커 볼륨")},
    {Item::BeepSound, QStringLiteral("- Beep Sound"), QStringLiteral("- 효과음 설정")},
    // The Korean form this program writes labels the beep "- 비프음"; reading that label too
    // keeps the beep setting through a save and a reload of a Korean file.
    {Item::BeepSound, QString(), QStringLiteral("- 비프음")},
    {Item::SecurityLed, QStringLiteral("- Security LED"), QStringLiteral("- 시큐리티 LED")},
    {Item::LedBlink, QStringLiteral("- Security Blink Period"), QStringLiteral("- 시큐리티 점멸")},
    {Item::LedOperation, QStringLiteral("- Security Operating"), QStringLiteral("- 시큐리티 동작")},
    {Item::ParkingTimer, QStringLiteral("- Parking mode entry time"),
     QStringLiteral("- 주차모드 진입 시간")},
}};

const Label* FindLabel(const QString& line, int fileLanguage) {
  for (const Label& label : kLabels) {
    const QString& text = fileLanguage == kSettingFileKorean ? label.korean : label.english;
    if (!text.isEmpty() && line.contains(text)) return &label;
  }
  return nullptr;
}

// The text between the first '[' and the first ']'; empty when ']' is missing or comes
// first. Without '[' it is the text before the first ']'.
QString ValueText(const QString& line) {
  const qsizetype open = line.indexOf(u'[');
  const qsizetype close = line.indexOf(u']');
  const qsizetype count = close - open - 1;
  if (close < 0 || count < 0) return QString();
  return line.mid(open + 1, count);
}

// Moves to the first line holding '[', starting with `line` itself when `includeCurrent`.
// Returns false when the content ends first.
bool SeekValueLine(LineReader& reader, QString& line, bool includeCurrent) {
  if (includeCurrent && line.contains(u'[')) return true;
  while (reader.Next(line)) {
    if (line.contains(u'[')) return true;
  }
  return false;
}

int InRangeOr(const QString& text, int minimum, int maximum, int fallback) {
  const int value = ParseDecimal(text);
  return value >= minimum && value <= maximum ? value : fallback;
}

int OffOnValue(const QString& text) { return text == u"OFF" ? 0 : 1; }

}  // namespace

QByteArray BuildSettingFile(const ConfigRecord& r, int lang) {
  QByteArray out;
  out.reserve(2048);
  AppendRow(out, 1, lang, FreeText(r.modelName));
  AppendRow(out, 2, lang, FreeText(r.hardwareVersion));
  AppendRow(out, 3, lang, FreeText(r.softwareVersion));
  AppendRow(out, 4, lang, r.factoryReset == 1 ? "YES" : "NO");
  for (int row = 5; row <= 7; ++row) AppendRow(out, row, lang);
  AppendRow(out, 8, lang, FormatNumber("%02d", r.driveShockSensitivity));
  AppendRow(out, 9, lang);
  AppendRow(out, 10, lang, FormatNumber("%02d", r.parkingShockSensitivity));
  AppendRow(out, 11, lang);
  AppendRow(out, 12, lang, FormatNumber("%02d", r.motionFrontSensitivity));
  AppendRow(out, 13, lang, FormatNumber("%02d", r.motionRearSensitivity));
  AppendRow(out, 14, lang);
  AppendRow(out, 15, lang);
  AppendRow(out, 16, lang, OffOn(r.voiceRecord));
  AppendRow(out, 17, lang);
  AppendRow(out, 18, lang, FormatNumber("%02d", r.speakerVolume));
  AppendRow(out, 19, lang);
  AppendRow(out, 20, lang, OffOn(r.beepSound));
  AppendRow(out, 21, lang);
  AppendRow(out, 22, lang);
  AppendRow(out, 23, lang, OffOn(r.securityLed));
  AppendRow(out, 24, lang);
  AppendRow(out, 25, lang, FormatNumber("%4d", r.ledBlink));
  AppendRow(out, 26, lang);
  AppendRow(out, 27, lang, r.ledOperation == 0 ? "A" : r.ledOperation == 1 ? "B" : "C");
  AppendRow(out, 28, lang);
  AppendRow(out, 29, lang);
  AppendRow(out, 30, lang, FormatNumber("%02d", r.parkingTimer));
  for (int row = 31; row <= 37; ++row) AppendRow(out, row, lang);
  return out;
}

int DetectSettingTextLanguage(QByteArrayView content, int startLanguage) {
  int language = startLanguage;
  LineReader reader(content.first(qMin(content.size(), kMaxSettingFileBytes)));
  QString line;
  while (reader.Next(line)) {
    if (line.contains(kKoreanMark)) {
      language = kSettingFileKorean;
    } else if (line.contains(kEnglishMark)) {
      language = kSettingFileEnglish;
    }
  }
  return language;
}

void ParseSettingFile(QByteArrayView content, int fileLanguage, ConfigRecord& r) {
  LineReader reader(content.first(qMin(content.size(), kMaxSettingFileBytes)));
  QString line;
  while (reader.Next(line)) {
    const Label* label = FindLabel(line, fileLanguage);
    if (!label) continue;
    switch (label->item) {
      case Item::ModelName:
        r.modelName = ValueText(line);
        continue;
      case Item::HardwareVersion:
        r.hardwareVersion = ValueText(line);
        continue;
      case Item::SoftwareVersion:
        r.softwareVersion = ValueText(line);
        continue;
      default:
        break;
    }
    if (!SeekValueLine(reader, line, true)) return;
    const QString value = ValueText(line);
    switch (label->item) {
      case Item::DriveShock:
        r.driveShockSensitivity = InRangeOr(value, 0, 10, 5);
        break;
      case Item::ParkingShock:
        r.parkingShockSensitivity = InRangeOr(value, 1, 3, 3);
        break;
      case Item::Motion:
        r.motionFrontSensitivity = InRangeOr(value, 1, 3, 3);
        if (!SeekValueLine(reader, line, false)) return;
        r.motionRearSensitivity = InRangeOr(ValueText(line), 1, 3, 3);
        break;
      case Item::VoiceRecord:
        r.voiceRecord = OffOnValue(value);
        break;
      case Item::SpeakerVolume:
        r.speakerVolume = InRangeOr(value, 0, 5, 4);
        break;
      case Item::BeepSound:
        r.beepSound = OffOnValue(value);
        break;
      case Item::SecurityLed:
        r.securityLed = OffOnValue(value);
        break;
      case Item::LedBlink:
        r.ledBlink = InRangeOr(value, 100, 2000, 500);
        break;
      case Item::LedOperation:
        r.ledOperation = value == u"A" ? 0 : value == u"B" ? 1 : 2;
        break;
      case Item::ParkingTimer:
        r.parkingTimer = InRangeOr(value, 5, 20, 10);
        break;
      default:
        break;
    }
  }
}

namespace {

// Reads at most kMaxSettingFileBytes of a regular file; false when it cannot be read.
bool ReadLimited(const QString& path, QByteArray& content) {
  // Only a regular file: a pipe or device named like the file could block or never end.
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  content = file.read(kMaxSettingFileBytes);
  return file.error() == QFileDevice::NoError;
}

}  // namespace

int DetectSettingFileLanguage(const QString& path, int uiLanguage) {
  QByteArray content;
  if (!ReadLimited(path, content)) return uiLanguage;
  return DetectSettingTextLanguage(content, uiLanguage);
}

bool ReadSettingFile(const QString& path, int fileLanguage, ConfigRecord& record) {
  QByteArray content;
  if (!ReadLimited(path, content)) return false;
  ParseSettingFile(content, fileLanguage, record);
  return true;
}

bool WriteSettingFile(const QString& configFolder, const ConfigRecord& record, int fileLanguage,
                      QString* error) {
  if (!PrepareConfigFileFolder(configFolder, error)) return false;
  return ReplaceFileContents(ConfigFilePath(configFolder, kSettingFileName),
                             BuildSettingFile(record, fileLanguage), error);
}
