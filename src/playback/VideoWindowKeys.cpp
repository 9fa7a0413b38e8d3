/*
 * Turns a key press in a video window into a call on the playback controller and reports whether
 * the key was consumed.
 */
#include "playback/VideoWindowKeys.h"

#include <Qt>

#include "playback/PlaybackController.h"

bool HandleVideoWindowKey(PlaybackController& controller, int key, VideoWindowKind kind) {
  switch (key) {
    case Qt::Key_Space:
      controller.TogglePlay();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Only the rear window handles Enter here; false leaves the key to the caller.
      if (kind != VideoWindowKind::kRear) return false;
      controller.ToggleFullScreen();
      return true;
    case Qt::Key_Escape:
      // Escape counts as handled even when there is no full screen to leave.
      if (controller.IsFullScreen()) controller.ToggleFullScreen();
      return true;
    case Qt::Key_1:
      controller.ToggleMirror(1);
      return true;
    case Qt::Key_2:
      controller.ToggleMirror(2);
      return true;
    case Qt::Key_Comma:
      controller.StepFrame(-1);
      return true;
    case Qt::Key_Period:
      controller.StepFrame(+1);
      return true;
    default:
      return false;
  }
}
