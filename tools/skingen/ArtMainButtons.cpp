// Button faces of the main window: tool bar, window buttons, list filters, sort and memo,
// playback speed and transport, sound.
#include <QPainterPath>

#include "Art.h"

namespace skin {
namespace {

const QSize kToolBar{52, 25};
const QSize kWindowButton{24, 16};
const QSize kTransport{23, 16};
const QSize kFilter{54, 23};

// A bookmark ribbon with a small arrow beside it, pointing back (-1) or forward (+1).
Glyph BookmarkJump(int direction) {
  return [direction](QPainter& p, const QRectF& r, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF mid = r.center();
    const qreal rx = mid.x() + direction * 2.5;
    QPainterPath ribbon;
    ribbon.moveTo(rx - 3, mid.y() - 5);
    ribbon.lineTo(rx + 3, mid.y() - 5);
    ribbon.lineTo(rx + 3, mid.y() + 5);
    ribbon.lineTo(rx, mid.y() + 2.5);
    ribbon.lineTo(rx - 3, mid.y() + 5);
    ribbon.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(ribbon);
    const qreal ax = mid.x() - direction * 5.5;
    QPainterPath arrow;
    arrow.moveTo(ax + direction * 2.5, mid.y() - 3.5);
    arrow.lineTo(ax - direction * 1.5, mid.y());
    arrow.lineTo(ax + direction * 2.5, mid.y() + 3.5);
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
  };
}

// A bold minus or plus for the playback speed steps.
Glyph SpeedStep(bool plus) {
  return [plus](QPainter& p, const QRectF& r, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPointF m = r.center();
    p.fillRect(QRectF(m.x() - 4, m.y() - 1, 8, 2), c);
    if (plus) p.fillRect(QRectF(m.x() - 1, m.y() - 4, 2, 8), c);
  };
}

// List filter face: a check box at the left edge (the button's caption starts after it).
void AddFilter(ArtList& out, int normal, bool checked, const QColor& tint) {
  const ButtonState states[] = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover};
  for (int i = 0; i < 3; ++i) {
    const ButtonState state = states[i];
    out.push_back(
        {normal + i, kFilter, [state, checked, tint](QPainter& p) {
           const QRectF r(0, 0, kFilter.width(), kFilter.height());
           p.fillRect(r, kWindow);
           p.setRenderHint(QPainter::Antialiasing);
           const QColor fill = state == ButtonState::Normal  ? QColor(44, 44, 47)
                               : state == ButtonState::Hover ? QColor(58, 58, 62)
                                                             : QColor(30, 30, 32);
           p.setPen(QPen(state == ButtonState::Normal ? kLine : QColor(96, 96, 100), 1));
           p.setBrush(fill);
           p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
           const QRectF box(4.5, 6.5, 10, 10);
           p.setBrush(checked ? tint : QColor(30, 30, 32));
           p.setPen(QPen(checked ? tint.darker(130) : QColor(110, 110, 114), 1));
           p.drawRoundedRect(box, 2, 2);
           if (checked) {
             QPainterPath tick;
             tick.moveTo(box.left() + 2.2, box.center().y());
             tick.lineTo(box.left() + 4.3, box.bottom() - 2.5);
             tick.lineTo(box.right() - 2, box.top() + 2.5);
             p.setPen(QPen(QColor(25, 25, 25), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(tick);
           }
         }});
  }
}

}  // namespace

void AddMainButtons(ArtList& out) {
  // Tool bar (disabled, normal, pressed, hover).
  AddButton(out, 2011, 2012, 2013, 2014, kToolBar, Symbol("folder_open", 0.8));
  AddButton(out, 2015, 2016, 2017, 2018, kToolBar, Symbol("map", 0.8));
  AddButton(out, 2021, 2022, 2023, 2024, kToolBar, Symbol("photo_camera", 0.8));
  AddButton(out, 2063, 2064, 2065, 2066, kToolBar, Symbol("print", 0.8));
  AddButton(out, 2267, 2268, 2269, 2270, kToolBar, Symbol("fullscreen", 0.9));
  AddButton(out, 2025, 2026, 2027, 2028, kToolBar, Symbol("settings", 0.8));
  AddButton(out, 0, 2271, 2272, 2273, kToolBar, Symbol("info_outline", 0.8));
  // Window buttons (the collapse button of the rear window shares the minimise face).
  AddButton(out, 2031, 2032, 2033, 2034, kWindowButton, Symbol("remove", 0.9));
  AddButton(out, 0, 2036, 2037, 2038, kWindowButton, Symbol("close", 0.9));
  // Sort and memo, on the right panel.
  AddButton(out, 2238, 2239, 2240, 2241, {24, 22}, Symbol("arrow_downward", 0.7));
  AddButton(out, 2242, 2243, 2244, 2245, {24, 22}, Symbol("arrow_upward", 0.7));
  AddButton(out, 2191, 2192, 2193, 2194, {24, 22}, Symbol("edit", 0.65), 3, kPanel47);
  // Playback speed: slower, the speed label's face (its text is the button caption), faster.
  AddButton(out, 2246, 2247, 2248, 2249, kTransport, SpeedStep(false));
  AddButton(out, 0, 2251, 2252, 2253, {30, 16}, nullptr);
  AddButton(out, 2254, 2255, 2256, 2257, kTransport, SpeedStep(true));
  // Transport.
  AddButton(out, 2041, 2042, 2043, 2044, kTransport, Symbol("skip_previous"));
  AddButton(out, 2045, 2046, 2047, 2048, kTransport, BookmarkJump(-1));
  AddButton(out, 2051, 2052, 2053, 2054, kTransport, Symbol("replay_5"));
  AddButton(out, 2155, 2156, 2157, 2158, kTransport, Symbol("play_arrow", 1.05));
  AddButton(out, 2161, 2162, 2163, 2164, kTransport, Symbol("pause"));
  AddButton(out, 2165, 2166, 2167, 2168, kTransport, Symbol("forward_5"));
  AddButton(out, 2171, 2172, 2173, 2174, kTransport, BookmarkJump(1));
  AddButton(out, 2175, 2176, 2177, 2178, kTransport, Symbol("skip_next"));
  // Sound on (mute command) and sound off (unmute command, one picture for every state).
  AddButton(out, 0, 2182, 2183, 2184, kTransport, Symbol("volume_up", 0.95));
  out.push_back({2186, kTransport, [](QPainter& p) {
                   const QRectF r(0, 0, kTransport.width(), kTransport.height());
                   p.fillRect(r, kWindow);
                   DrawFace(p, r, ButtonState::Pressed);
                   DrawSymbol(p, r, "volume_off", kEvent, 0.95);
                 }});
  // List filters: check (included) and uncheck (excluded) faces for each recording type.
  AddFilter(out, 2198, true, kTextLight);
  AddFilter(out, 2201, false, kTextLight);
  AddFilter(out, 2500, true, kEvent);
  AddFilter(out, 2503, false, kEvent);
  AddFilter(out, 2506, true, kParking);
  AddFilter(out, 2509, false, kParking);
  // Camera 1 label (one picture for every state; the caption is the button text).
  out.push_back({2283, {228, 22}, [](QPainter& p) {
                   DrawCaptionPlate(p, QRectF(0, 0, 228, 22));
                   DrawSymbol(p, QRectF(8, 2, 18, 18), "videocam", kTextDim, 0.85);
                 }});
}

}  // namespace skin
