// Window and dialog backgrounds: the main window (with the speed dial), message box, wait
// notice, about window, memo dialog and the rear video window in its two sizes.
#include <QPainterPath>
#include <cmath>

#include "Art.h"
#include "ui/main/MainWindowLayout.h"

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

// The speed dial under the needle buttons, drawn into the 135 × 112 box at origin. The needle
// turns by km/h; an mph dial puts its figures where those speeds in km/h lie.
void PaintDial(QPainter& p, const QPointF& origin, bool mph) {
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
  constexpr qreal kKmPerMile = 1.609344;
  const qreal perUnit = mph ? kKmPerMile : 1.0;
  const int top = mph ? 130 : 220;
  for (int v = 0; v <= top; v += 10) {
    const qreal kmh = v * perUnit;
    const bool major = v % 20 == 0;
    p.setPen(QPen(major ? kTextLight : QColor(110, 110, 114), major ? 1.6 : 1.0));
    p.drawLine(OnDial(origin, Dial::kRadius - (major ? 5 : 2), kmh),
               OnDial(origin, Dial::kRadius + 2, kmh));
    if (major && v % (mph ? 20 : 40) == 0) {
      const QPointF at = OnDial(origin, Dial::kRadius - 14, kmh);
      DrawLabel(p, QRectF(at.x() - 12, at.y() - 6, 24, 12), QString::number(v), kTextDim, 9, false);
    }
  }
  DrawLabel(p, QRectF(c.x() - 20, c.y() + 18, 40, 12), mph ? "mph" : "km/h", QColor(110, 110, 114),
            9, false);
}

QRectF ToRectF(const mainlayout::Rect& r) { return QRectF(r.x, r.y, r.width, r.height); }

QRectF StaticRect(mainlayout::StaticRole role) {
  return ToRectF(mainlayout::FindStatic(role).rect);
}

// The main window's background: fields and frames under the controls of the layout table,
// the dial in km/h or mph.
void PaintMainWindow(QPainter& p, bool mph) {
  using mainlayout::StaticRole;
  const QRectF all(0, 0, mainlayout::kWidth, mainlayout::kHeight);
  FillVertical(p, all, QColor(38, 38, 41), QColor(30, 30, 32));
  // Title bar, down to the video frame (the camera label sits on it).
  FillVertical(p, QRectF(0, 0, all.width(), 40), QColor(44, 44, 47), QColor(36, 36, 39));
  p.fillRect(QRectF(0, 40, all.width(), 1), QColor(20, 20, 22));
  Wordmark(p, QRectF(16, 8, 200, 26), 18);
  // Video area.
  const QRectF video = ToRectF(mainlayout::kVideoArea);
  p.fillRect(video.adjusted(-1, -1, 1, 1), QColor(16, 16, 17));
  p.fillRect(video, Qt::black);
  DrawSymbol(p, QRectF(video.center() - QPointF(40, 40), QSizeF(80, 80)), "videocam",
             QColor(40, 40, 42), 1.0);
  // Graph panel with its two row captions.
  const QRectF graph = ToRectF(mainlayout::kGraph);
  Panel(p, QRectF(6, graph.top() - 2, graph.right() + 2 - 6, graph.height() + 4), kBackground25);
  p.fillRect(StaticRect(StaticRole::GraphUpperCaption), kPanel70);
  p.fillRect(StaticRect(StaticRole::GraphLowerCaption), kPanel70);
  p.fillRect(graph, QColor(20, 20, 21));
  // Bottom bar: time and name fields, brightness symbol.
  const QRectF time = StaticRect(StaticRole::Time);
  const QRectF name = StaticRect(StaticRole::RecordingName);
  p.fillRect(QRectF(0, 567, all.width(), 1), QColor(20, 20, 22));
  Panel(p,
        QRectF(time.left() - 2, time.top() - 2, name.right() + 2 - (time.left() - 2),
               time.height() + 4),
        kPanel51);
  p.fillRect(time, kPanel51);
  p.fillRect(QRectF(time.right() + 0.5, time.top() + 1, 1, time.height() - 2), QColor(70, 70, 74));
  p.fillRect(name, kPanel51);
  const QRectF brightness = ToRectF(mainlayout::FindSlider(mainlayout::id::kBrightnessSlider).rect);
  DrawSymbol(p, QRectF(brightness.left() - 20, brightness.top() - 2, 17, 17), "brightness_6",
             kTextDim, 0.95);
  // Right column: list frame, memo, dial and trip figures.
  const QRectF list = ToRectF(mainlayout::kRecordList);
  p.fillRect(list.adjusted(-1, -1, 1, 1), QColor(16, 16, 17));
  p.fillRect(list, Qt::black);
  const QRectF memoCaption = StaticRect(StaticRole::MemoCaption);
  Panel(p, QRectF(list.left(), 313, list.width(), 82), kBackground25);
  p.fillRect(QRectF(list.left() + 1, 314, list.width() - 2, 28), kPanel47);
  p.fillRect(memoCaption, kPanel47);
  DrawSymbol(p, QRectF(memoCaption.left() - 13, 320, 12, 16), "notes", kTextDim, 0.9);
  Panel(p, QRectF(list.left(), 400, list.width(), 194), kBackground25);
  p.fillRect(QRectF(826, 545, 184, 1), QColor(48, 48, 50));
  PaintDial(p, ToRectF(mainlayout::kGauge).topLeft(), mph);
}

