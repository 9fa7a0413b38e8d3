/*
 * Paints a button from pictures and derives its look from the current button state at each paint.
 * Setters store a value and request a repaint; paintEvent then takes the look from CurrentLook,
 * draws face, border and caption, and passes the look to NotifyLook. The hover signals therefore
 * come out of painting, and also straight from leaveEvent. The region that SetSkinPictures makes
 * from the mask limits both the painting and, through hitButton, the mouse.
 */
#include "ui/skin/SkinButton.h"

#include <qdrawutil.h>

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "ui/skin/MaskRegion.h"
#include "ui/skin/SkinBitmaps.h"

SkinButton::SkinButton(QWidget* parent, int controlId)
    : QAbstractButton(parent), controlId_(controlId) {
  const QColor buttonText = palette().color(QPalette::ButtonText);
  textColour_ = buttonText;
  hoverTextColour_ = buttonText;
  // Moves must arrive with no button held, because mouseMoveEvent brings the hover look back after
  // a press. Hover is kept in hovering_, so Qt's own repaint on enter and leave is switched off.
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover, false);
}

void SkinButton::SetBehaviour(int behaviour) {
  behaviour_ = behaviour;
  setCheckable(behaviour == kCheckBox || behaviour == kRadioButton);
  setAutoExclusive(behaviour == kRadioButton);
  if (!isCheckable()) setChecked(false);
}

void SkinButton::SetCheck(bool checked) {
  if (!isCheckable()) return;
  if (!checked && autoExclusive()) {
    // Qt keeps one radio button of a group checked; unchecking one directly is allowed.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  } else {
    setChecked(checked);
  }
  update();
}

void SkinButton::SetSkin(int normal, int pressed, int hover, int disabled, int mask) {
  // The mask is needed now (it gives the shape and size); the faces wait until drawn.
  SetSkinPictures(QPixmap(), QPixmap(), QPixmap(), QPixmap(), LoadSkinImage(mask));
  // The ids must be set after SetSkinPictures, which resets every face to id 0. Negative ids
  // become 0, meaning no picture.
  normal_.id = std::max(normal, 0);
  pressed_.id = std::max(pressed, 0);
  hover_.id = std::max(hover, 0);
  // No disabled face, or the normal one again: the disabled look draws the normal face.
  disabled_.id = disabled > 0 && disabled != normal ? disabled : 0;
}

const QPixmap& SkinButton::Picture(Face& face) {
  if (face.id != 0) {
    face.picture = LoadSkinBitmap(face.id);
    // Cleared even when the load gave a null pixmap, so a missing bitmap is not looked up again at
    // each paint.
    face.id = 0;
  }
  return face.picture;
}

void SkinButton::SetSkinPictures(const QPixmap& normal, const QPixmap& pressed,
                                   const QPixmap& hover, const QPixmap& disabled,
                                   const QImage& mask) {
  normal_ = {0, normal};
  pressed_ = {0, pressed};
  hover_ = {0, hover};
  disabled_ = {0, disabled.isNull() ? normal : disabled};
  // A new skin also drops the focus picture, draw mode, border and focus margin, so their setters
  // have to be called after it, not before.
  focus_ = QPixmap();
  drawMode_ = kDrawCopy;
  border_ = false;
  focusMargin_ = 0;
  region_ = MaskRegion(mask);
  if (!mask.isNull()) {
    resize(mask.size());
    if (region_.isEmpty()) {
      // An all-white mask would make the button unreachable; keep it rectangular instead.
      clearMask();
    } else {
      setMask(region_);
    }
  } else {
    clearMask();
  }
  update();
}

// The first match wins: a checked button under the mouse stays Pressed, and one without a hover
// picture falls through to Focus or Normal. Asking for the look may load the hover picture.
SkinButton::Look SkinButton::CurrentLook() const {
  if (!isEnabled()) return Look::Disabled;
  if (isDown() || isChecked()) return Look::Pressed;
  if (hovering_ && !Picture(hover_).isNull()) return Look::Hover;
  if (hasFocus() && !focus_.isNull()) return Look::Focus;
  return Look::Normal;
}

// Called at every paint, so it emits just when the hot state changes: going from Hover to Pressed
// is silent. The first paint that is not disabled does emit, even for the normal look. A disabled
// paint leaves the remembered state alone.
void SkinButton::NotifyLook(Look look) {
  const bool hot = look == Look::Hover || look == Look::Pressed;
  if (look == Look::Disabled) return;
  if (notifiedAny_ && hot == notifiedHot_) return;
  notifiedAny_ = true;
  notifiedHot_ = hot;
  if (hot) {
    emit hoverEntered(controlId_);
  } else {
    emit hoverLeft(controlId_);
  }
}

