#pragma once

#include <QObject>

#include "ui/main/MainWindowHooks.h"

class CFullScreenDlg;
class CVideo2Dlg;

// The main window's face of the rear video window and the full-screen window.
class VideoWindowsHook : public QObject, public IVideoWindows {
  Q_OBJECT

 public:
  VideoWindowsHook(CVideo2Dlg* rear, CFullScreenDlg* full);

  void SwitchFullScreenCamera() override;
  void SetRearShown(bool shown) override;
  void PlaceRear(const QRect& mainFrame) override;

 private:
  CVideo2Dlg* rear_;
  CFullScreenDlg* full_;
};
