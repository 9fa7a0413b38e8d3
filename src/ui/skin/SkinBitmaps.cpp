#include "ui/skin/SkinBitmaps.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QString>
#include <utility>

#include "ui/skin/SkinPng.h"

namespace {

QString PathOf(int id, bool doubleSize) {
  return doubleSize ? QStringLiteral(":/bitmaps/%1@2x.png").arg(id)
                    : QStringLiteral(":/bitmaps/%1.png").arg(id);
}

// Decoded into an image that the pixmap then takes over (loading a QPixmap from the file
// would copy the decoded picture once more), and kept in the pixmap cache so that a face
// several buttons share is decoded once. The ratio is set before the pixmap is shared.
QPixmap Cache(const QString& path, QImage image, qreal ratio) {
  QPixmap pixmap = QPixmap::fromImage(std::move(image));
  if (pixmap.isNull()) return pixmap;
  pixmap.setDevicePixelRatio(ratio);
  QPixmapCache::insert(path, pixmap);
  return pixmap;
}

QPixmap PixmapOf(const QString& path, qreal ratio) {
  QPixmap pixmap;
  if (QPixmapCache::find(path, &pixmap)) return pixmap;
  return Cache(path, DecodeSkinPng(path), ratio);
}

}  // namespace

QPixmap LoadSkinBitmap(int id) {
  if (id <= 0) return {};
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  if (ratio > 1.0) {
    QPixmap large = PixmapOf(PathOf(id, true), 2.0);
    if (!large.isNull()) return large;
  }
  return PixmapOf(PathOf(id, false), 1.0);
}

QImage DecodeSkinBitmap(int id, qreal ratio) {
  if (id <= 0) return {};
  if (ratio > 1.0) {
    QImage large = DecodeSkinPng(PathOf(id, true));
    if (!large.isNull()) {
      large.setDevicePixelRatio(2.0);
      return large;
    }
  }
  return DecodeSkinPng(PathOf(id, false));
}

void CacheSkinBitmap(int id, QImage image) {
  if (id <= 0 || image.isNull()) return;
  const bool doubleSize = image.devicePixelRatio() > 1.0;
  const QString path = PathOf(id, doubleSize);
  QPixmap cached;
  if (!QPixmapCache::find(path, &cached)) Cache(path, std::move(image), doubleSize ? 2.0 : 1.0);
}

QImage LoadSkinImage(int id) {
  if (id <= 0) return {};
  return DecodeSkinPng(PathOf(id, false));
}
