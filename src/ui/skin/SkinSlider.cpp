/*
 * Draws a track and thumb from skin pictures and turns mouse events into signals that carry the
 * control id. Position, range and button state live in the model: the mouse handlers and setters
 * change it first, then ask for a repaint that reads the result back. SetSkin has to supply the
 * strip before anything shows, because painting stops at once without one.
 */
#include "ui/skin/SkinSlider.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/skin/SkinBitmaps.h"

namespace {
// The seam marks: light grey, seen on the played (blue) and the unplayed (dark) track alike.
constexpr QRgb kMarkColour = 0xffd0d0d0;
}  // namespace

SkinSlider::SkinSlider(QWidget* parent, int controlId) : QWidget(parent), controlId_(controlId) {
  // The main window keeps the keyboard focus; the slider is a mouse control.
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, moves arrive only while a button is down, and the hover signal would never
  // be sent.
  setMouseTracking(true);
}

void SkinSlider::SetSkin(int backgroundId, int width, int height, int thumbWidth, int thumbHeight) {
  thumbWidth_ = thumbWidth;
  thumbHeight_ = thumbHeight;
  strip_ = LoadSkinBitmap(backgroundId);
  QPixmap sheet = LoadSkinBitmap(kThumbBitmapId);
  const qreal ratio = sheet.devicePixelRatio();
  for (int i = 0; i < 3; ++i) {
    thumbs_[i] = QPixmap();
    if (sheet.isNull()) continue;
    // The cut is in the sheet's device pixels: with a thumb 10 wide and a ratio of 1.5, picture 1
    // starts at 15 and is 15 wide.
    const QRect cut(qRound(i * thumbWidth * ratio), 0, qRound(thumbWidth * ratio),
                    qRound(thumbHeight * ratio));
    QPixmap thumb = sheet.copy(cut);
    thumb.setMask(thumb.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    thumb.setDevicePixelRatio(ratio);
    thumbs_[i] = thumb;
  }
  resize(width, height);
  model_.SetGeometry(width, thumbWidth);
  update();
}

void SkinSlider::SetRangeMax(int m) {
  if (model_.SetRangeMax(m)) update();
}

void SkinSlider::SetSelection(int m) {
  model_.SetSelection(m);
  update();
}

void SkinSlider::SetPos(int p) {
  if (model_.SetPos(p)) update();
}

void SkinSlider::SetValue(int v) {
  model_.SetValue(v);
  update();
}

void SkinSlider::SetSliderEnabled(bool enabled) { setEnabled(enabled); }

// Disabling a parent also arrives here, so the model follows the effective state and not just
// SetSliderEnabled.
void SkinSlider::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    model_.SetEnabled(isEnabled());
    update();
  }
  QWidget::changeEvent(event);
}

void SkinSlider::paintEvent(QPaintEvent*) {
  if (strip_.isNull()) return;
  QPainter painter(this);
  const qreal ratio = strip_.devicePixelRatio();
  const int frameH = thumbHeight_;
  // The strip's first (width - thumb) columns map onto the control's width.
  const qreal sourceW = strip_.width() / ratio - thumbWidth_;
  // With a strip 110 wide, a thumb of 10 and a control 200 wide the scale is 0.5, so a span from
  // 40 to 100 reads strip columns 20 to 50, times the pixel ratio.
  const qreal scale = width() > 0 ? sourceW / width() : 1.0;
  for (const SliderModel::Span& span : model_.PaintPlan()) {
    if (span.right <= span.left) continue;
    const QRectF target(span.left, 0, span.right - span.left, frameH);
    const QRectF source(span.left * scale * ratio, span.frame * frameH * ratio,
                        (span.right - span.left) * scale * ratio, frameH * ratio);
    painter.drawPixmap(target, strip_, source);
  }
  // The marks lie under the thumb, over the track: a light line across its middle rows.
  painter.setPen(QColor(kMarkColour));
  for (const int value : marks_) {
    const int x = model_.PixelAt(value);
    painter.drawLine(x, frameH / 4, x, frameH - 1 - frameH / 4);
  }
  const QPixmap& thumb = thumbs_[model_.Thumb()];
  if (!thumb.isNull()) painter.drawPixmap(model_.ThumbX(), 0, thumb);
}

void SkinSlider::SetMarks(std::vector<int> values) {
  if (values == marks_) return;
  marks_ = std::move(values);
  update();
}

void SkinSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The model moves before the signal goes out, so a slot that reads GetPos sees the new position.
  model_.Press(qRound(event->position().x()));
  update();
  emit pressed(controlId_);
}

void SkinSlider::mouseMoveEvent(QMouseEvent* event) {
  if (model_.Move(qRound(event->position().x()))) {
    update();
    emit dragged(controlId_);
    return;
  }
  // Hover is announced on the first move without a held button, then not again until the mouse has
  // left.
  if (!hoverNotified_ && !model_.ButtonHeld()) {
    hoverNotified_ = true;
    emit hoverEntered(controlId_);
  }
}

void SkinSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  model_.Release();
  update();
  // Releasing the button ends the capture.
  if (model_.CaptureEnded()) emit released(controlId_);
}

void SkinSlider::enterEvent(QEnterEvent* event) { QWidget::enterEvent(event); }

void SkinSlider::leaveEvent(QEvent* event) {
  if (hoverNotified_) emit hoverLeft(controlId_);
  hoverNotified_ = false;
  QWidget::leaveEvent(event);
}
