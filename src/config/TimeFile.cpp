#include "config/TimeFile.h"

#include <QRegularExpression>
#include <cstdio>

#include "config/ConfigFolder.h"
#include "config/FileReplace.h"

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

TimeFieldError ValidateTimeFields(int year, int month, int day, int hour, int minute, int second) {
  if (year == 0) return TimeFieldError::Year;
  if (month < 1 || month > 12) return TimeFieldError::Month;
  if (day < 1 || day > DaysInMonth(year, month)) return TimeFieldError::Day;
  if (hour < 0 || hour > 23) return TimeFieldError::Hour;
  if (minute < 0 || minute > 59) return TimeFieldError::Minute;
  if (second < 0 || second > 59) return TimeFieldError::Second;
  return TimeFieldError::None;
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
  f.year = match.capturedView(1).toInt();
  f.month = match.capturedView(2).toInt();
  f.day = match.capturedView(3).toInt();
  f.hour = match.capturedView(4).toInt();
  f.minute = match.capturedView(5).toInt();
  f.second = match.capturedView(6).toInt();
  static constexpr const char* kFieldNames[] = {"",     "year",   "month", "day",
                                                "hour", "minute", "second"};
  const TimeFieldError failed =
      ValidateTimeFields(f.year, f.month, f.day, f.hour, f.minute, f.second);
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
  const int length = std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d\r\n%02d:%02d:%02d", year,
                                   month, day, hour, minute, second);
  return QByteArray(buffer, length);
}

bool WriteTimeFile(const QString& configFolder, int year, int month, int day, int hour, int minute,
                   int second, QString* error) {
  if (!PrepareConfigFileFolder(configFolder, error)) return false;
  return ReplaceFileContents(ConfigFilePath(configFolder, kTimeFileName),
                             BuildTimeFile(year, month, day, hour, minute, second), error);
}