void SkinButton::DrawPicture(QPainter& painter, const QPixmap& picture) const {
  const QRect area = rect();
  if (picture.isNull()) {
    painter.fillRect(area, palette().color(QPalette::Button));
    return;
  }
  switch (drawMode_) {
    case kDrawTile:
      painter.drawTiledPixmap(area, picture);
      break;
    case kDrawCopy:
      painter.drawPixmap(QPoint(0, 0), picture);
      break;
    default:
      painter.drawPixmap(area, picture);
      break;
  }
}

void SkinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!region_.isEmpty()) painter.setClipRegion(region_);
  const Look look = CurrentLook();
  QColor text = textColour_;
  switch (look) {
    case Look::Disabled:
      // SetSkin leaves the disabled face empty when it would equal the normal one, so the fallback
      // is made here.
      DrawPicture(painter, Picture(disabled_).isNull() ? Picture(normal_) : Picture(disabled_));
      if (border_) qDrawShadePanel(&painter, rect(), palette(), false, 1);
      break;
    case Look::Pressed:
      text = hoverTextColour_;
      DrawPicture(painter, Picture(pressed_));
      if (border_) qDrawShadePanel(&painter, rect(), palette(), true, 1);
      break;
    case Look::Hover:
    case Look::Focus:
    case Look::Normal:
      if (look == Look::Hover) {
        text = hoverTextColour_;
        DrawPicture(painter, Picture(hover_));
      } else {
        DrawPicture(painter, look == Look::Focus ? focus_ : Picture(normal_));
      }
      if (border_) qDrawShadePanel(&painter, rect(), palette(), false, 1);
      if (hasFocus() && focusMargin_ > 0) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        // The extra 1 is there because drawRect's outline reaches one pixel past the rectangle's
        // width and height. A margin of 3 on a button 52 wide draws columns 3 to 48, leaving 3
        // free on both sides.
        painter.drawRect(
            rect().adjusted(focusMargin_, focusMargin_, -focusMargin_ - 1, -focusMargin_ - 1));
      }
      break;
  }
  NotifyLook(look);
  const QString caption = this->text();
  if (caption.isEmpty()) return;
  // With no margin and an indent of 20 the text starts at x = 22 and ends 2 pixels before the
  // right edge. The top offset moves only the upper edge, so an offset of 4 lowers vertically
  // centred text by 2.
  const QRect textRect =
      rect().adjusted(focusMargin_ + 2 + textIndent_, textTopOffset_, -focusMargin_ - 2, 0);
  const int flags = textFormat_ == 0 ? int(Qt::AlignCenter | Qt::TextSingleLine)
                                     : textFormat_ | Qt::TextSingleLine;
  // Intersecting keeps the shape's clip set at the top of this method in force.
  painter.setClipRect(textRect, Qt::IntersectClip);
  painter.setPen(text);
  painter.setFont(font());
  painter.drawText(textRect, flags, caption);
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
  // Hover ends with the press; after the release, the next move over the shape with the left
  // button up sets it again.
  hovering_ = false;
  QAbstractButton::mousePressEvent(event);
}

void SkinButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double-click is a second press.
  mousePressEvent(event);
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    // While a press is tracked the pushed look follows the cursor (done by the base class).
    QAbstractButton::mouseMoveEvent(event);
    return;
  }
  if (!hovering_ && hitButton(event->position().toPoint())) {
    hovering_ = true;
    update();
  }
  QAbstractButton::mouseMoveEvent(event);
}

void SkinButton::enterEvent(QEnterEvent* event) {
  if (!hovering_ && !isDown()) {
    hovering_ = true;
    update();
  }
  QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
  hovering_ = false;
  // The state is recorded along with the direct signal, so the repaint requested below does not
  // emit hoverLeft a second time for the normal look.
  notifiedAny_ = true;
  notifiedHot_ = false;
  emit hoverLeft(controlId_);
  update();
  QAbstractButton::leaveEvent(event);
}

void SkinButton::focusOutEvent(QFocusEvent* event) {
  // Losing the focus cancels a press in progress; setDown does not emit a click.
  if (isDown()) setDown(false);
  QAbstractButton::focusOutEvent(event);
}

void SkinButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QAbstractButton::changeEvent(event);
}

// The base class asks this for presses and for the pushed look during a drag. An empty region
// means no usable mask, so the whole rectangle counts.
bool SkinButton::hitButton(const QPoint& pos) const {
  if (!region_.isEmpty()) return region_.contains(pos);
  return rect().contains(pos);
}
