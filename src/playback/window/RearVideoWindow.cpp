/*
 * Derives the window's geometry, backdrop and controls from a small layout state (open, enlarged,
 * docked) plus the owner's position. Button clicks go through Command(), which changes that state
 * or passes the request to the controller. Controller signals decide when the window appears or
 * goes, mostly by way of ShouldShow(). Place() recomputes everything from the state, so it can run
 * while the window is hidden, and ShowWindow() runs it before showing. An event filter on the
 * owner calls it again when the owner moves.
 */
#include "playback/window/RearVideoWindow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "playback/KeyBindings.h"
#include "playback/PlaybackController.h"
#include "playback/VideoWindowTexts.h"
#include "playback/window/VideoView.h"
#include "playback/window/WindowDrag.h"
#include "ui/skin/ScreenWatch.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinButton.h"

using namespace RearWindowLayout;

namespace {
// Bitmap ids in the order the SetSkin() call takes them: pressed comes before hover.
struct ButtonSkin {
  int id, normal, pressed, hover, disabled;
};
// The constructor makes one button per row, and Place() looks up each of these ids without
// checking for a missing one. A new control needs a row here, an entry in Place()'s list and a
// case in Command(). Only zoom has a disabled bitmap of its own; the others reuse their normal
// one.
constexpr ButtonSkin kSkins[] = {
    {kZoomId, 2235, 2236, 2237, 2234},       {kCollapseId, 2032, 2033, 2034, 2032},
    {kExpandId, 2288, 2289, 2290, 2288},     {kUndockId, 2213, 2214, 2215, 2213},
    {kDockId, 2216, 2217, 2218, 2216},       {kCaptionId, 2286, 2286, 2286, 2286},
    {kNextCameraId, 2294, 2295, 2296, 2294},
};
const QColor kCaptionColour(204, 204, 204);
}  // namespace

RearVideoWindow::RearVideoWindow(PlaybackController* controller, int languageIndex, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      controller_(controller),
      languageIndex_(languageIndex),
      owner_(owner),
      view_(new VideoView(QStringLiteral("Video window 2"), this)) {
  setWindowTitle(QStringLiteral("Video window 2"));
  // Clicks on the picture go to the window (dragging while undocked).
  view_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (const ButtonSkin& skin : kSkins) {
    auto* button = new SkinButton(this, skin.id);
    button->SetSkin(skin.normal, skin.pressed, skin.hover, skin.disabled, 0);
    // Without focus on the buttons, keys reach the window's own keyPressEvent().
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &SkinButton::clicked, this, [this, id = skin.id] { Command(id); });
    buttons_[skin.id] = button;
  }
  buttons_[kZoomId]->setToolTip(VideoWindowTexts::Text(VideoWindowTexts::kToggleZoom));
  buttons_[kCaptionId]->SetTextColour(kCaptionColour);
  buttons_[kCaptionId]->SetHoverTextColour(kCaptionColour);
  // This and Place() dereference the buttons, so both must come after the loop that makes them.
  UpdateCaption();
  if (owner_) owner_->installEventFilter(this);
  Place();
  hide();

  // A screen that went away or shrank may have left the window off every screen.
  connect(new ScreenWatch(this), &ScreenWatch::changed, this, [this] {
    // A hidden window can wait: ShowWindow() places it anyway.
    if (isVisible()) Place();
  });

  connect(controller_, &PlaybackController::rearWindowDue, this, [this] {
    if (ShouldShow()) ShowWindow();
  });
  connect(controller_, &PlaybackController::fullScreenChanged, this, [this](bool shown) {
    if (shown) {
      // Hidden outright on entering full screen; on leaving, ShouldShow() asks IsFullScreen()
      // again, so the controller must report false by the time this signal arrives.
      hide();
    } else if (ShouldShow()) {
      ShowWindow();
    }
  });
  connect(controller_, &PlaybackController::controlStateChanged, this, [this](ControlState state) {
    if (state == ControlState::Idle || state == ControlState::Loading) hide();
  });
  // Playback that runs on into the next recording of a drive passes no loading state: a
  // recording without a rear camera takes the window away here.
  connect(controller_, &PlaybackController::recordingLoaded, this, [this] {
    if (!ShouldShow()) hide();
  });
  connect(controller_, &PlaybackController::mirrorChanged, this, [this](Camera camera, bool) {
    if (camera == Camera::kRear) UpdateCaption();
  });
  connect(controller_, &PlaybackController::recordingLoaded, this,
          &RearVideoWindow::UpdateNextCamera);
  connect(controller_, &PlaybackController::rearCameraChanged, this,
          &RearVideoWindow::UpdateNextCamera);
}

RearVideoWindow::~RearVideoWindow() {
  // The QPointer reads null if the owner was destroyed first.
  if (owner_) owner_->removeEventFilter(this);
}

void RearVideoWindow::SetOwner(QWidget* owner) {
  if (owner_) owner_->removeEventFilter(this);
  owner_ = owner;
  // Passing the flags keeps this a frameless tool window; setParent() without them would embed it
  // in the owner as a plain child. Qt hides a widget when its parent changes, so the window needs
  // showing again afterwards.
  setParent(owner, windowFlags());
  if (owner_) owner_->installEventFilter(this);
  Place();
}

SkinButton* RearVideoWindow::Button(int id) const {
  // Uses find() because operator[] would add a null entry for an unknown id.
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second;
}

