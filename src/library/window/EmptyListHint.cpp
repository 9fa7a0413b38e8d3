#include "library/window/EmptyListHint.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  return QCoreApplication::translate("EmptyListHint", source);
}

constexpr const char* kTitle = QT_TRANSLATE_NOOP("EmptyListHint", "No card is open.");
constexpr const char* kAction = QT_TRANSLATE_NOOP(
    "EmptyListHint", "Click here (or the folder button) to choose the folder of a memory card.");

const QColor kTitleColour{153, 153, 153};
const QColor kActionColour{255, 204, 0};
// The text stands in the middle of the list's place, below the rows a card's list shows
// first, with this margin on either side.
constexpr int kMargin = 10;

}  // namespace

EmptyListHint::EmptyListHint(QWidget* parent, const QFont& font)
    : QWidget(parent), title_(TranslatedText(kTitle)), action_(TranslatedText(kAction)) {
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setAccessibleName(Text());
}

void EmptyListHint::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const QRect area = rect().adjusted(kMargin, 0, -kMargin, 0);
  const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
  QFont actionFont = font();
  actionFont.setUnderline(hovering_);
  const QRect titleBox = QFontMetrics(font()).boundingRect(area, flags, title_);
  const QRect actionBox = QFontMetrics(actionFont).boundingRect(area, flags, action_);
  const int spacing = QFontMetrics(font()).height() / 2;
  int top = (height() - titleBox.height() - spacing - actionBox.height()) / 2;
  painter.setPen(kTitleColour);
  painter.drawText(QRect(area.left(), top, area.width(), titleBox.height()), flags, title_);
  top += titleBox.height() + spacing;
  painter.setFont(actionFont);
  painter.setPen(kActionColour);
  painter.drawText(QRect(area.left(), top, area.width(), actionBox.height()), flags, action_);
}

void EmptyListHint::mousePressEvent(QMouseEvent* event) {
  // Taken here: passed on, the press would reach the main window's background, which starts
  // moving the window and leaves the window manager holding the keyboard.
  event->accept();
}

void EmptyListHint::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void EmptyListHint::enterEvent(QEnterEvent* event) {
  hovering_ = true;
  update();
  QWidget::enterEvent(event);
}

void EmptyListHint::leaveEvent(QEvent* event) {
  hovering_ = false;
  update();
  QWidget::leaveEvent(event);
}
