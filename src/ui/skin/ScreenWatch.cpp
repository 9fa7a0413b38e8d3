/*
 * Turns Qt's separate screen signals into the one signal changed(): Watch connects a single
 * screen, and Tell queues the emission. The static functions use no state of the object;
 * KeepOnScreen picks the area with AvailableAreaAt and leaves the moving to ScreenPlacement.
 */
#include "ui/skin/ScreenWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/skin/ScreenPlacement.h"

ScreenWatch::ScreenWatch(QObject* parent) : QObject(parent) {
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
  connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    // A screen added later has no connection from the constructor's loop, so it gets its own here.
    Watch(screen);
    Tell();
  });
  connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::Tell);
  connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ScreenWatch::Tell);
}

void ScreenWatch::Watch(QScreen* screen) {
  connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::Tell);
}

void ScreenWatch::Tell() {
  // Changes are not merged: three in a row queue three signals.
  QMetaObject::invokeMethod(this, &ScreenWatch::changed, Qt::QueuedConnection);
}

QRect ScreenWatch::AvailableAreaAt(QPoint point, const QWidget* fallback) {
  QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen && fallback) screen = fallback->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QRect ScreenWatch::KeepOnScreen(const QRect& rect, QPoint near, const QWidget* fallback) {
  return ScreenPlacement::KeepInside(rect, AvailableAreaAt(near, fallback));
}
