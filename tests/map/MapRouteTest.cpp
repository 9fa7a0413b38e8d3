/*
 * Checks the step from GPS fixes to what the map page receives, and from a clicked point back to a
 * recorded second. The MapRoute tests work on the fixes of one recording, where the index in the
 * vector is the second. The MapDrive tests do the same over several recordings, adding event marks
 * and the note text. Throughout, a fix counts as a position only if it is marked valid and its
 * coordinates are in range.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

#include "map/MapDrive.h"
#include "map/MapRoute.h"
#include "support/GpsFixes.h"

namespace {

TEST(MapRoute, MoveMapArgumentsFollowTheValidFlagEverywhere) {
  struct Case {
    GpsFix fix;
    const char* lat;  // nullptr: not sent
    const char* lng;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Texts have six decimals, so -33.86882 is sent as -33.868820. The last three rows are not
  // marked invalid, yet are held back for their coordinates alone.
  const Case cases[] = {
      {fixes::At(35.733849, 139.657657), "35.733849", "139.657657"},
      {fixes::At(-33.86882, 151.209296), "-33.868820", "151.209296"},  // south
      {fixes::At(40.7128, -74.006), "40.712800", "-74.006000"},        // west
      {fixes::At(0.0, 0.0), "0.000000", "0.000000"},                   // a real place
      {fixes::At(9.999, 10.0), "9.999000", "10.000000"},
      {fixes::At(35.7, 139.6, false), nullptr, nullptr},  // marked invalid
      {fixes::At(nan, 139.6), nullptr, nullptr},
      {fixes::At(90.5, 10.0), nullptr, nullptr},
      {fixes::At(10.0, -180.01), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fix.latitude << ", " << c.fix.longitude);
    const auto texts = MoveMapArguments(c.fix);
    // The optional must be filled exactly when the row names a latitude; rows without one have no
    // texts to compare.
    ASSERT_EQ(texts.has_value(), c.lat != nullptr);
    if (!texts) continue;
    EXPECT_EQ(texts->latitude, QString::fromLatin1(c.lat));
    EXPECT_EQ(texts->longitude, QString::fromLatin1(c.lng));
  }
}

TEST(MapRoute, RouteBreaksAtSecondsWithoutPosition) {
  // Seconds 1 and 2 form the first segment, second 3 ends it, and second 4 stands alone as the
  // second. The gap at the start and the latitude of 99 at the end add no empty segment.
  const std::vector<GpsFix> fixes = {fixes::At(1, 2, false), fixes::At(35.1, 139.1),
                                     fixes::At(35.2, 139.2), fixes::At(0, 0, false),
                                     fixes::At(35.3, 139.3), fixes::At(99, 1)};
  const QJsonArray segments = QJsonDocument::fromJson(RouteJson(fixes).toUtf8()).array();
  ASSERT_EQ(segments.size(), 2);
  EXPECT_EQ(segments[0].toArray().size(), 2);
  EXPECT_EQ(segments[1].toArray().size(), 1);
  EXPECT_DOUBLE_EQ(segments[1][0][0].toDouble(), 35.3);
  EXPECT_DOUBLE_EQ(segments[1][0][1].toDouble(), 139.3);
  EXPECT_EQ(RouteJson({}), u"[]");
  EXPECT_EQ(RouteJson({fixes::At(1, 1, false)}), u"[]");
}

TEST(MapRoute, NearestSecondSkipsInvalidFixesAndCrossesTheDateLine) {
  const std::vector<GpsFix> fixes = {fixes::At(-36.80, 174.70), fixes::At(-36.85, 174.75, false),
                                     fixes::At(-36.90, 174.80), fixes::At(-36.95, 179.99)};
  // Second 2 is 0.04 degrees away on each axis and second 0 is 0.06, so 2 wins once second 1 is
  // passed over.
  EXPECT_EQ(NearestSecond(fixes, -36.86, 174.76), 2);  // second 1 is nearer but invalid
  EXPECT_EQ(NearestSecond(fixes, -36.80, 174.69), 0);
  // The true gap is 0.02 degrees. Plain subtraction would make it 359.98 and pick second 0, at
  // 354.69.
  EXPECT_EQ(NearestSecond(fixes, -36.95, -179.99), 3);  // across 180 degrees
  EXPECT_EQ(NearestSecond({fixes::At(1, 1, false)}, 1, 1), -1);
  EXPECT_EQ(NearestSecond({}, 1, 1), -1);
}

// A drive of three recordings, the second open: the page gets the other two as segments of
// their own (never joined across recordings) and the events where their seconds have a
// position; a click anywhere finds the nearest place over all three.
TEST(MapDrive, RouteLeavesOutTheOpenRecordingAndClicksFindTheirRecording) {
  MapDrive drive;
  // The leading 4, 7 and 9 are what a found place names its recording by. openMember and the
  // events count positions in this list instead, so openMember 1 is recording 7.
  drive.recordings = {
      {4, {fixes::At(35.00, 139.00), fixes::At(35.01, 139.01)}},
      {7, {fixes::At(35.02, 139.02), fixes::At(35.03, 139.03)}},
      {9, {fixes::At(35.04, 139.04), fixes::At(0, 0, false), fixes::At(35.06, 139.06)}}};
  drive.openMember = 1;
  DrivingEvent impact;
  impact.kind = DrivingEventKind::kImpact;
  impact.timeMs = 2400;  // second 2 of the third recording
  DrivingEvent noPosition;
  noPosition.kind = DrivingEventKind::kSharpTurn;
  noPosition.timeMs = 1000;  // second 1 has no fix: not marked
  DrivingEvent pastTheEnd;
  pastTheEnd.timeMs = 9000;
  // Only the first entry can be marked: the second has no fix, the third lies at second 9 of a
  // two-second recording, and the fourth names a recording the list does not have.
  drive.events = {{2, impact}, {2, noPosition}, {0, pastTheEnd}, {5, impact}};

  const QJsonObject root = QJsonDocument::fromJson(DriveRouteJson(drive).toUtf8()).object();
  const QJsonArray route = root[QStringLiteral("route")].toArray();
  ASSERT_EQ(route.size(), 3);  // the first recording, then the third cut at its gap
  EXPECT_EQ(route[0].toArray().size(), 2);
  EXPECT_DOUBLE_EQ(route[0][0][0].toDouble(), 35.00);
  EXPECT_DOUBLE_EQ(route[1][0][0].toDouble(), 35.04);
  EXPECT_DOUBLE_EQ(route[2][0][0].toDouble(), 35.06);
  const QJsonArray events = root[QStringLiteral("events")].toArray();
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0], (QJsonArray{35.06, 139.06, QStringLiteral("impact")}));

  // The second click finds recording 7 although the route leaves it out as the open one. In the
  // last, second 0 at 35.04 is 0.009 away and second 2 at 35.06 is 0.011, so second 0 wins.
  const struct {
    double lat, lng;
    MapDrivePlace place;
  } clicks[] = {{35.0001, 139.0001, {4, 0}},
                {35.029, 139.031, {7, 1}},
                {35.07, 139.07, {9, 2}},
                {35.049, 139.049, {9, 0}}};  // by second 1, which has no position
  for (const auto& click : clicks) {
    EXPECT_EQ(NearestDrivePlace(drive, click.lat, click.lng), click.place) << click.lat;
  }
  EXPECT_EQ(NearestDrivePlace(MapDrive{}, 1, 1), std::nullopt);
  // Quotes and angle brackets must come back unchanged after the JSON is parsed.
  drive.note = QStringLiteral("Drive <b>\"1\"</b>");
  EXPECT_EQ(QJsonDocument::fromJson(DriveRouteJson(drive).toUtf8())["note"].toString(), drive.note);
}

TEST(MapDrive, NoteTellsTheReadingThenTheFiguresInTheUnit) {
  // The figures are the same in every row, so the counts alone decide whether the note is empty,
  // tells the progress or shows the figures.
  const auto telemetry = [](int total, int read, int skipped) {
    DriveTelemetry drive;
    drive.total = total;
    drive.read = read;
    drive.skipped = skipped;
    drive.distanceKm = 37.94;
    drive.averageSpeedKmh = 45;
    drive.maximumSpeedKmh = 82;
    return drive;
  };
  // Skipped recordings are told only once read reaches total. In miles, 37.94 km is 23.57 and
  // shows as 23.6, while 45 and 82 km/h round to 28 and 51 mph.
  const struct {
    DriveTelemetry drive;
    SpeedUnit unit;
    const char* note;
  } cases[] = {
      {telemetry(0, 0, 0), SpeedUnit::kKilometres, ""},
      {telemetry(60, 0, 0), SpeedUnit::kKilometres, "Reading the drive: 0 of 60 recordings"},
      {telemetry(60, 12, 1), SpeedUnit::kKilometres, "Reading the drive: 12 of 60 recordings"},
      {telemetry(60, 60, 0), SpeedUnit::kKilometres, "Drive 37.9 km, average / max 45 / 82 km/h"},
      {telemetry(60, 60, 0), SpeedUnit::kMiles, "Drive 23.6 mi, average / max 28 / 51 mph"},
      {telemetry(60, 60, 2), SpeedUnit::kKilometres,
       "Drive 37.9 km, average / max 45 / 82 km/h (2 not readable)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DriveNoteText(c.drive, c.unit), QString::fromUtf8(c.note)) << c.note;
  }
}

}  // namespace
