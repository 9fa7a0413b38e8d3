#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "telemetry/DrivingEvents.h"

// How speeds and distances are shown: kilometres or miles.
enum class SpeedUnit { kKilometres, kMiles };

// The settings of drives, driving events and units, in section "DRIVES" of the settings
// file (docs/drives.md lists the keys and their defaults).
struct DriveSettings {
  EventThresholds events;
  SpeedUnit unit = SpeedUnit::kKilometres;
  bool driveRows = false;  // the record list shows drives that unfold into their recordings
};

inline const QString kDriveSettingsSection = QStringLiteral("DRIVES");

// Miles for the United States, the United Kingdom and Liberia; kilometres elsewhere.
SpeedUnit DefaultSpeedUnit(const QLocale& locale);
// "km" or "mi" (as the tools' --units take them); nullopt for anything else.
std::optional<SpeedUnit> ParseSpeedUnit(const QString& text);
QString SpeedUnitName(SpeedUnit unit);

// Reads "UNITS" (km or mi; absent or unknown: the locale's), "DRIVE_ROWS" (0 or 1),
// "SPEED_CHANGE_G", "TURN_G", "IMPACT_G" (g, above 0) and "MERGE_SECONDS" (0 or more); a
// value that is absent or out of range keeps its default.
DriveSettings ReadDriveSettings(const QString& path, const QLocale& locale = QLocale());
// Writes what the viewer changes: "UNITS" and "DRIVE_ROWS". False when the file cannot be
// written.
bool WriteDriveSettings(const QString& path, const DriveSettings& settings);

// The viewer's settings file as the command-line tools find it (they have names of their own,
// and their configuration folder would be another).
QString ViewerSettingsPathForTools();

// A speed or distance in km (km/h) in the unit.
double InUnit(double kilometres, SpeedUnit unit);
// "km/h" or "mph"; "km" or "mi".
QString SpeedUnitText(SpeedUnit unit);
QString DistanceUnitText(SpeedUnit unit);
