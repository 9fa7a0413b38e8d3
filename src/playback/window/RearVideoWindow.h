#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <map>

#include "playback/RearWindowLayout.h"

class VideoView;
class SkinButton;
class PlaybackController;

// The rear camera's window: a small frameless window over the lower right corner of the
// main window's front picture that can be collapsed to a strip, enlarged beside the main
// window (moved onto the screen where that place is off it), and there undocked and dragged. It
// follows the main window (its owner) when that moves, shows itself when a two-stream recording has
// opened and hides itself for full screen and while nothing plays. For a recording of three or
// more cameras it has a button that puts the next of them on its picture (as key C does). Its view's surface is handed to
// the controller as the main player's rear surface.
class RearVideoWindow : public QWidget {
  Q_OBJECT

 public:
  RearVideoWindow(PlaybackController* controller, int languageIndex, QWidget* owner = nullptr);
  ~RearVideoWindow() override;

  VideoView* View() const { return view_; }
  SkinButton* Button(int id) const;
  RearWindowLayout::State WindowState() const { return state_; }

  // The window's commands by button id (zoom, collapse, expand, undock, dock, caption).
  void Command(int id);
  // Shows the window in its place (every showing recomputes the placement).
  void ShowWindow();
  // Puts the window and its controls where its state and the owner's position say.
  void Place();
  // The window to follow (and be owned by), when it exists only after this one.
  void SetOwner(QWidget* owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateCaption();
  void UpdateNextCamera();
  bool ShouldShow() const;

  PlaybackController* controller_;
  int languageIndex_;
  QPointer<QWidget> owner_;
  RearWindowLayout::State state_;
  VideoView* view_;
  std::map<int, SkinButton*> buttons_;
  QPixmap background_;
};
