#pragma once

#include <QDateTime>
#include <QString>

#include "app/DriveSettings.h"
#include "telemetry/GpsFix.h"

// The three overlay lines of one frame.
struct OverlayTexts {
  QString time;      // "2024-03-15 14:25:31", the camera's clock
  QString speed;     // "54 km/h" ("34 mph"), or "-- km/h" ("-- mph") without a fix
  QString position;  // "37.49790° N  127.02760° E", or "no GPS fix"
};

OverlayTexts FormatOverlayTexts(const QDateTime& frameTime, const GpsFix& fix, int speedKmh,
                                SpeedUnit unit = SpeedUnit::kKilometres);
