#pragma once

#include <QRect>

// Where the rear video window and its controls go in each of its states, without a window.
// The window sits over the lower right corner of the front picture, collapses to a strip
// there, or is enlarged three times beside the main window (where it can be undocked and
// dragged away).
namespace RearWindowLayout {

// Control ids of the window's buttons.
inline constexpr int kZoomId = 1066;
inline constexpr int kCollapseId = 1067;
inline constexpr int kExpandId = 1068;
inline constexpr int kUndockId = 1069;
inline constexpr int kDockId = 1044;
inline constexpr int kCaptionId = 1045;
inline constexpr int kNextCameraId = 1070;  // the next of three or more cameras

// The window's places, relative to the main window's top-left corner: open over the lower
// right corner of the video area, collapsed to a strip at the bottom of that corner, and
// enlarged beside the main window's right edge, one pixel apart.
inline constexpr QRect kOpenWindow{586, 306, 224, 186};
inline constexpr QRect kStripWindow{586, 474, 224, 18};
inline constexpr QRect kEnlargedWindow{1025, 0, 664, 537};

inline constexpr int kNormalBackgroundId = 2284;
inline constexpr int kEnlargedBackgroundId = 2285;

struct State {
  bool open = true;       // the picture is shown (false: collapsed to a strip)
  bool enlarged = false;  // three times the size, beside the main window
  bool docked = true;     // moves with the main window
};

struct Control {
  QRect rect;  // window client coordinates
  bool visible = false;
  bool enabled = true;
};

struct Placement {
  QRect window;   // relative to the main window's top-left corner
  QRect picture;  // window client coordinates; empty when the picture is hidden
  int backgroundId = kNormalBackgroundId;
  // nextCamera: where the camera switch goes while the picture shows (the window shows it
  // only for a recording with another camera to switch to).
  Control zoom, collapse, expand, undock, dock, caption, nextCamera;
  bool draggable = false;  // not docked and open: dragged by any point
};

Placement Place(const State& state);

}  // namespace RearWindowLayout
