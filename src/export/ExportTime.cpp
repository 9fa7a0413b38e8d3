/*
 * Converts between typed export times and milliseconds. ParseExportTime tries the wall-clock
 * pattern, then plain seconds; only the former has colons, so no text fits both. WallClockText
 * goes the other way, from a time of day to text.
 */
#include "export/ExportTime.h"

#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int64_t kMsPerDay = 24LL * 3600 * 1000;
// Longest seconds value accepted: far beyond any drive, small enough to stay exact in ms.
constexpr double kMaxSeconds = 1e9;

// Milliseconds of a fraction text after the point ("5" -> 500, "25" -> 250, "1234" -> 123).
int64_t FractionMs(const QString& digits) {
  // Padding before cutting truncates rather than rounds ("9999" gives 999) and makes a missing
  // fraction 0.
  const QString three = (digits + QStringLiteral("000")).left(3);
  return three.toLongLong();
}

}  // namespace

std::optional<ExportTime> ParseExportTime(const QString& text) {
  static const QRegularExpression wall(
      QStringLiteral(R"(^(\d{1,2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?$)"));
  static const QRegularExpression seconds(QStringLiteral(R"(^(\d+)(?:\.(\d{0,9}))?$)"));
  const QString t = text.trimmed();
  if (const QRegularExpressionMatch m = wall.match(t); m.hasMatch()) {
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    if (h > 23 || min > 59 || s > 59) return std::nullopt;
    // "14:25:40.5" is 51940 s, so 51940000 + 500 = 51940500 ms.
    return ExportTime{true, ((h * 60LL + min) * 60 + s) * 1000 + FractionMs(m.captured(4))};
  }
  if (const QRegularExpressionMatch m = seconds.match(t); m.hasMatch()) {
    const double whole = m.captured(1).toDouble();
    // Checked before the cast, as a double beyond the range of int64_t has no defined conversion.
    if (whole > kMaxSeconds) return std::nullopt;
    return ExportTime{false, static_cast<int64_t>(whole) * 1000 + FractionMs(m.captured(2))};
  }
  return std::nullopt;
}

QString WallClockText(int64_t msOfDay) {
  // % keeps the sign of its left side, hence the second step: -1000 becomes 86399000, or
  // "23:59:59".
  const int64_t ms = ((msOfDay % kMsPerDay) + kMsPerDay) % kMsPerDay;
  const int64_t s = ms / 1000;
  QString text = QStringLiteral("%1:%2:%3")
                     .arg(s / 3600, 2, 10, QLatin1Char('0'))
                     .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(s % 60, 2, 10, QLatin1Char('0'));
  if (ms % 1000 != 0) text += QStringLiteral(".%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
  return text;
}
