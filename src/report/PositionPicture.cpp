/*
 * Paints a plate of fixed size with a grid line every 30 pixels; the mark sits at the same spot
 * whatever the coordinates are, and only the text changes.
 */
#include "report/PositionPicture.h"

#include <QPainter>

QImage DrawPositionPicture(double latitude, double longitude) {
  QImage image(300, 450, QImage::Format_RGB32);
  image.fill(QColor(238, 240, 236));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(214, 218, 210), 1));
  for (int x = 0; x <= 300; x += 30) p.drawLine(x, 0, x, 450);
  for (int y = 0; y <= 450; y += 30) p.drawLine(0, y, 300, y);
  const QPointF centre(150, 210);
  p.setPen(QPen(QColor(200, 40, 30), 3));
  p.setBrush(QColor(236, 88, 0));
  // Radius 9 around y 210 ends at 219, where the stem starts; it runs to 236 and so stays above
  // the text box at 250.
  p.drawEllipse(centre, 9, 9);
  p.drawLine(centre + QPointF(0, 9), centre + QPointF(0, 26));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 250, 300, 20), Qt::AlignCenter,
             QString::number(latitude, 'f', 6) + QStringLiteral(", ") +
                 QString::number(longitude, 'f', 6));
  return image;
}
