#pragma once

#include <QObject>

#include "ui/main/MainWindowHooks.h"

class FullScreenWindow;
class MainWindow;
class RearVideoWindow;
class PlaybackController;

// The main window's face of the rear video window and the full-screen window.
class VideoWindowsHook : public QObject, public IVideoWindows {
  Q_OBJECT

 public:
  // Makes both windows over the controller; they belong to the main window from Attach on.
  VideoWindowsHook(PlaybackController* controller, int languageIndex);

  // Plays the controller's main player on the window's front view and the rear window's view,
  // and gives both windows to the main window.
  void Attach(MainWindow* window);

  void SetRearShown(bool shown) override;
  void PlaceRear(const QRect& mainFrame) override;

 private:
  PlaybackController* controller_;
  RearVideoWindow* rear_;
  FullScreenWindow* full_;
};
