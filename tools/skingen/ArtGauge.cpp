// The speed gauge needles (2300 + 2k) and their shape masks (2301 + 2k). Needle k
// points at (k + 1) × 2.5 km/h on the dial that the main window's background carries.
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "Art.h"

namespace skin {
namespace {

const QColor kDialFace{25, 25, 25};

constexpr qreal kHubRadius = 5.5;

// The needle's blade pointing straight to the right, hub at the origin.
QPainterPath Blade() {
  QPainterPath path;
  path.moveTo(-9, -2.2);
  path.lineTo(Dial::kRadius - 8, -0.9);
  path.lineTo(Dial::kRadius - 4, 0);
  path.lineTo(Dial::kRadius - 8, 0.9);
  path.lineTo(-9, 2.2);
  path.closeSubpath();
  return path;
}

// Blade and hub as one shape, for the mask.
QPainterPath NeedleShape() {
  QPainterPath path = Blade();
  path.setFillRule(Qt::WindingFill);  // the hub and the blade overlap
  path.addEllipse(QPointF(0, 0), kHubRadius, kHubRadius);
  return path.simplified();
}

QTransform NeedleTransform(int k) {
  const qreal speed = (k + 1) * 2.5;
  QTransform t;
  t.translate(Dial::kCentre.x(), Dial::kCentre.y());
  // Screen y grows downwards, so a counter-clockwise clock angle is a negative rotation.
  t.rotate(-Dial::AngleFor(speed));
  return t;
}

}  // namespace

void AddGauge(ArtList& out) {
  for (int k = 0; k < bitmap::kGaugeNeedles; ++k) {
    const QSize box = SizeOf(bitmap::GaugeNeedle(k));
    out.push_back({bitmap::GaugeNeedle(k), box, [k, box](QPainter& p) {
                     p.fillRect(QRectF(QPointF(0, 0), box), kDialFace);
                     p.setRenderHint(QPainter::Antialiasing);
                     p.setTransform(NeedleTransform(k), true);
                     QLinearGradient g(QPointF(0, -2), QPointF(0, 2));
                     g.setColorAt(0, QColor(255, 120, 40));
                     g.setColorAt(1, kEvent);
                     p.setPen(Qt::NoPen);
                     p.setBrush(g);
                     p.drawPath(Blade());
                     QRadialGradient hub(QPointF(-1.5, -1.5), 6);
                     hub.setColorAt(0, QColor(120, 120, 124));
                     hub.setColorAt(1, QColor(54, 54, 58));
                     p.setBrush(hub);
                     p.drawEllipse(QPointF(0, 0), kHubRadius, kHubRadius);
                     p.setBrush(kAccent);
                     p.drawEllipse(QPointF(0, 0), 1.6, 1.6);
                   }});
    out.push_back({bitmap::GaugeMask(k), SizeOf(bitmap::GaugeMask(k)),
                   [k, box](QPainter& p) {
                     p.fillRect(QRectF(QPointF(0, 0), box), Qt::white);
                     p.setTransform(NeedleTransform(k), true);
                     p.setPen(Qt::NoPen);
                     p.setBrush(Qt::black);
                     p.drawPath(NeedleShape());
                   },
                   true});
  }
}

}  // namespace skin
