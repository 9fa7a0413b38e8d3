/*
 * Checks the rules that turn a playback state and its flags into the look of the main window's
 * controls, without creating a window. A table pairs a context and a control with the expected
 * visibility and enabling, and one loop runs ControlLooks on each row and compares. A second test
 * proves that no control is listed twice, which the table loop relies on because it would keep
 * only the last match. The last test covers the record list and graph beside the controls, and
 * which commands are refused while busy.
 */
#include <gtest/gtest.h>

#include "ui/main/ControlState.h"
#include "ui/main/MainWindowLayout.h"

namespace {

namespace id = mainlayout::id;

// Expected look of one control: 1 yes, 0 no, -1 left unchanged.
struct Row {
  const char* name;
  ControlContext context;
  int controlId;
  int visible;
  int enabled;
};

// The flags after the state are positional: busy, full screen, has bookmarks. Those left out here
// are value-initialised or take the member's default.
constexpr ControlContext kIdle{ControlState::Idle};
constexpr ControlContext kLoading{ControlState::Loading};
constexpr ControlContext kPlaying{ControlState::Playing};
constexpr ControlContext kPaused{ControlState::Paused};
constexpr ControlContext kPlayingBookmarks{ControlState::Playing, false, false, true};
constexpr ControlContext kPlayingFullScreen{ControlState::Playing, false, true, true};
constexpr ControlContext kPlayingBusy{ControlState::Playing, true, false, false};

// A row pins one control in one context, so a 0 and a -1 differ: "idle play hidden" demands that
// Play be hidden but that its enabling be left alone.
const Row kRows[] = {
    {"idle pause holds the place", kIdle, id::kPause, 1, 0},
    {"idle play hidden", kIdle, id::kPlay, 0, -1},
    {"idle memo", kIdle, id::kMemo, -1, 0},
    {"idle capture", kIdle, id::kCapture, -1, 0},
    {"idle full screen", kIdle, id::kFullScreen, -1, 0},
    {"idle filters reset", kIdle, id::kNormalCheck, 1, 0},
    {"idle filter uncheck", kIdle, id::kEventUncheck, 0, 0},
    {"idle ascending", kIdle, id::kSortAscending, 1, 0},
    {"idle descending", kIdle, id::kSortDescending, 0, 0},
    {"idle speed label", kIdle, id::kNormalSpeed, -1, 0},
    {"idle folder", kIdle, id::kFolder, -1, 1},
    {"idle close", kIdle, id::kClose, -1, 1},
    {"idle map untouched", kIdle, id::kMap, -1, -1},
    {"parking filter never shows", kPlaying, id::kUserCheck, 0, 1},
    {"loading filters usable", kLoading, id::kNormalCheck, -1, 1},
    {"loading sort usable", kLoading, id::kSortDescending, -1, 1},
    {"loading map", kLoading, id::kMap, -1, 1},
    {"loading pause", kLoading, id::kPause, 1, 0},
    {"loading next file", kLoading, id::kNextFile, -1, 0},
    {"loading memo", kLoading, id::kMemo, -1, 0},
    {"playing pause", kPlaying, id::kPause, 1, 1},
    {"playing play", kPlaying, id::kPlay, 0, -1},
    {"playing capture", kPlaying, id::kCapture, -1, 1},
    {"playing print", kPlaying, id::kPrint, -1, 1},
    {"playing step", kPlaying, id::kStepForward, -1, 1},
    {"playing without bookmarks", kPlaying, id::kNextBookmark, -1, 0},
    {"playing with bookmarks", kPlayingBookmarks, id::kPrevBookmark, -1, 1},
    {"playing memo untouched", kPlaying, id::kMemo, -1, -1},
    {"paused play", kPaused, id::kPlay, 1, 1},
    {"paused pause", kPaused, id::kPause, 0, 1},
    {"paused full screen", kPaused, id::kFullScreen, -1, 1},
    {"full screen capture", kPlayingFullScreen, id::kCapture, -1, 0},
    {"full screen print", kPlayingFullScreen, id::kPrint, -1, 0},
    {"full screen button", kPlayingFullScreen, id::kFullScreen, -1, 1},
    {"busy close", kPlayingBusy, id::kClose, -1, 0},
    {"busy folder", kPlayingBusy, id::kFolder, -1, 0},
    {"busy capture", kPlayingBusy, id::kCapture, -1, 0},
    {"busy about", kPlayingBusy, id::kAbout, -1, 0},
    {"busy pause still works", kPlayingBusy, id::kPause, 1, 1},
    {"busy map untouched", kPlayingBusy, id::kMap, -1, -1},
};

// Tests whether the optional holds a value, not the value itself, so a stored false gives 0 and
// only an empty optional gives -1.
int AsInt(const std::optional<bool>& value) { return value ? int(*value) : -1; }

TEST(ControlState, LooksByState) {
  for (const Row& row : kRows) {
    // Starting at -1 makes a control that ControlLooks does not list count as unchanged, which is
    // what the "map untouched" rows expect.
    int visible = -1;
    int enabled = -1;
    for (const ControlLook& look : ControlLooks(row.context)) {
      if (look.id != row.controlId) continue;
      visible = AsInt(look.visible);
      enabled = AsInt(look.enabled);
    }
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the row name tells
    // which one failed.
    EXPECT_EQ(visible, row.visible) << row.name;
    EXPECT_EQ(enabled, row.enabled) << row.name;
  }
}

// Each control is named at most once per state, so the order of applying cannot matter.
TEST(ControlState, EachControlOnce) {
  for (ControlState state :
       {ControlState::Idle, ControlState::Loading, ControlState::Playing, ControlState::Paused}) {
    // All three flags are set together, so their rules overlap here; other flag combinations are
    // not tried.
    const auto looks = ControlLooks({state, true, true, true});
    for (size_t i = 0; i < looks.size(); ++i) {
      // Starting at i + 1 compares each pair once and never an entry with itself.
      for (size_t j = i + 1; j < looks.size(); ++j) EXPECT_NE(looks[i].id, looks[j].id);
    }
  }
}

TEST(ControlState, CompanionsAndBusyCommands) {
  // An empty optional is not equal to false, so this demands an explicit hide, whereas Playing
  // below must give no instruction for the list.
  EXPECT_EQ(CompanionLooks(ControlState::Idle).recordList, false);
  EXPECT_EQ(CompanionLooks(ControlState::Loading).recordList, true);
  EXPECT_EQ(CompanionLooks(ControlState::Loading).graph, false);
  EXPECT_FALSE(CompanionLooks(ControlState::Playing).recordList.has_value());
  EXPECT_TRUE(RefusedWhileBusy(id::kClose));
  EXPECT_TRUE(RefusedWhileBusy(id::kPrint));
  EXPECT_FALSE(RefusedWhileBusy(id::kMap));
  EXPECT_FALSE(RefusedWhileBusy(id::kMemo));
}

}  // namespace
