/*
 * Converts between a second and its decimal bookmark text.
 */
#include "library/TimeIndex.h"

#include <limits>

QString TimeIndexText(int second) { return QString::asprintf("%03d", second); }

std::optional<int> TimeIndexSecond(QStringView text) {
  const QStringView digits = text.trimmed();
  if (digits.isEmpty()) return std::nullopt;
  constexpr int kMax = std::numeric_limits<int>::max();
  int value = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    const int digit = c.unicode() - u'0';
    // Tested before multiplying, so value cannot overflow: after 214748364, a digit 7 is accepted
    // and an 8 refused.
    if (value > (kMax - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}
