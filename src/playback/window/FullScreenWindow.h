#pragma once

#include <QPointer>
#include <QWidget>

#include "playback/Camera.h"

class VideoView;
class QToolButton;
class SkinLabel;
class PlaybackController;

// The full-screen window: a screen-sized black window with a camera caption, a key hint and
// the two views of the controller's full-screen player, one camera shown at a time. The
// player plays the same recording alongside the main one, silently; while this window is
// hidden its views are hidden, so that player decodes nothing. The window shows and hides
// itself on the controller's fullScreenChanged. Esc, a double-click on the picture or the
// small button at the top right corner leaves full screen.
class FullScreenWindow : public QWidget {
  Q_OBJECT

 public:
  FullScreenWindow(PlaybackController* controller, int languageIndex, QWidget* owner = nullptr);

  VideoView* FrontView() const { return front_; }
  VideoView* RearView() const { return rear_; }
  QString Caption() const;
  QString Hint() const;
  // The button that leaves full screen.
  QToolButton* LeaveButton() const { return leave_; }
  // The camera shown.
  Camera ShownCamera() const { return camera_; }
  // The window that owns this one, when it exists only after this one.
  void SetOwner(QWidget* owner) { setParent(owner, windowFlags()); }
  // Shows the other camera (a running two-stream recording only), as Enter does.
  void SwitchCamera();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Enter();
  void ShowCamera(Camera camera);

  PlaybackController* controller_;
  int languageIndex_;
  SkinLabel* caption_;
  SkinLabel* hint_;
  QToolButton* leave_;
  VideoView* front_;
  VideoView* rear_;
  Camera camera_ = Camera::kFront;
};
