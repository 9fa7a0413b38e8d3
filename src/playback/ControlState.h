#pragma once

// The control state of the viewer: whether a folder is loaded and whether a recording of it
// is open and running. The values are the ones the main window's state table is indexed by.
enum class ControlState {
  Idle = 0,     // no recording folder loaded
  Playing = 3,  // a recording is open and running
  Paused = 4,   // a recording is open and paused
  Loading = 5,  // a folder is loaded and no recording plays (also while one is opened)
};
