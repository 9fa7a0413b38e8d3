#include "ui/main/VideoWindowsHook.h"

#include <QKeyEvent>

#include "playback/PlaybackController.h"
#include "playback/RearWindowLayout.h"
#include "playback/window/CFullScreenDlg.h"
#include "playback/window/CVideo2Dlg.h"
#include "ui/skin/CxSkinButton.h"

VideoWindowsHook::VideoWindowsHook(PlaybackController* controller, CVideo2Dlg* rear,
                                   CFullScreenDlg* full)
    : controller_(controller), rear_(rear), full_(full) {}

void VideoWindowsHook::WatchKeysOf(QObject* window) { window->installEventFilter(this); }

bool VideoWindowsHook::FullScreenVisible() const { return controller_->IsFullScreen(); }

void VideoWindowsHook::EnterFullScreen() {
  if (!controller_->IsFullScreen()) controller_->ToggleFullScreen();
}

void VideoWindowsHook::LeaveFullScreen() {
  if (controller_->IsFullScreen()) controller_->ToggleFullScreen();
}

void VideoWindowsHook::SwitchFullScreenCamera() { full_->SwitchCamera(); }

void VideoWindowsHook::SetRearShown(bool shown) {
  if (shown) {
    rear_->ShowWindow();
  } else {
    rear_->hide();
  }
}

void VideoWindowsHook::PlaceRear(const QRect&) { rear_->Place(); }

void VideoWindowsHook::SetRearMirrorCaption(const QString& caption) {
  rear_->Button(RearWindowLayout::kCaptionId)->setText(caption);
}

bool VideoWindowsHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Comma || key == Qt::Key_Period) {
      controller_->StepFrame(key == Qt::Key_Comma ? -1 : +1);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
