#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Left-button mouse events sent straight to a widget, at a point in its own coordinates.
namespace mouse {

inline void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}
inline void Press(QWidget* w, QPoint pos) {
  Send(w, QEvent::MouseButtonPress, pos, Qt::LeftButton);
}
inline void Drag(QWidget* w, QPoint pos) { Send(w, QEvent::MouseMove, pos, Qt::LeftButton); }
inline void Release(QWidget* w, QPoint pos) {
  Send(w, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

}  // namespace mouse
