/*
 * Stacks two camera views under a black bar and shows one of them at a time. Keys, double-clicks
 * and the cross only send a command to the controller; the window hides when fullScreenChanged
 * comes back, so the controller's state leads and the window follows. Each entry starts on the
 * front camera, and the camera is changed through ShowCamera alone, which keeps the visible view,
 * the caption and camera_ in step.
 */
#include "playback/window/FullScreenWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include "playback/KeyBindings.h"
#include "playback/PlaybackController.h"
#include "playback/VideoWindowTexts.h"
#include "playback/window/VideoView.h"
#include "ui/skin/SkinLabel.h"

namespace {
constexpr int kBarHeight = 40;
constexpr int kCaptionWidth = 100;
constexpr int kTextHeight = 15;  // the main window's large bold font
constexpr int kLeaveButtonSize = 32;
// Centres the button in the bar's height: (40 - 32) / 2 leaves 4 pixels above and below.
constexpr int kLeaveButtonMargin = (kBarHeight - kLeaveButtonSize) / 2;
}  // namespace

FullScreenWindow::FullScreenWindow(PlaybackController* controller, int languageIndex, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      controller_(controller),
      languageIndex_(languageIndex),
      caption_(new SkinLabel(this)),
      hint_(new SkinLabel(this)),
      leave_(new QToolButton(this)),
      front_(new VideoView(QStringLiteral("Video window 1"), this)),
      rear_(new VideoView(QStringLiteral("Video window 2"), this)) {
  setWindowTitle(QStringLiteral("Roadlog full screen"));
  for (SkinLabel* label : {caption_, hint_}) {
    label->SetTextColour(Qt::white);
    label->SetBackgroundColour(Qt::black);
    label->SetBold(true);
    label->SetFontHeight(kTextHeight);
  }
  hint_->SetText(VideoWindowTexts::Text(VideoWindowTexts::kFullScreenHint));
  // A mouse user's way out: a small cross in the bar, white on black like the texts.
  leave_->setText(QStringLiteral("\u00D7"));
  leave_->setToolTip(VideoWindowTexts::Text(VideoWindowTexts::kLeaveFullScreen));
  leave_->setAccessibleName(leave_->toolTip());
  // Without focus the button cannot take key presses, such as Space, away from keyPressEvent.
  leave_->setFocusPolicy(Qt::NoFocus);
  leave_->setAutoRaise(true);
  leave_->setStyleSheet(
      QStringLiteral("QToolButton { color: white; background: black; border: 1px solid #606060;"
                     " font: bold 20px; } QToolButton:hover { background: #404040; }"));
  connect(leave_, &QToolButton::clicked, this,
          [this] { controller_->RunKeyCommand(KeyCommand::kLeaveFullScreen); });
  front_->hide();
  rear_->hide();
  // The rear surface goes first. Both arguments have the same type, so swapping them would still
  // compile and exchange the cameras.
  controller_->AttachFullScreenWindows(rear_->Surface(), front_->Surface());
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen) setGeometry(screen->geometry());
  hide();

  connect(controller_, &PlaybackController::fullScreenCameraSwitchRequested, this,
          &FullScreenWindow::SwitchCamera);
  // Full screen carried on into the next recording: a recording without a rear picture
  // shows the front one.
  connect(controller_, &PlaybackController::recordingLoaded, this, [this] {
    // A hidden window needs no correction here, because Enter selects the front camera anyway.
    if (isVisible() && camera_ == Camera::kRear && controller_->VideoStreamCount() < 2) {
      ShowCamera(Camera::kFront);
    }
  });
  connect(controller_, &PlaybackController::fullScreenChanged, this, [this](bool shown) {
    if (shown) {
      Enter();
    } else {
      hide();
    }
  });
}

QString FullScreenWindow::Caption() const { return caption_->Text(); }
QString FullScreenWindow::Hint() const { return hint_->Text(); }

void FullScreenWindow::Enter() {
  // The screen is looked up again on each entry, since the owner may have moved to another one
  // since construction.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  if (screen) setGeometry(screen->geometry());
  // Geometry and camera are settled before show, so the window appears at its final size with the
  // right view. Activation brings it the keyboard, and the repaint comes last, when the chosen
  // view is visible.
  ShowCamera(Camera::kFront);
  show();
  raise();
  activateWindow();
  controller_->FullScreenPlayer().Repaint();
}

void FullScreenWindow::ShowCamera(Camera camera) {
  camera_ = camera;
  // Both views are set on each call, so exactly one is left unhidden whatever was shown before.
  front_->setVisible(camera == Camera::kFront);
  rear_->setVisible(camera == Camera::kRear);
  caption_->SetText(VideoWindowTexts::Text(camera == Camera::kRear ? VideoWindowTexts::kCamera2
                                                                   : VideoWindowTexts::kCamera1));
}

void FullScreenWindow::SwitchCamera() {
  const Player& player = controller_->FullScreenPlayer();
  // Only a running two-stream recording switches (so a paused picture never goes blank).
  if (player.VideoStreamCount() != 2 || player.CurrentState() != Player::State::kRunning) return;
  ShowCamera(camera_ == Camera::kFront ? Camera::kRear : Camera::kFront);
}

void FullScreenWindow::resizeEvent(QResizeEvent*) {
  caption_->setGeometry(0, 0, kCaptionWidth, kBarHeight);
  // The hint leaves a caption's width free on both sides, which centres it in the window: at a
  // width of 1920 it runs from 100 to 1820, and the button starts at 1884. Below 200 the width is
  // held at zero.
  hint_->setGeometry(kCaptionWidth, 0, std::max(width() - 2 * kCaptionWidth, 0), kBarHeight);
  leave_->setGeometry(width() - kLeaveButtonSize - kLeaveButtonMargin, kLeaveButtonMargin,
                      kLeaveButtonSize, kLeaveButtonSize);
  const QRect pictures(0, kBarHeight, width(), std::max(height() - kBarHeight, 0));
  // Both views get the same rectangle, the hidden one too, so switching cameras needs no new
  // layout.
  front_->setGeometry(pictures);
  rear_->setGeometry(pictures);
}

void FullScreenWindow::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }

void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
  controller_->RunKeyCommand(CommandOfKey(event->key(), event->modifiers()));
  event->accept();  // every key stops here
}

void FullScreenWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // Anywhere on the picture or the bar.
  controller_->RunKeyCommand(KeyCommand::kLeaveFullScreen);
  event->accept();
}
