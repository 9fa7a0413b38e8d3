/*
 * Paints a one-line label in a frameless window that takes neither focus nor mouse input. Show
 * positions it from its current size, so Create has to come first, and restarts the timer that
 * hides it.
 */
#include "ui/skin/ColorToolTip.h"

#include <QPainter>

ColorToolTip::ColorToolTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &ColorToolTip::Hide);
}

void ColorToolTip::Create(int width, int height) {
  setFixedSize(width, height);
  move(anchor_);
}

void ColorToolTip::Show(const QString& text, int x, int y) {
  anchor_ = QPoint(x, y);
  text_ = text;
  // Placed above the point; no clamping to the screen, like the rest of the program's pop-ups.
  move(x - width() / 2, y - height() - 2);
  hideTimer_.start(hideDelayMs_);
  if (!isVisible()) show();
  update();
}

void ColorToolTip::Hide() {
  hideTimer_.stop();
  hide();
}

void ColorToolTip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.setPen(frame_);
  // A one-pixel outline extends one pixel beyond the given width and height, so without the -1 its
  // right and bottom edges would be cut off.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(textColour_);
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}
