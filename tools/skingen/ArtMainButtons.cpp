// Button faces of the main window: tool bar, window buttons, list filters, sort and memo,
// playback speed and transport, sound.
#include <QPainterPath>

#include "Art.h"
#include "ui/main/MainWindowLayout.h"

namespace skin {
namespace {

namespace id = mainlayout::id;

// The pictures of a main-window button, as the layout table gives them.
const Faces& FacesOf(int controlId) { return mainlayout::FindButton(controlId)->faces; }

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
void AddFilter(ArtList& out, const Faces& faces, bool checked, const QColor& tint) {
  const std::pair<int, ButtonState> states[] = {{faces.normal, ButtonState::Normal},
                                                {faces.pressed, ButtonState::Pressed},
                                                {faces.hover, ButtonState::Hover}};
  for (const auto& [bitmapId, buttonState] : states) {
    const ButtonState state = buttonState;
    const QSize size = SizeOf(bitmapId);
    out.push_back(
        {bitmapId, size, [state, checked, tint, size](QPainter& p) {
           const QRectF r(QPointF(0, 0), size);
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
  AddButton(out, FacesOf(id::kFolder), Symbol("folder_open", 0.8));
  AddButton(out, FacesOf(id::kMap), Symbol("map", 0.8));
  AddButton(out, FacesOf(id::kCapture), Symbol("photo_camera", 0.8));
  AddButton(out, FacesOf(id::kPrint), Symbol("print", 0.8));
  AddButton(out, FacesOf(id::kFullScreen), Symbol("fullscreen", 0.9));
  AddButton(out, FacesOf(id::kConfig), Symbol("settings", 0.8));
  AddButton(out, FacesOf(id::kAbout), Symbol("info_outline", 0.8));
  // Window buttons (the collapse button of the rear window shares the minimise face).
  AddButton(out, FacesOf(id::kMinimise), Symbol("remove", 0.9));
  AddButton(out, FacesOf(id::kClose), Symbol("close", 0.9));
  // Sort and memo, on the right panel.
  AddButton(out, FacesOf(id::kSortAscending), Symbol("arrow_downward", 0.7));
  AddButton(out, FacesOf(id::kSortDescending), Symbol("arrow_upward", 0.7));
  AddButton(out, FacesOf(id::kMemo), Symbol("edit", 0.65), 3, kPanel47);
  // Playback speed: slower, the speed label's face (its text is the button caption), faster.
  AddButton(out, FacesOf(id::kSlower), SpeedStep(false));
  AddButton(out, FacesOf(id::kNormalSpeed), nullptr);
  AddButton(out, FacesOf(id::kFaster), SpeedStep(true));
  // Transport.
  AddButton(out, FacesOf(id::kPrevFile), Symbol("skip_previous"));
  AddButton(out, FacesOf(id::kPrevBookmark), BookmarkJump(-1));
  AddButton(out, FacesOf(id::kStepBack), Symbol("replay_5"));
  AddButton(out, FacesOf(id::kPlay), Symbol("play_arrow", 1.05));
  AddButton(out, FacesOf(id::kPause), Symbol("pause"));
  AddButton(out, FacesOf(id::kStepForward), Symbol("forward_5"));
  AddButton(out, FacesOf(id::kNextBookmark), BookmarkJump(1));
  AddButton(out, FacesOf(id::kNextFile), Symbol("skip_next"));
  // Sound on (mute command) and sound off (unmute command, one picture for every state).
  AddButton(out, FacesOf(id::kMute), Symbol("volume_up", 0.95));
  const int soundOff = FacesOf(id::kUnmute).normal;
  const QSize soundOffSize = SizeOf(soundOff);
  out.push_back({soundOff, soundOffSize, [soundOffSize](QPainter& p) {
                   const QRectF r(QPointF(0, 0), soundOffSize);
                   p.fillRect(r, kWindow);
                   DrawFace(p, r, ButtonState::Pressed);
                   DrawSymbol(p, r, "volume_off", kEvent, 0.95);
                 }});
  // List filters: check (included) and uncheck (excluded) faces for each recording type.
  AddFilter(out, FacesOf(id::kNormalCheck), true, kTextLight);
  AddFilter(out, FacesOf(id::kNormalUncheck), false, kTextLight);
  AddFilter(out, FacesOf(id::kEventCheck), true, kEvent);
  AddFilter(out, FacesOf(id::kEventUncheck), false, kEvent);
  AddFilter(out, FacesOf(id::kUserCheck), true, kParking);
  AddFilter(out, FacesOf(id::kUserUncheck), false, kParking);
  // Camera 1 label (one picture for every state; the caption is the button text).
  const int label = FacesOf(id::kCameraLabel).normal;
  const QSize labelSize = SizeOf(label);
  out.push_back({label, labelSize, [labelSize](QPainter& p) {
                   DrawCaptionPlate(p, QRectF(QPointF(0, 0), labelSize));
                   DrawSymbol(p, QRectF(8, 2, 18, 18), "videocam", kTextDim, 0.85);
                 }});
}

}  // namespace skin
