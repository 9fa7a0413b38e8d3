/*
 * Turns one frame's time, GPS fix and speed into overlay strings; without a valid fix the time
 * stays and the other two become placeholders.
 */
#include "export/OverlayText.h"

#include <cmath>

namespace {

constexpr int kPositionDecimals = 5;  // about a metre, what a consumer receiver resolves

QString Coordinate(double degrees, char positive, char negative) {
  // The letter carries the sign, so the number is printed without it: -33.5 with N and S gives
  // 33.50000° S, and 0 takes the positive letter.
  return QStringLiteral("%1\u00B0 %2")
      .arg(std::fabs(degrees), 0, 'f', kPositionDecimals)
      .arg(QLatin1Char(degrees < 0 ? negative : positive));
}

}  // namespace

OverlayTexts FormatOverlayTexts(const QDateTime& frameTime, const GpsFix& fix, int speedKmh,
                                SpeedUnit unit) {
  OverlayTexts t;
  t.time = frameTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (fix.valid) {
    t.speed =
        QStringLiteral("%1 %2").arg(std::lround(InUnit(speedKmh, unit))).arg(SpeedUnitText(unit));
    t.position = Coordinate(fix.latitude, 'N', 'S') + QStringLiteral("  ") +
                 Coordinate(fix.longitude, 'E', 'W');
  } else {
    t.speed = QStringLiteral("-- ") + SpeedUnitText(unit);
    t.position = QStringLiteral("no GPS fix");
  }
  return t;
}
