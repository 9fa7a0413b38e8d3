/*
 * Creates the rear and full-screen video windows at construction, gives the controller its two
 * drawing surfaces once a main window is attached, and passes requests to show, hide or place on
 * to the rear window.
 */
#include "ui/main/VideoWindowsHook.h"

#include "playback/PlaybackController.h"
#include "playback/window/FullScreenWindow.h"
#include "playback/window/VideoView.h"
#include "playback/window/RearVideoWindow.h"
#include "ui/main/MainWindow.h"

VideoWindowsHook::VideoWindowsHook(PlaybackController* controller, int languageIndex)
    : controller_(controller),
      rear_(new RearVideoWindow(controller, languageIndex)),
      full_(new FullScreenWindow(controller, languageIndex)) {}

void VideoWindowsHook::Attach(MainWindow* window) {
  controller_->AttachMainWindows(rear_->View()->Surface(), window->FrontView()->Surface());
  rear_->SetOwner(window);
  full_->SetOwner(window);
}

void VideoWindowsHook::SetRearShown(bool shown) {
  if (shown) {
    rear_->ShowWindow();
  } else {
    rear_->hide();
  }
}

// The main window's frame is ignored, as Place takes no position.
void VideoWindowsHook::PlaceRear(const QRect&) { rear_->Place(); }
