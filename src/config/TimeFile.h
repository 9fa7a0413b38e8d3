#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>

// The time file "Time.cfg", with which the camera's clock is set from the memory card.

// Which of the six time fields fails validation, checked in this order.
enum class TimeFieldError { None, Year, Month, Day, Hour, Minute, Second };

// The configuration dialog's check of its time fields: year not 0, month 1..12, day within
// the month (Gregorian leap years), hour 0..23, minute and second 0..59.
TimeFieldError ValidateTimeFields(int year, int month, int day, int hour, int minute, int second);

struct TimeFields {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The six time texts as the configuration dialog's fields hold them (year, month, day, hour,
// minute, second): one to four digits for the year, one or two for the others, then
// ValidateTimeFields. Returns the first field that fails; on None *fields holds the values.
// roadlog-cfg's --time goes through the same check, so both accept the same dates.
TimeFieldError ParseTimeFieldTexts(const std::array<QStringView, 6>& texts, TimeFields* fields);

// Parses "YYYY/MM/DD HH:MM:SS" (one to four year digits, one or two for the others) and
// validates it with ValidateTimeFields. Returns false with the reason in *error.
bool ParseTimeText(QStringView text, TimeFields* fields, QString* error);

// Days of a month of the Gregorian calendar; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// The file's text "%04d/%02d/%02d" CR LF "%02d:%02d:%02d", without a line break at the end:
// 20 bytes for a valid date and time.
QByteArray BuildTimeFile(int year, int month, int day, int hour, int minute, int second);

// Writes the time file of the configuration folder (creating a drive root's "SYSTEM"
// folder). The values must have passed ValidateTimeFields. The old file is replaced only
// once the new one is complete; on failure *error says why.
bool WriteTimeFile(const QString& configFolder, int year, int month, int day, int hour, int minute,
                   int second, QString* error = nullptr);
