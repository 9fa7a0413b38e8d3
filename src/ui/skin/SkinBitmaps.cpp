#include "ui/skin/SkinBitmaps.h"

#include <QGuiApplication>
#include <QString>

namespace {

QString PathOf(int id, bool doubleSize) {
  return doubleSize ? QStringLiteral(":/bitmaps/%1@2x.png").arg(id)
                    : QStringLiteral(":/bitmaps/%1.png").arg(id);
}

}  // namespace

QPixmap LoadSkinBitmap(int id) {
  if (id <= 0) return {};
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  if (ratio > 1.0) {
    QPixmap large(PathOf(id, true));
    if (!large.isNull()) {
      large.setDevicePixelRatio(2.0);
      return large;
    }
  }
  return QPixmap(PathOf(id, false));
}

QImage LoadSkinImage(int id) {
  if (id <= 0) return {};
  return QImage(PathOf(id, false));
}
