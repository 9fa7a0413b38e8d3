/*
 * Converts between recording file names, RecIds, paths and list texts. MakeRecEntry cuts an
 * accepted name into stem, type and RecId; the path and text functions later rebuild what they
 * need from that row. Rows with a files list take their path and label from its first file, the
 * others from folderPrefix and stem.
 */
#include "library/RecordName.h"

#include <QCoreApplication>

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  return QCoreApplication::translate("RecordName", source);
}

constexpr int kNameLength = 20;
constexpr int kStemLength = 16;
constexpr int kTypeLetterPos = 14;
const QString kExtension = QStringLiteral(".mp4");

// Only marked for translation here; TranslatedText looks the word up on each call, so a translator
// installed later still takes effect.
constexpr const char* kHourUnit = QT_TRANSLATE_NOOP("RecordName", "h");
constexpr const char* kMinuteUnit = QT_TRANSLATE_NOOP("RecordName", "m");
constexpr const char* kSecondUnit = QT_TRANSLATE_NOOP("RecordName", "s");

}  // namespace

bool IsRecordingName(const QString& fileName) {
  return fileName.size() == kNameLength && fileName.endsWith(kExtension, Qt::CaseSensitive);
}

double RecIdFromText(const QString& text) {
  // Longest leading run of decimal digits; the grammar leaves no room for a sign, a point or
  // an exponent in the 12 characters that matter, so digits alone decide the value.
  double value = 0;
  // Stops at the first non-digit, so "12a4" gives 12 and an empty text 0. Twelve digits stay well
  // below 2^53, so the double holds them exactly.
  for (QChar c : text) {
    if (c < u'0' || c > u'9') break;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

RecEntry MakeRecEntry(const QString& subFolder, const QString& fileName) {
  RecEntry entry;
  entry.stem = fileName.left(fileName.size() - kExtension.size());
  entry.folderPrefix = subFolder.isEmpty() ? QString() : subFolder + u'/';
  entry.type = fileName.size() > kTypeLetterPos && fileName[kTypeLetterPos] == u'I' ? kRecTypeNormal
                                                                                    : kRecTypeEvent;
  // Skips the underscore at position 6: "240315_142530_IF.mp4" gives "240315" and "142530", so
  // recId is 240315142530. Numeric order is therefore time order within a century.
  entry.recId = RecIdFromText(fileName.mid(0, 6) + fileName.mid(7, 6));
  return entry;
}

// The padding matters for years before 2010: 90315142530 becomes "090315142530".
QString RecIdText(double recId) { return QString::asprintf("%012.0f", recId); }

QString RecordingFilePath(const QString& recordingFolder, const RecEntry& entry) {
  if (!entry.files.empty()) return recordingFolder + entry.files.front().path;
  return recordingFolder + entry.folderPrefix + entry.stem + kExtension;
}

QString FileNameLabel(const RecEntry& entry) {
  if (!entry.files.empty()) {
    const QString& path = entry.files.front().path;
    return path.mid(path.lastIndexOf(u'/') + 1);
  }
  return entry.stem + kExtension;
}

QString InfoDatabasePath(const QString& recordingFolder, const RecEntry& entry) {
  return recordingFolder + entry.folderPrefix + QStringLiteral("info");
}

QString InfoBackupPath(const QString& recordingFolder, const RecEntry& entry) {
  return recordingFolder + entry.folderPrefix + QStringLiteral("info.bak");
}

QString ShownDisplayText(const RecEntry& entry) {
  // Other cameras' names differ; their start reads as the family's "YYMMDD_HHMMSS".
  const QString startText = QString::number(entry.start).rightJustified(14, u'0');
  // Both branches yield the same columns for the cuts below: a start of 20240315142530 becomes
  // "240315_142530", shown as "24.03.15 - 14h25m30s" with the English words.
  const QString stem = entry.layout == CardLayout::kFamily
                           ? entry.stem.leftJustified(kStemLength, u' ')
                           : startText.mid(2, 6) + u'_' + startText.mid(8, 6);
  return stem.mid(0, 2) + u'.' + stem.mid(2, 2) + u'.' + stem.mid(4, 2) + QStringLiteral(" - ") +
         stem.mid(7, 2) + TranslatedText(kHourUnit) + stem.mid(9, 2) + TranslatedText(kMinuteUnit) +
         stem.mid(11, 2) + TranslatedText(kSecondUnit);
}

QString ListDisplayText(const RecEntry& entry) {
  // ShownRowText drops exactly one character, so the type has to stay a single digit.
  return QString::number(entry.type) + ShownDisplayText(entry);
}

TimeUnitWords UnitWords() {
  return {TranslatedText(kHourUnit), TranslatedText(kMinuteUnit), TranslatedText(kSecondUnit)};
}
