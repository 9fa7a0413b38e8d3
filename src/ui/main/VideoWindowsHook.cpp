#include "ui/main/VideoWindowsHook.h"

#include "playback/window/CFullScreenDlg.h"
#include "playback/window/CVideo2Dlg.h"

VideoWindowsHook::VideoWindowsHook(CVideo2Dlg* rear, CFullScreenDlg* full)
    : rear_(rear), full_(full) {}

void VideoWindowsHook::SwitchFullScreenCamera() { full_->SwitchCamera(); }

void VideoWindowsHook::SetRearShown(bool shown) {
  if (shown) {
    rear_->ShowWindow();
  } else {
    rear_->hide();
  }
}

void VideoWindowsHook::PlaceRear(const QRect&) { rear_->Place(); }
