#include <gtest/gtest.h>

#include "telemetry/BookmarkSearch.h"

namespace {

std::vector<uint8_t> Flags(int size, std::initializer_list<int> set) {
  std::vector<uint8_t> flags(static_cast<size_t>(size), 0);
  for (int second : set) flags[second] = 1;
  return flags;
}

TEST(BookmarkSearch, SkipsTheNeighbouringSecondAndSecondZero) {
  struct {
    std::vector<uint8_t> flags;
    int current;
    int previous;
    int next;
  } cases[] = {
      {Flags(60, {5, 9}), 10, 5, -1},
      {Flags(60, {11, 15}), 10, -1, 15},
      {Flags(60, {0, 1, 2, 3}), 2, -1, -1},  // 0 is never a target; 3 is next door
      {Flags(60, {0, 1}), 3, 1, -1},
      {Flags(60, {59}), 57, -1, 59},
      {Flags(60, {59}), 58, -1, -1},
      {Flags(60, {}), 30, -1, -1},  // no bookmarks: nothing happens
      {Flags(60, {20, 40}), 30, 20, 40},
      {Flags(60, {20, 40}), 200, 40, -1},  // a position past the table
      {Flags(60, {20, 40}), -5, -1, 20},
      {{}, 30, -1, -1},  // no flags at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(FindPreviousBookmark(c.flags, c.current), c.previous);
    EXPECT_EQ(FindNextBookmark(c.flags, c.current, static_cast<int>(c.flags.size())), c.next);
  }
}

TEST(BookmarkSearch, ShortRecordingHasNoNextTarget) {
  // Below a second the 100 flags stand for percent; the duration 0 leaves no second to go to.
  EXPECT_EQ(FindNextBookmark(Flags(100, {5}), 0, 0), -1);
}

}  // namespace
