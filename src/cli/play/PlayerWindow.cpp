/*
 * Drives one Player from the keyboard and shows its two pictures above a line of status text. Open
 * loads a recording, applies the window's picture settings and rate, and starts playback. Keys act
 * on the player directly or change the window's own rate, mirror and brightness, which are then
 * handed to the player. The status text is read back from the player after a handled key and on a
 * timer.
 */
#include "PlayerWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "playback/MediaTime.h"

PlayerWindow::PlayerWindow() {
  auto* views = new QHBoxLayout;
  views->addWidget(&front_, 2);
  views->addWidget(&rear_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(views, 1);
  layout->addWidget(&status_);
  front_.setMinimumSize(480, 270);
  rear_.setMinimumSize(240, 135);
  resize(900, 360);
  player_.SetViews(front_.Surface(), rear_.Surface());
  player_.SetWithSound(true);
  // The position moves on without a key press, so the text is read again five times a second.
  poll_.setInterval(200);
  connect(&poll_, &QTimer::timeout, this, &PlayerWindow::ShowStatus);
  poll_.start();
}

bool PlayerWindow::Open(const RecordingFiles& files) {
  if (!player_.Open(files)) return false;
  setWindowTitle(QFileInfo(files.MainPath()).fileName());
  // With one video stream the rear view is hidden, and the layout gives its width to the front
  // view.
  rear_.setVisible(player_.VideoStreamCount() > 1);
  ApplyPicture();
  // The rate index belongs to the window, so a rate chosen earlier also applies to the next
  // recording opened.
  player_.SetRate(PlaybackRules::kRateSteps[rateIndex_].rate);
  player_.Run();
  return true;
}

void PlayerWindow::ApplyPicture() {
  for (Camera camera : {Camera::kFront, Camera::kRear}) {
    // Maps 0..100 linearly to -150..150: 50 gives 0 (unchanged scale middle), 25 gives -75 and 100
    // gives 150.
    player_.SetBrightness(camera, 3 * brightness_ - 150);
    player_.SetMirror(camera, mirror_);
  }
}

void PlayerWindow::Step(int seconds) {
  if (!player_.IsLoaded()) return;
  // Clamped to the recording: at 3 s, a step of -5 goes to 0, not to -2.
  const int64_t target = std::clamp<int64_t>(MediaTime::ToSeconds(player_.Position()) + seconds, 0,
                                             MediaTime::ToSeconds(player_.Duration()));
  player_.Seek(MediaTime::OfSeconds(target));
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      if (player_.CurrentState() == Player::State::kRunning) {
        player_.Pause();
      } else {
        player_.Run();
      }
      break;
    case Qt::Key_Left:
      Step(-5);
      break;
    case Qt::Key_Right:
      Step(5);
      break;
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
      // The index stops at either end of the rate table instead of wrapping round.
      rateIndex_ = std::clamp(rateIndex_ + (event->key() == Qt::Key_BracketLeft ? -1 : 1), 0,
                              static_cast<int>(PlaybackRules::kRateSteps.size()) - 1);
      player_.SetRate(PlaybackRules::kRateSteps[rateIndex_].rate);
      break;
    case Qt::Key_M:
      mirror_ = !mirror_;
      ApplyPicture();
      break;
    case Qt::Key_B:
      // Steps through 0, 25, 50, 75 and 100; then 125 % 125 returns to 0.
      brightness_ = (brightness_ + 25) % 125;
      ApplyPicture();
      break;
    case Qt::Key_C:
      // The next of the other cameras on the rear view (a file per camera, three or more).
      if (player_.SetRearCamera(player_.RearCamera() + 1)) ApplyPicture();
      break;
    default:
      // Other keys go to the base class, and the return skips the status update.
      QWidget::keyPressEvent(event);
      return;
  }
  ShowStatus();
}

void PlayerWindow::ShowStatus() {
  if (!player_.IsLoaded()) return;
  // Indexed by the numeric value of Player::State, so the order and number of names must follow
  // that enum.
  static constexpr const char* kStateNames[] = {"nothing loaded", "stopped", "paused", "running"};
  status_.setText(QStringLiteral("%1 / %2 s   rate %3   %4   brightness %5   mirror %6")
                      .arg(MediaTime::ToSecondsReal(player_.Position()), 0, 'f', 2)
                      .arg(MediaTime::ToSecondsReal(player_.Duration()), 0, 'f', 2)
                      .arg(player_.Rate())
                      .arg(kStateNames[static_cast<int>(player_.CurrentState())])
                      .arg(brightness_)
                      .arg(mirror_ ? "on" : "off"));
}
