#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "playback/PlaybackRules.h"
#include "playback/Player.h"
#include "playback/window/VideoView.h"

// The developer player: front and rear views side by side and a status line.
// Space pause/play, Left/Right -/+5 s, [ ] slower/faster, M mirror, B brightness, C the next
// camera on the rear view.
class PlayerWindow : public QWidget {
  Q_OBJECT

 public:
  PlayerWindow();
  bool Open(const RecordingFiles& files);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowStatus();
  void Step(int seconds);
  void ApplyPicture();

  VideoView front_{QStringLiteral("Video window 1")};
  VideoView rear_{QStringLiteral("Video window 2")};
  QLabel status_;
  QTimer poll_;
  Player player_;
  int rateIndex_ = PlaybackRules::kNormalRateIndex;
  int brightness_ = 50;  // 0..100, as the viewer's setting
  bool mirror_ = false;
};
