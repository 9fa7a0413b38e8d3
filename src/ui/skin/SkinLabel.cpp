/*
 * Paints a label from its stored text, colours and font, and turns a left press into dragRequested
 * for whoever is connected.
 */
#include "ui/skin/SkinLabel.h"

#include <QMouseEvent>
#include <QPainter>

SkinLabel::SkinLabel(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the widget first, so paintEvent has to fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkinLabel::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void SkinLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = borderWidth_;
  if (w > 0) {
    painter.fillRect(rect(), border_);
    // A frame of the border width in the border colour around the background.
    painter.fillRect(rect().adjusted(w, w, -w, -w), background_);
  } else {
    painter.fillRect(rect(), background_);
  }
  QFont font = font_;
  if (!hasFont_) {
    font = QFont(QStringLiteral("돋움"));
    font.setPixelSize(fontHeight_);
    font.setBold(bold_);
  }
  painter.setFont(font);
  painter.setPen(textColour_);
  // The text is aligned in the full rectangle, border included.
  painter.drawText(rect(), format_, text_);
}

void SkinLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit dragRequested();
  QWidget::mousePressEvent(event);
}
