#include "ui/main/VideoWindowsHook.h"

#include "playback/PlaybackController.h"
#include "playback/window/CFullScreenDlg.h"
#include "playback/window/CNimVideoView.h"
#include "playback/window/CVideo2Dlg.h"
#include "ui/main/CRoadlogDlg.h"

VideoWindowsHook::VideoWindowsHook(PlaybackController* controller, int languageIndex)
    : controller_(controller),
      rear_(new CVideo2Dlg(controller, languageIndex)),
      full_(new CFullScreenDlg(controller, languageIndex)) {}

void VideoWindowsHook::Attach(CRoadlogDlg* window) {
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

void VideoWindowsHook::PlaceRear(const QRect&) { rear_->Place(); }
