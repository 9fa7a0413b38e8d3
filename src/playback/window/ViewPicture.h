#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "playback/PictureFit.h"

// Paints a video view's picture as large as the area allows with its own shape, centred, and
// black bars around it; all black where there is no picture. The engine converts pictures to
// that fitted size already, so they are normally drawn without scaling.
inline void PaintViewPicture(QPainter& painter, const QRect& area, const QImage& picture) {
  if (picture.isNull()) {
    painter.fillRect(area, Qt::black);
    return;
  }
  const QRect placed = PictureFit::FittedRect(picture.size(), area);
  for (const QRect& bar : QRegion(area).subtracted(placed)) painter.fillRect(bar, Qt::black);
  painter.drawImage(placed, picture);
}
