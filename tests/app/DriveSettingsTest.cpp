// The [DRIVES] settings: the unit's default from the locale, thresholds read with their
// ranges, and what the viewer writes back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/DriveSettings.h"
#include "app/ProfileFile.h"

namespace {

TEST(DriveSettings, TheUnitDefaultsToTheLocalesAndTheFileOverrides) {
  const struct {
    const char* locale;
    SpeedUnit unit;
  } cases[] = {{"en_US", SpeedUnit::kMiles},      {"en_GB", SpeedUnit::kMiles},
               {"en_LR", SpeedUnit::kMiles},      {"en_IE", SpeedUnit::kKilometres},
               {"ko_KR", SpeedUnit::kKilometres}, {"C", SpeedUnit::kKilometres}};
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("roadlog.ini"));
  // Nothing has been written to the path yet, so the unit can only come from the locale passed in.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadDriveSettings(path, QLocale(QLatin1String(c.locale))).unit, c.unit) << c.locale;
  }
  // The file asks for kilometres against a locale that defaults to miles, so the result shows
  // which of the two wins.
  ASSERT_TRUE(WriteProfileString(path, kDriveSettingsSection, QStringLiteral("UNITS"), "km"));
  EXPECT_EQ(ReadDriveSettings(path, QLocale(QStringLiteral("en_US"))).unit, SpeedUnit::kKilometres);
  // An unknown word counts as no setting: the unit returns to the locale's miles, not to the
  // kilometres read before.
  ASSERT_TRUE(WriteProfileString(path, kDriveSettingsSection, QStringLiteral("UNITS"), "leagues"));
  EXPECT_EQ(ReadDriveSettings(path, QLocale(QStringLiteral("en_US"))).unit, SpeedUnit::kMiles);
}

TEST(DriveSettings, ThresholdsOutOfRangeKeepTheirDefaults) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("roadlog.ini"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // One valid threshold, one negative, one that is no number, and a fraction of a second: 1.5 must
  // become 1500 ms, not be cut to 1000.
  file.write(
      "[DRIVES]\nSPEED_CHANGE_G=0.4\nTURN_G=-1\nIMPACT_G=abc\nMERGE_SECONDS=1.5\n"
      "DRIVE_ROWS=1\n");
  file.close();
  const DriveSettings s = ReadDriveSettings(path);
  // Compared with a default-constructed object rather than literals, so the test keeps holding
  // when a default changes.
  const EventThresholds defaults;
  EXPECT_DOUBLE_EQ(s.events.speedChangeG, 0.4);
  EXPECT_DOUBLE_EQ(s.events.turnG, defaults.turnG);
  EXPECT_DOUBLE_EQ(s.events.impactG, defaults.impactG);
  EXPECT_EQ(s.events.mergeMs, 1500);
  EXPECT_TRUE(s.driveRows);

  // Only the unit and the row switch are altered before writing back. Reading the file again shows
  // that both were stored and that the 0.4 line survived the write.
  DriveSettings changed = s;
  changed.unit = SpeedUnit::kMiles;
  changed.driveRows = false;
  ASSERT_TRUE(WriteDriveSettings(path, changed));
  const DriveSettings read = ReadDriveSettings(path);
  EXPECT_EQ(read.unit, SpeedUnit::kMiles);
  EXPECT_FALSE(read.driveRows);
  EXPECT_DOUBLE_EQ(read.events.speedChangeG, 0.4);  // the thresholds are the user's own lines
}

}  // namespace
