#pragma once

#include <QObject>

#include "ui/main/MainWindowHooks.h"

class CFullScreenDlg;
class CVideo2Dlg;
class PlaybackController;

// The main window's face of the rear video window and the full-screen window. Also adds
// the frame-step keys (comma and period) to the window it watches.
class VideoWindowsHook : public QObject, public IVideoWindows {
  Q_OBJECT

 public:
  VideoWindowsHook(PlaybackController* controller, CVideo2Dlg* rear, CFullScreenDlg* full);

  // Watches the main window's keys for comma and period.
  void WatchKeysOf(QObject* window);

  bool FullScreenVisible() const override;
  void EnterFullScreen() override;
  void LeaveFullScreen() override;
  void SwitchFullScreenCamera() override;
  void SetRearShown(bool shown) override;
  void PlaceRear(const QRect& mainFrame) override;
  void SetRearMirrorCaption(const QString& caption) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PlaybackController* controller_;
  CVideo2Dlg* rear_;
  CFullScreenDlg* full_;
};
