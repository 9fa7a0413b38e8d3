// Window and dialog backgrounds: the main window (with the speed dial), message box, wait
// notice, about window, memo dialog and the rear video window in its two sizes.
#include <QPainterPath>
#include <cmath>

#include "Art.h"

namespace skin {
namespace {

void Panel(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 3) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kLine, 1));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void Wordmark(QPainter& p, const QRectF& r, int pixelSize) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.08);
  p.setFont(font);
  const QFontMetricsF fm(font);
  const QString road = QStringLiteral("ROAD");
  p.setPen(kAccent);
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, road);
  p.setPen(kTextLight);
  p.drawText(r.adjusted(fm.horizontalAdvance(road), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("LOG"));
}

QPointF OnDial(const QPointF& origin, qreal radius, qreal kmh) {
  const qreal a = Dial::AngleFor(kmh) * M_PI / 180.0;
  return origin + Dial::kCentre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// The speed dial under the needle buttons, drawn into the 135 × 112 box at origin.
void PaintDial(QPainter& p, const QPointF& origin) {
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = origin + Dial::kCentre;
  const qreal r = Dial::kRadius + 4;
  const QRectF arcRect(c.x() - r, c.y() - r, 2 * r, 2 * r);
  // Scale track with the upper speeds marked.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(58, 58, 62), 3, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(arcRect, int(Dial::AngleFor(220) * 16), int(Dial::kSweepDeg * 16));
  p.setPen(QPen(kEvent, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(arcRect, int(Dial::AngleFor(220) * 16),
            int((Dial::AngleFor(160) - Dial::AngleFor(220)) * 16));
  for (int kmh = 0; kmh <= 220; kmh += 10) {
    const bool major = kmh % 20 == 0;
    p.setPen(QPen(major ? kTextLight : QColor(110, 110, 114), major ? 1.6 : 1.0));
    p.drawLine(OnDial(origin, Dial::kRadius - (major ? 5 : 2), kmh),
               OnDial(origin, Dial::kRadius + 2, kmh));
    if (major && kmh % 40 == 0) {
      const QPointF at = OnDial(origin, Dial::kRadius - 14, kmh);
      DrawLabel(p, QRectF(at.x() - 12, at.y() - 6, 24, 12), QString::number(kmh), kTextDim, 9,
                false);
    }
  }
  DrawLabel(p, QRectF(c.x() - 20, c.y() + 18, 40, 12), "km/h", QColor(110, 110, 114), 9, false);
}

void PaintMainWindow(QPainter& p) {
  const QRectF all(0, 0, 1024, 600);
  FillVertical(p, all, QColor(38, 38, 41), QColor(30, 30, 32));
  // Title bar.
  // Title bar, down to the video frame (the camera label sits on it).
  FillVertical(p, QRectF(0, 0, 1024, 40), QColor(44, 44, 47), QColor(36, 36, 39));
  p.fillRect(QRectF(0, 40, 1024, 1), QColor(20, 20, 22));
  Wordmark(p, QRectF(16, 8, 200, 26), 18);
  // Video area.
  p.fillRect(QRectF(9, 41, 802, 452), QColor(16, 16, 17));
  p.fillRect(QRectF(10, 42, 800, 450), Qt::black);
  DrawSymbol(p, QRectF(370, 227, 80, 80), "videocam", QColor(40, 40, 42), 1.0);
  // Graph panel with its two row captions.
  Panel(p, QRectF(6, 519, 806, 47), kBackground25);
  p.fillRect(QRectF(8, 524, 51, 18), kPanel70);
  p.fillRect(QRectF(8, 544, 51, 18), kPanel70);
  p.fillRect(QRectF(90, 521, 720, 43), QColor(20, 20, 21));
  // Bottom bar: time and name fields, brightness symbol.
  p.fillRect(QRectF(0, 567, 1024, 1), QColor(20, 20, 22));
  Panel(p, QRectF(200, 569, 346, 24), kPanel51);
  p.fillRect(QRectF(202, 571, 90, 20), kPanel51);
  p.fillRect(QRectF(292.5, 572, 1, 18), QColor(70, 70, 74));
  p.fillRect(QRectF(294, 571, 250, 20), kPanel51);
  DrawSymbol(p, QRectF(560, 573, 17, 17), "brightness_6", kTextDim, 0.95);
  // Right column: list frame, memo, dial and trip figures.
  p.fillRect(QRectF(818, 72, 200, 236), QColor(16, 16, 17));
  p.fillRect(QRectF(819, 73, 198, 234), Qt::black);
  Panel(p, QRectF(819, 313, 198, 82), kBackground25);
  p.fillRect(QRectF(820, 314, 196, 28), kPanel47);
  p.fillRect(QRectF(834, 315, 156, 26), kPanel47);
  DrawSymbol(p, QRectF(821, 320, 12, 16), "notes", kTextDim, 0.9);
  Panel(p, QRectF(819, 400, 198, 194), kBackground25);
  p.fillRect(QRectF(826, 545, 184, 1), QColor(48, 48, 50));
  PaintDial(p, QPointF(851, 418));
}

// Shared frame of the small dialogs: flat dark body, a header strip with the word mark.
void PaintDialogFrame(QPainter& p, QSizeF size, bool header) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, kBackground25);
  if (header) {
    FillVertical(p, QRectF(0, 0, size.width(), 26), QColor(40, 40, 43), QColor(32, 32, 35));
    p.fillRect(QRectF(0, 26, size.width(), 1), QColor(54, 54, 58));
    p.fillRect(QRectF(0, 0, size.width(), 2), kAccent);
    Wordmark(p, QRectF(12, 4, 160, 22), 11);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(70, 70, 74));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

void PaintRearWindow(QPainter& p, QSizeF size, qreal stripHeight) {
  const QRectF r(QPointF(0, 0), size);
  FillVertical(p, r, QColor(44, 44, 47), QColor(36, 36, 39));
  p.fillRect(QRectF(2, stripHeight, size.width() - 4, size.height() - stripHeight - 2), Qt::black);
  p.setPen(QColor(70, 70, 74));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.fillRect(QRectF(1, 1, size.width() - 2, 1), kAccent);
}

}  // namespace

void AddBackgrounds(ArtList& out) {
  out.push_back({3008, {1024, 600}, PaintMainWindow});
  out.push_back({3009, {364, 150}, [](QPainter& p) {
                   PaintDialogFrame(p, {364, 150}, true);
                   p.fillRect(QRectF(20, 111, 324, 1), QColor(44, 44, 47));
                 }});
  out.push_back({3010, {364, 121}, [](QPainter& p) { PaintDialogFrame(p, {364, 121}, true); }});
  out.push_back({3011, {364, 150}, [](QPainter& p) {
                   PaintDialogFrame(p, {364, 150}, true);
                   DrawSymbol(p, QRectF(20, 40, 56, 46), "directions_car", kAccent, 0.8);
                 }});
  out.push_back({2009, {340, 340}, [](QPainter& p) {
                   PaintDialogFrame(p, {340, 340}, false);
                   p.fillRect(QRectF(1, 1, 338, 27), kPanel47);
                   p.fillRect(QRectF(1, 1, 338, 2), kAccent);
                   DrawSymbol(p, QRectF(8, 6, 16, 20), "notes", kTextDim, 0.8);
                   // A hairline around the memo edit.
                   p.fillRect(QRectF(11, 29, 318, 272), kLine);
                   p.fillRect(QRectF(12, 30, 316, 270), kBackground25);
                 }});
  // Map windows: a thin frame around the map (small), a header strip with the buttons over
  // the map (large, map at 3, 41).
  out.push_back({3012, {300, 150}, [](QPainter& p) {
                   PaintRearWindow(p, {300, 150}, 3);
                 }});
  out.push_back({3013, {500, 600}, [](QPainter& p) {
                   PaintRearWindow(p, {500, 600}, 41);
                   Wordmark(p, QRectF(80, 8, 160, 24), 12);
                 }});
  out.push_back({2284, {224, 186}, [](QPainter& p) { PaintRearWindow(p, {224, 186}, 19); }});
  out.push_back({2285, {664, 537}, [](QPainter& p) { PaintRearWindow(p, {664, 537}, 40); }});
}

}  // namespace skin
