/*
 * Builds the large map window's three buttons and switches the window between docked and free. The
 * lock and unlock buttons share one place, and SetDocked shows just one of them, so the visible
 * button agrees with docked_. The window does not move itself back: docking again emits
 * placeRequested and closing emits closeRequested, for a receiver to act on.
 */
#include "map/window/LargeMapWindow.h"

#include <QMouseEvent>
#include <QWindow>

#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinCatalogue.h"

namespace {

SkinButton* MakeButton(QWidget* parent, int id, const skin::Faces& faces, QRect place) {
  auto* button = new SkinButton(parent, id);
  button->SetSkin(faces.normal, faces.pressed, faces.hover, faces.disabled, 0);
  button->setGeometry(place);
  // A click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

LargeMapWindow::LargeMapWindow(const MapWindowHost& host, const QUrl& pageUrl,
                               QWebEngineProfile* profile, QWidget* parent)
    : MapWindowBase(host, MapWindowRole::Large, kSize, kBrowserRect, skin::bitmap::kLargeMapWindow,
                    parent),
      close_(MakeButton(this, kCloseButton, skin::bitmap::kLargeMapClose, QRect(462, 10, 24, 16))),
      lock_(MakeButton(this, kLockButton, skin::bitmap::kLargeMapLock, QRect(16, 6, 52, 25))),
      unlock_(
          MakeButton(this, kUnlockButton, skin::bitmap::kLargeMapUnlock, QRect(16, 6, 52, 25))) {
  setObjectName(QStringLiteral("LargeMapWindow"));
  unlock_->hide();
  connect(close_, &QAbstractButton::clicked, this, &LargeMapWindow::closeRequested);
  connect(lock_, &QAbstractButton::clicked, this, [this] { SetDocked(false); });
  connect(unlock_, &QAbstractButton::clicked, this, [this] {
    // Sent after the state has changed, so a receiver that asks IsDocked gets true.
    SetDocked(true);
    emit placeRequested();
  });
  LoadPage(pageUrl, profile);
}

SkinButton* LargeMapWindow::Button(ControlId id) const {
  switch (id) {
    case kCloseButton:
      return close_;
    case kLockButton:
      return lock_;
    case kUnlockButton:
      return unlock_;
  }
  // Reached only with a number outside the enumeration.
  return nullptr;
}

void LargeMapWindow::SetDocked(bool docked) {
  docked_ = docked;
  lock_->setVisible(docked);
  unlock_->setVisible(!docked);
}

void LargeMapWindow::OnShow() {
  // Every show starts docked.
  SetDocked(true);
}

void LargeMapWindow::mousePressEvent(QMouseEvent* event) {
  // The native window handle is null until the window has been created, and the system move needs
  // it.
  if (!docked_ && event->button() == Qt::LeftButton && windowHandle()) {
    windowHandle()->startSystemMove();
    event->accept();
    return;
  }
  MapWindowBase::mousePressEvent(event);
}
