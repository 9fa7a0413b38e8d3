#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// Tells when the places a window can go have changed: a screen was added or removed, the
// primary screen changed, or the area a screen leaves free of panels changed. Windows that
// sit beside the main window, or where the user dragged them, then check that they are still
// on a screen. User-interface thread only.
class ScreenWatch : public QObject {
  Q_OBJECT
 public:
  explicit ScreenWatch(QObject* parent = nullptr);

  // The available area of the screen under `point`; when no screen is there, that of the
  // screen of `fallback` (or the primary screen when it is null). Empty without any screen.
  static QRect AvailableAreaAt(QPoint point, const QWidget* fallback);
  // `rect` moved as little as needed into the available area of the screen under `near`
  // (see AvailableAreaAt).
  static QRect KeepOnScreen(const QRect& rect, QPoint near, const QWidget* fallback);

 signals:
  // Queued behind the change, so the window system has moved windows off a removed screen.
  void changed();

 private:
  void Watch(QScreen* screen);
  void Tell();
};
