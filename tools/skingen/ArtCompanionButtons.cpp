// Buttons of the companion windows and dialogs: rear video window, graph bookmarks, message
// box and dialog buttons, about link.
#include <QPainterPath>

#include "Art.h"

namespace skin {
namespace {

enum class PinLook { Set, SetHot, Unset, UnsetHot };

// A bookmark pin over the graph: a round head at the top and a thin stem down the graph.
// The same shape, filled black, is the button's mask.
QPainterPath PinShape() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);  // overlapping parts add up
  path.addEllipse(QRectF(0.5, 0.5, 12, 12));
  path.addRect(QRectF(5, 10, 3, 34));
  return path.simplified();
}

void AddPin(ArtList& out, int id, PinLook look) {
  out.push_back({id, SizeOf(id), [look](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 13, 44), kBackground25);
                   p.setRenderHint(QPainter::Antialiasing);
                   const bool set = look == PinLook::Set || look == PinLook::SetHot;
                   const bool hot = look == PinLook::SetHot || look == PinLook::UnsetHot;
                   QColor head = set ? kAccent : QColor(96, 96, 100);
                   if (hot) head = set ? QColor(255, 232, 120) : kTextLight;
                   p.setPen(Qt::NoPen);
                   p.setBrush(set ? head.darker(140) : QColor(80, 80, 84));
                   p.drawRect(QRectF(5, 8, 3, 36));
                   p.setBrush(head);
                   p.drawEllipse(QRectF(0, 0, 13, 13));
                   p.setBrush(kBackground25);
                   p.drawEllipse(QRectF(4, 4, 5, 5));
                 }});
}

void AddPinMask(ArtList& out, int id) {
  out.push_back({id, SizeOf(id),
                 [](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 13, 44), Qt::white);
                   p.setPen(Qt::NoPen);
                   p.setBrush(Qt::black);
                   p.drawPath(PinShape());
                 },
                 true});
}

// A small triangle pointing back (-1) or on (+1): the graph's event buttons, in the shape of
// the event marks.
Glyph EventArrow(int direction) {
  return [direction](QPainter& p, const QRectF& r, const QColor& c) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const QPointF mid = r.center();
    const qreal half = 2.5;  // the triangle's half width; it is twice as tall
    const QPointF corners[] = {{mid.x() - direction * half, mid.y() - 2 * half},
                               {mid.x() - direction * half, mid.y() + 2 * half},
                               {mid.x() + direction * half, mid.y()}};
    p.drawPolygon(corners, 3);
  };
}

}  // namespace

void AddCompanionButtons(ArtList& out) {
  // Rear video window: zoom, expand, undock, dock (collapse reuses the minimise face), the
  // next camera.
  AddButton(out, bitmap::kRearZoom, Symbol("zoom_out_map", 0.85));
  AddButton(out, bitmap::kRearExpand, Symbol("expand_less", 1.0));
  AddButton(out, bitmap::kRearUndock, Symbol("open_in_new", 0.8));
  AddButton(out, bitmap::kRearDock, Symbol("input", 0.8));
  AddButton(out, bitmap::kRearNextCamera, Symbol("switch_video", 0.9));
  // Large map window: close, and map lock (docked) / unlock (free).
  AddButton(out, bitmap::kLargeMapClose, Symbol("close", 0.9));
  AddButton(out, bitmap::kLargeMapLock, Symbol("lock", 0.8));
  AddButton(out, bitmap::kLargeMapUnlock, Symbol("lock_open", 0.8));
  // Rear camera caption (one picture for every state).
  const QSize caption = SizeOf(bitmap::kRearCameraCaption);
  out.push_back({bitmap::kRearCameraCaption, caption,
                 [caption](QPainter& p) { DrawCaptionPlate(p, QRectF(QPointF(0, 0), caption)); }});
  // Message box and dialog buttons (normal and disabled, pressed, hover); the caption is
  // the button text.
  AddButton(out, bitmap::kDialogButton, nullptr, 3, kBackground25);
  // Graph bookmark pins: set (normal, hot, mask) and unset (normal, hot, mask).
  AddPin(out, bitmap::kPinSet, PinLook::Set);
  AddPin(out, bitmap::kPinSetHot, PinLook::SetHot);
  AddPinMask(out, bitmap::kPinSetMask);
  AddPin(out, bitmap::kPinUnset, PinLook::Unset);
  AddPin(out, bitmap::kPinUnsetHot, PinLook::UnsetHot);
  AddPinMask(out, bitmap::kPinUnsetMask);
  // Graph previous and next event buttons.
  AddButton(out, bitmap::kEventPrevious, EventArrow(-1), 2, kBackground25);
  AddButton(out, bitmap::kEventNext, EventArrow(+1), 2, kBackground25);
  // About window link: a flat strip under the address text.
  out.push_back({bitmap::kAboutLink, SizeOf(bitmap::kAboutLink), [](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 250, 20), kBackground25);
                   p.fillRect(QRectF(20, 18, 210, 1), QColor(60, 90, 190, 160));
                 }});
}

}  // namespace skin