bool RearVideoWindow::ShouldShow() const {
  return controller_->HasRecording() && controller_->VideoStreamCount() > 1 &&
         !controller_->IsFullScreen();
}

void RearVideoWindow::UpdateCaption() {
  buttons_[kCaptionId]->setText(
      VideoWindowTexts::CameraCaption(2, controller_->Mirror(Camera::kRear)));
}

void RearVideoWindow::UpdateNextCamera() {
  // The camera switch shows only while there is another camera to switch to, and says which.
  const QString next = controller_->NextCameraName();
  SkinButton* button = buttons_[kNextCameraId];
  button->setVisible(RearWindowLayout::Place(state_).nextCamera.visible && !next.isEmpty());
  if (!next.isEmpty()) {
    button->setToolTip(VideoWindowTexts::Text(VideoWindowTexts::kShowCamera)
                           .arg(VideoWindowTexts::CameraName(next)));
  }
}

void RearVideoWindow::Command(int id) {
  switch (id) {
    case kZoomId:
      // Zooming either way docks again. From enlarged and undocked, one zoom gives small and
      // docked, and the next enlarges beside the owner, not where the user had dragged it.
      state_.enlarged = !state_.enlarged;
      state_.docked = true;
      break;
    case kCollapseId:
      // The enlarged flag is left alone, so expanding returns to the size the window had before.
      state_.open = false;
      break;
    case kExpandId:
      state_.open = true;
      break;
    case kUndockId:
      state_.docked = false;
      Place();
      return;
    case kDockId:
      state_.docked = true;
      Place();
      return;
    case kCaptionId:
      controller_->ToggleMirror(Camera::kRear);
      return;
    case kNextCameraId:
      controller_->RunKeyCommand(KeyCommand::kNextCamera);
      return;
    default:
      return;
  }
  // The zoom, collapse and expand commands hide and show the window again: a new placement.
  const bool shown = isVisible();
  hide();
  // A command given while the window is hidden only updates its placement and does not make it
  // appear.
  if (shown)
    ShowWindow();
  else
    Place();
}

void RearVideoWindow::ShowWindow() {
  Place();
  show();
  controller_->MainPlayer().Repaint();
}

void RearVideoWindow::Place() {
  // The layout's window rectangle is an offset from the owner's top left corner: with the owner at
  // (100, 50), an offset of (700, 10) gives (800, 60). Without an owner it counts from (0, 0).
  const Placement p = RearWindowLayout::Place(state_);
  const QRect ownerFrame = owner_ ? owner_->geometry() : QRect();
  // A collapsed window takes the last branch below even if it is still marked enlarged.
  const bool big = state_.open && state_.enlarged;
  if (big && !state_.docked) {
    // Undocked: it stays where the user put it, as long as that is on a screen.
    const QRect here(pos(), p.window.size());
    setGeometry(ScreenWatch::KeepOnScreen(here, here.center(), owner_));
  } else if (big) {
    // Beside the main window; where that is off the screen, as near to it as the screen allows.
    const QRect beside(ownerFrame.topLeft() + p.window.topLeft(), p.window.size());
    setGeometry(ScreenWatch::KeepOnScreen(beside, ownerFrame.center(), owner_));
  } else {
    // Over the main window's picture: it goes wherever the main window goes.
    setGeometry(QRect(ownerFrame.topLeft() + p.window.topLeft(), p.window.size()));
  }
  background_ = LoadSkinBitmap(p.backgroundId);
  // An empty picture rectangle means this state has no picture; hiding the view also spares its
  // decoding.
  view_->setVisible(!p.picture.isEmpty());
  if (!p.picture.isEmpty()) view_->setGeometry(p.picture);
  const std::pair<int, const Control*> controls[] = {{kZoomId, &p.zoom},
                                                     {kCollapseId, &p.collapse},
                                                     {kExpandId, &p.expand},
                                                     {kUndockId, &p.undock},
                                                     {kDockId, &p.dock},
                                                     {kCaptionId, &p.caption},
                                                     {kNextCameraId, &p.nextCamera}};
  for (const auto& [id, control] : controls) {
    SkinButton* button = buttons_[id];
    button->setGeometry(control->rect);
    button->setVisible(control->visible);
    button->setEnabled(control->enabled);
  }
  // Must follow the loop, which sets the camera button's visibility from the layout alone; this
  // hides it again when there is no next camera.
  UpdateNextCamera();
  update();
}

void RearVideoWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), Qt::black);
  } else {
    painter.drawPixmap(rect(), background_);
  }
}

void RearVideoWindow::keyPressEvent(QKeyEvent* event) {
  controller_->RunKeyCommand(CommandOfKey(event->key(), event->modifiers()));
  event->accept();  // every key stops here
}

void RearVideoWindow::mousePressEvent(QMouseEvent* event) {
  // Presses on the picture arrive here too, as the view lets mouse events through; the layout
  // decides which states may be dragged.
  if (event->button() == Qt::LeftButton && RearWindowLayout::Place(state_).draggable) {
    StartWindowDrag(this, event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);
}

bool RearVideoWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Move) {
    // An enlarged window that was undocked stays where the user put it.
    if (!(state_.enlarged && !state_.docked)) Place();
  }
  return QWidget::eventFilter(watched, event);
}
