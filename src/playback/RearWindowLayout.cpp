/*
 * Turns the window's state flags into a full set of rectangles and button flags, computed afresh
 * on each call with nothing kept between calls. One branch lays out the enlarged window; the other
 * serves both the small open window and the strip.
 */
#include "playback/RearWindowLayout.h"

namespace RearWindowLayout {
namespace {
constexpr QSize kSmallButton{24, 16};
constexpr QSize kCaptionButton{104, 18};
}  // namespace

Placement Place(const State& state) {
  Placement p;
  // Collapsing wins over enlarging: open false with enlarged true still gives the strip.
  const bool big = state.open && state.enlarged;
  if (big) {
    p.window = kEnlargedWindow;
    // Three times the small picture each way: 220 x 165 becomes 660 x 495.
    p.picture = QRect(2, 40, 660, 495);
    p.backgroundId = kEnlargedBackgroundId;
    p.zoom = {QRect(QPoint(601, 12), kSmallButton), true, true};
    p.collapse = {QRect(QPoint(626, 12), kSmallButton), true, true};
    p.expand = {QRect(QPoint(626, 12), kSmallButton), false, true};
    // Undock and dock share one place left of the zoom button; one of them is shown.
    p.undock = {QRect(QPoint(576, 12), kSmallButton), state.docked, true};
    p.dock = {QRect(QPoint(576, 12), kSmallButton), !state.docked, true};
    p.caption = {QRect(QPoint(260, 10), kCaptionButton), true, true};
    p.nextCamera = {QRect(QPoint(551, 12), kSmallButton), true, true};
  } else {
    p.window = state.open ? kOpenWindow : kStripWindow;
    p.picture = state.open ? QRect(2, 19, 220, 165) : QRect();
    // On the strip the zoom button stays visible but is disabled.
    p.zoom = {QRect(QPoint(174, 1), kSmallButton), true, state.open};
    p.collapse = {QRect(QPoint(199, 1), kSmallButton), state.open, true};
    p.expand = {QRect(QPoint(199, 1), kSmallButton), !state.open, true};
    p.undock = {QRect(QPoint(174, 1), kSmallButton), false, true};
    p.dock = {QRect(QPoint(174, 1), kSmallButton), false, true};
    p.caption = {QRect(QPoint(41, 0), kCaptionButton), true, true};
    p.nextCamera = {QRect(QPoint(149, 1), kSmallButton), state.open, true};
  }
  p.draggable = state.open && !state.docked;
  return p;
}

}  // namespace RearWindowLayout
