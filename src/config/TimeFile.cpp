/*
 * Checks a date and time and writes it as the two-line time file of a configuration folder. Text
 * goes from ParseTimeText to ParseTimeFieldTexts, which checks the digits, and on to
 * ValidateTimeFields, which checks the ranges; the first field that fails is reported.
 * WriteTimeFile does not call these checks and formats the numbers as given, so its caller
 * validates them first.
 */
#include "config/TimeFile.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "config/ConfigFolder.h"
#include "config/FileReplace.h"

// February has 29 days in 2000 but 28 in 1900. A month outside 1..12 gives 0, which also keeps the
// index inside the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

TimeFieldError ValidateTimeFields(int year, int month, int day, int hour, int minute, int second) {
  if (year == 0) return TimeFieldError::Year;
  if (month < 1 || month > 12) return TimeFieldError::Month;
  // The month must be checked before this, as DaysInMonth gives 0 for a bad one and the day would
  // be blamed instead.
  if (day < 1 || day > DaysInMonth(year, month)) return TimeFieldError::Day;
  if (hour < 0 || hour > 23) return TimeFieldError::Hour;
  if (minute < 0 || minute > 59) return TimeFieldError::Minute;
  if (second < 0 || second > 59) return TimeFieldError::Second;
  return TimeFieldError::None;
}

TimeFieldError ParseTimeFieldTexts(const std::array<QStringView, 6>& texts, TimeFields* fields) {
  int values[6] = {};
  for (size_t i = 0; i < texts.size(); ++i) {
    const QStringView text = texts[i];
    const qsizetype maxDigits = i == 0 ? 4 : 2;
    const bool digits =
        !text.isEmpty() && text.size() <= maxDigits &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // The cast needs Year to Second to be numbered 1 to 6 in the order of texts: index 1, the
    // month, gives 2.
    if (!digits) return static_cast<TimeFieldError>(i + 1);
    values[i] = text.toInt();
  }
  const TimeFieldError failed =
      ValidateTimeFields(values[0], values[1], values[2], values[3], values[4], values[5]);
  if (failed == TimeFieldError::None) {
    *fields = {values[0], values[1], values[2], values[3], values[4], values[5]};
  }
  return failed;
}

bool ParseTimeText(QStringView text, TimeFields* fields, QString* error) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^(\d{1,4})/(\d{1,2})/(\d{1,2}) (\d{1,2}):(\d{1,2}):(\d{1,2})$)"));
  const QRegularExpressionMatch match = pattern.match(text.toString());
  if (!match.hasMatch()) {
    if (error) {
      *error = QStringLiteral("\"%1\" is not a date and time of the form YYYY/MM/DD HH:MM:SS")
                   .arg(text.toString());
    }
    return false;
  }
  TimeFields f;
  // The pattern has already limited the digit counts, so only a range can fail here, such as hour
  // 24.
  const TimeFieldError failed =
      ParseTimeFieldTexts({match.capturedView(1), match.capturedView(2), match.capturedView(3),
                           match.capturedView(4), match.capturedView(5), match.capturedView(6)},
                          &f);
  static constexpr const char* kFieldNames[] = {"",     "year",   "month", "day",
                                                "hour", "minute", "second"};
  if (failed != TimeFieldError::None) {
    if (error) {
      *error = QStringLiteral("\"%1\" is not a valid date and time (the %2 is out of range)")
                   .arg(text.toString(), QLatin1StringView(kFieldNames[static_cast<int>(failed)]));
    }
    return false;
  }
  *fields = f;
  return true;
}

QByteArray BuildTimeFile(int year, int month, int day, int hour, int minute, int second) {
  char buffer[96];
  // Six int values of at most 11 characters and 6 separator characters make 72, so the buffer
  // holds any input uncut. The second line ends without a line break.
  const int length = std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d\r\n%02d:%02d:%02d", year,
                                   month, day, hour, minute, second);
  return QByteArray(buffer, length);
}

bool WriteTimeFile(const QString& configFolder, int year, int month, int day, int hour, int minute,
                   int second, QString* error) {
  // The folder comes first: on a drive root the file goes into "SYSTEM", which must exist before
  // the temporary file is created there.
  if (!PrepareConfigFileFolder(configFolder, error)) return false;
  return ReplaceFileContents(ConfigFilePath(configFolder, kTimeFileName),
                             BuildTimeFile(year, month, day, hour, minute, second), error);
}
