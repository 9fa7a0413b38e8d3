/*
 * Reads and writes the drive section of the settings file and converts kilometres for display.
 * Each value is checked on its own when read, so a bad entry falls back to its default without
 * affecting the others. The unit name that SpeedUnitName writes and ParseSpeedUnit reads also
 * serves as the distance label.
 */
#include "app/DriveSettings.h"

#include <QDir>
#include <QStandardPaths>

#include "app/ProfileFile.h"

namespace {

// ReadDriveSettings spells these keys out again as literals, so a rename must be made in both
// places.
const QString kKeyUnits = QStringLiteral("UNITS");
const QString kKeyDriveRows = QStringLiteral("DRIVE_ROWS");

// A positive number (a threshold), or nullopt.
std::optional<double> Positive(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  // The form !(value > 0) rejects NaN along with zero and negatives; exactly 100 is still
  // accepted.
  if (!ok || !(value > 0) || value > 100) return std::nullopt;
  return value;
}

}  // namespace

SpeedUnit DefaultSpeedUnit(const QLocale& locale) {
  switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::UnitedKingdom:
    case QLocale::Liberia:
      return SpeedUnit::kMiles;
    default:
      return SpeedUnit::kKilometres;
  }
}

std::optional<SpeedUnit> ParseSpeedUnit(const QString& text) {
  if (text == QLatin1String("km")) return SpeedUnit::kKilometres;
  if (text == QLatin1String("mi")) return SpeedUnit::kMiles;
  return std::nullopt;
}

QString SpeedUnitName(SpeedUnit unit) {
  return unit == SpeedUnit::kMiles ? QStringLiteral("mi") : QStringLiteral("km");
}

DriveSettings ReadDriveSettings(const QString& path, const QLocale& locale) {
  ProfileFile file(path);
  file.Load();
  DriveSettings settings;
  const auto value = [&file](const char* key) {
    return file.Value(kDriveSettingsSection, QString::fromLatin1(key));
  };
  // ParseSpeedUnit matches exactly, so blanks and case are removed here: " MI " still gives miles.
  settings.unit =
      ParseSpeedUnit(value("UNITS").trimmed().toLower()).value_or(DefaultSpeedUnit(locale));
  settings.driveRows = value("DRIVE_ROWS").trimmed() == QLatin1String("1");
  const std::pair<const char*, double*> thresholds[] = {
      {"SPEED_CHANGE_G", &settings.events.speedChangeG},
      {"TURN_G", &settings.events.turnG},
      {"IMPACT_G", &settings.events.impactG},
  };
  for (const auto& [key, field] : thresholds) {
    if (const std::optional<double> g = Positive(value(key))) *field = *g;
  }
  bool ok = false;
  const double merge = value("MERGE_SECONDS").trimmed().toDouble(&ok);
  // The limit of 600 s keeps the product at 600000 or less, well inside int; 2.5 becomes 2500 ms.
  if (ok && merge >= 0 && merge <= 600) settings.events.mergeMs = static_cast<int>(merge * 1000);
  return settings;
}

bool WriteDriveSettings(const QString& path, const DriveSettings& settings) {
  ProfileFile file(path);
  file.Load();
  // Only the unit and the row switch are set; changes made to settings.events are not stored.
  file.SetValue(kDriveSettingsSection, kKeyUnits, SpeedUnitName(settings.unit));
  file.SetValue(kDriveSettingsSection, kKeyDriveRows,
                settings.driveRows ? QStringLiteral("1") : QStringLiteral("0"));
  return file.Save();
}

QString ViewerSettingsPathForTools() {
  // The generic location has no application name in it, so programs with different names get the
  // same path.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("roadlog/roadlog.ini"));
}

double InUnit(double kilometres, SpeedUnit unit) {
  constexpr double kKilometresPerMile = 1.609344;
  // For example, 100 km/h gives about 62.1 mph.
  return unit == SpeedUnit::kMiles ? kilometres / kKilometresPerMile : kilometres;
}

QString SpeedUnitText(SpeedUnit unit) {
  return unit == SpeedUnit::kMiles ? QStringLiteral("mph") : QStringLiteral("km/h");
}

QString DistanceUnitText(SpeedUnit unit) { return SpeedUnitName(unit); }