// The application icon: the accent plate with a camera lens and a road line.
void PaintApplicationIcon(QPainter& p, QSizeF size) {
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size.width();
  const QRectF plate(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
  FillVertical(p, plate, QColor(52, 52, 56), QColor(28, 28, 30), s * 0.18);
  p.setPen(QPen(kAccent, s * 0.035));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(plate.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02), s * 0.16, s * 0.16);
  // A road narrowing towards the horizon.
  QPainterPath road;
  road.moveTo(s * 0.22, s * 0.86);
  road.lineTo(s * 0.45, s * 0.52);
  road.lineTo(s * 0.55, s * 0.52);
  road.lineTo(s * 0.78, s * 0.86);
  road.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 96));
  p.drawPath(road);
  p.setPen(QPen(kAccent, s * 0.025, Qt::DashLine, Qt::FlatCap));
  p.drawLine(QPointF(s * 0.5, s * 0.55), QPointF(s * 0.5, s * 0.84));
  // The camera's lens above the road.
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawEllipse(QPointF(s * 0.5, s * 0.32), s * 0.17, s * 0.17);
  p.setBrush(QColor(25, 25, 25));
  p.drawEllipse(QPointF(s * 0.5, s * 0.32), s * 0.1, s * 0.1);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(s * 0.46, s * 0.28), s * 0.03, s * 0.03);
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
  out.push_back({bitmap::kMainWindow, SizeOf(bitmap::kMainWindow),
                 [](QPainter& p) { PaintMainWindow(p, false); }});
  // The gauge's place of the background with the dial in mph, laid over it in that unit.
  out.push_back({bitmap::kGaugeDialMph, SizeOf(bitmap::kGaugeDialMph), [](QPainter& p) {
                   p.translate(-mainlayout::kGauge.x, -mainlayout::kGauge.y);
                   PaintMainWindow(p, true);
                 }});
  const QSize loading = SizeOf(bitmap::kLoadingDialog);
  out.push_back({bitmap::kLoadingDialog, loading, [loading](QPainter& p) {
                   PaintDialogFrame(p, loading, true);
                   p.fillRect(QRectF(20, 111, loading.width() - 40, 1), QColor(44, 44, 47));
                 }});
  const QSize wait = SizeOf(bitmap::kWaitNotice);
  out.push_back(
      {bitmap::kWaitNotice, wait, [wait](QPainter& p) { PaintDialogFrame(p, wait, true); }});
  const QSize about = SizeOf(bitmap::kAboutWindow);
  out.push_back({bitmap::kAboutWindow, about, [about](QPainter& p) {
                   PaintDialogFrame(p, about, true);
                   DrawSymbol(p, QRectF(20, 40, 56, 46), "directions_car", kAccent, 0.8);
                 }});
  const QSize memo = SizeOf(bitmap::kMemoDialog);
  out.push_back({bitmap::kMemoDialog, memo, [memo](QPainter& p) {
                   PaintDialogFrame(p, memo, false);
                   p.fillRect(QRectF(1, 1, memo.width() - 2, 27), kPanel47);
                   p.fillRect(QRectF(1, 1, memo.width() - 2, 2), kAccent);
                   DrawSymbol(p, QRectF(8, 6, 16, 20), "notes", kTextDim, 0.8);
                   // A hairline around the memo edit.
                   p.fillRect(QRectF(11, 29, 318, 272), kLine);
                   p.fillRect(QRectF(12, 30, 316, 270), kBackground25);
                 }});
  const QSize rearSmall = SizeOf(bitmap::kRearWindowSmall);
  out.push_back({bitmap::kRearWindowSmall, rearSmall,
                 [rearSmall](QPainter& p) { PaintRearWindow(p, rearSmall, 19); }});
  const QSize rearLarge = SizeOf(bitmap::kRearWindowLarge);
  out.push_back({bitmap::kRearWindowLarge, rearLarge,
                 [rearLarge](QPainter& p) { PaintRearWindow(p, rearLarge, 40); }});
  // Map windows: a thin frame around the map (small), a header strip with the buttons over
  // the map (large, map at 3, 41).
  const QSize smallMap = SizeOf(bitmap::kSmallMapWindow);
  out.push_back({bitmap::kSmallMapWindow, smallMap,
                 [smallMap](QPainter& p) { PaintRearWindow(p, smallMap, 3); }});
  const QSize largeMap = SizeOf(bitmap::kLargeMapWindow);
  out.push_back({bitmap::kLargeMapWindow, largeMap, [largeMap](QPainter& p) {
                   PaintRearWindow(p, largeMap, 41);
                   Wordmark(p, QRectF(80, 8, 160, 24), 12);
                 }});
  const QSize icon = SizeOf(bitmap::kApplicationIcon);
  out.push_back(
      {bitmap::kApplicationIcon, icon, [icon](QPainter& p) { PaintApplicationIcon(p, icon); }});
}

}  // namespace skin
