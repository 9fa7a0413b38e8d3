#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// Paints a video view's picture stretched to the whole area, no aspect ratio kept, as the
// camera's renderer did; black where there is no picture.
inline void PaintViewPicture(QPainter& painter, const QRect& area, const QImage& picture) {
  if (picture.isNull())
    painter.fillRect(area, Qt::black);
  else
    painter.drawImage(area, picture);
}
