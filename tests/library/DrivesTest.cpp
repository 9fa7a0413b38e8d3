// The drive rules: which recordings continue which, and how a card's recordings group into
// drives as their lengths become known.
#include <gtest/gtest.h>

#include "library/Drives.h"

namespace {

const QDateTime kT0(QDate(2024, 3, 15), QTime(14, 0, 0), Qt::UTC);

DriveMember At(int startSec, int64_t lengthMs, bool event = false) {
  return {kT0.addSecs(startSec), lengthMs, event};
}

std::vector<std::vector<int>> Groups(const std::vector<DriveMember>& members) {
  std::vector<std::vector<int>> groups;
  for (const Drive& drive : drives::GroupDrives(members)) groups.push_back(drive.members);
  return groups;
}

TEST(Drives, ContinuesWithinTheToleranceOfTheEnd) {
  const struct {
    int64_t lengthMs;
    int nextSec;
    bool continues;
  } cases[] = {
      {60000, 60, true}, {60000, 62, true},  {60000, 63, false},  // gap past the tolerance
      {61500, 60, true}, {63000, 60, false},                      // overlaps by 1.5 s / 3 s
      {-1, 60, false},                                            // length unknown
      {0, 0, false},                                              // not later than the start
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drives::Continues(kT0, c.lengthMs, kT0.addSecs(c.nextSec)), c.continues)
        << c.lengthMs << " " << c.nextSec;
  }
  EXPECT_FALSE(drives::Continues(QDateTime(), 60000, kT0));
}

TEST(Drives, ARecordingOfTheSameTypeGoesFirst) {
  // best, candidate (event?) for a normal and for an event recording going on.
  EXPECT_TRUE(drives::Prefers(false, true, false));
  EXPECT_FALSE(drives::Prefers(false, false, true));
  EXPECT_FALSE(drives::Prefers(false, false, false));  // the first of equals stays
  EXPECT_TRUE(drives::Prefers(true, false, true));
}

TEST(Drives, GroupsConsecutiveAndOverlappingRecordings) {
  const struct {
    const char* what;
    std::vector<DriveMember> members;
    std::vector<std::vector<int>> drives;
  } cases[] = {
      {"one file", {At(0, 60000)}, {{0}}},
      {"a run of three, then a pause",
       {At(0, 60000), At(61, 60000), At(121, 30000), At(400, 60000)},
       {{0, 1, 2}, {3}}},
      {"an event file of the same moment joins the drive it starts in",
       {At(0, 60000), At(30, 20000, true), At(60, 60000)},
       {{0, 1, 2}}},
      {"unknown length ends the drive", {At(0, 60000), At(60, -1), At(120, 60000)}, {{0, 1}, {2}}},
      {"an unreadable event file inside a drive does not break it",
       {At(0, 60000), At(20, -1, true), At(60, 60000)},
       {{0, 1, 2}}},
      {"order of the input does not matter",
       {At(120, 60000), At(0, 60000), At(60, 60000)},
       {{1, 2, 0}}},
      {"no start: a drive of its own, last",
       {DriveMember{}, At(0, 60000), At(60, 1000)},
       {{1, 2}, {0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Groups(c.members), c.drives) << c.what;
}

TEST(Drives, ADriveRunsFromItsFirstStartToItsLastEnd) {
  const std::vector<Drive> drives =
      drives::GroupDrives({At(0, 60000), At(30, 50000, true), At(61, 59000), At(300, -1)});
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].start, kT0);
  EXPECT_EQ(drives[0].lengthMs, 120000);
  EXPECT_EQ(drives[1].lengthMs, 0);  // not known yet
}

}  // namespace
