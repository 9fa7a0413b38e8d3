/*
 * Parses in one pass over blanks, sign and digits, accumulating in a wider type so that large
 * input clamps instead of overflowing.
 */
#include "app/DecimalText.h"

#include <limits>

int DecimalTextToInt(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' ||
                             text[i] == u'\r' || text[i] == u'\v' || text[i] == u'\f')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  constexpr long long kMax = std::numeric_limits<int>::max();
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i].unicode() - u'0');
    // The cap is kMax + 1 because -2147483648 is a valid int; a positive result is cut to kMax
    // below.
    if (value > kMax + 1) value = kMax + 1;  // saturate; further digits cannot lower it
  }
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(value > kMax ? kMax : value);
}
