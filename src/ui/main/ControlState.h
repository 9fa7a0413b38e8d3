#pragma once

#include <optional>
#include <vector>

#include "playback/ControlState.h"

// Which of the main window's controls the control state shows and enables. Plain logic
// without widgets: the window applies the result to its buttons.

// What else the rules depend on.
struct ControlContext {
  ControlState state = ControlState::Idle;
  bool busy = false;               // a capture or print is in progress
  bool fullScreenVisible = false;  // the full-screen window is shown
  bool hasBookmarks = false;       // the open recording has bookmark flags
  bool memoRead = false;           // the open recording's memo has been read
};

// One control's look: visible and enabled, each left unchanged when empty.
struct ControlLook {
  int id = 0;
  std::optional<bool> visible;
  std::optional<bool> enabled;
};

// The looks the state sets, by control id (ids of the main window's layout table). Controls
// the rules do not name keep their look.
std::vector<ControlLook> ControlLooks(const ControlContext& context);

// Companion parts the state shows or hides (nothing = unchanged).
struct CompanionLook {
  std::optional<bool> recordList;
  std::optional<bool> graph;
  std::optional<bool> frontView;  // the front video view and the rear window
};
CompanionLook CompanionLooks(ControlState state);

// Commands that do nothing while a capture or print is in progress.
bool RefusedWhileBusy(int controlId);

// True when a recording is open (playing or paused).
constexpr bool IsOpen(ControlState state) {
  return state == ControlState::Playing || state == ControlState::Paused;
}
