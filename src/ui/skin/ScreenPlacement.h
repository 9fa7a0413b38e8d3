#pragma once

#include <QRect>

// Keeps a window where a person can see and grab it. A companion window placed beside the
// main window (a large map, an enlarged rear picture) would land partly or wholly off the
// screen when the main window is near that edge; it is moved inside the screen's available
// area instead, as little as needed.
namespace ScreenPlacement {

// `window` moved (not resized) so that it lies inside `area`; a window larger than the area
// keeps its top-left corner (its title part) inside. An empty area changes nothing.
QRect KeepInside(const QRect& window, const QRect& area);

}  // namespace ScreenPlacement
