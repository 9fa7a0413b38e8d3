#include "MainWindowMock.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "telemetry/window/CMySliderCtrl.h"
#include "ui/skin/CSkinEdit.h"
#include "ui/skin/CSkinScrollWnd.h"
#include "ui/skin/CSkinStatic.h"
#include "ui/skin/CxSkinButton.h"
#include "ui/skin/SkinBitmaps.h"

namespace {

QFont FontA() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  return f;
}
QFont FontB() {
  QFont f = FontA();
  f.setBold(true);
  return f;
}
QFont FontC() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  f.setBold(true);
  return f;
}

struct ButtonSpec {
  int normal, pressed, hover, disabled;
  int x, y, w, h;
  bool enabled;
};

// Buttons of the main window in their start places (pause shown, play hidden, ...).
const ButtonSpec kButtons[] = {
    {2012, 2013, 2014, 2011, 565, 6, 52, 25, true},
    {2016, 2017, 2018, 2015, 622, 6, 52, 25, true},
    {2022, 2023, 2024, 2021, 679, 6, 52, 25, true},
    {2064, 2065, 2066, 2063, 736, 6, 52, 25, true},
    {2268, 2269, 2270, 2267, 793, 6, 52, 25, true},
    {2026, 2027, 2028, 2025, 850, 6, 52, 25, true},
    {2271, 2272, 2273, 2271, 907, 6, 52, 25, true},
    {2032, 2033, 2034, 2031, 961, 10, 24, 16, true},
    {2036, 2037, 2038, 2036, 986, 10, 24, 16, true},
    {2239, 2240, 2241, 2238, 985, 41, 24, 22, true},
    {2192, 2193, 2194, 2191, 990, 317, 24, 22, true},
    {2247, 2248, 2249, 2246, 10, 496, 23, 16, true},
    {2255, 2256, 2257, 2254, 65, 496, 23, 16, true},
    {2042, 2043, 2044, 2041, 11, 573, 23, 16, true},
    {2046, 2047, 2048, 2045, 37, 573, 23, 16, true},
    {2052, 2053, 2054, 2051, 63, 573, 23, 16, true},
    {2162, 2163, 2164, 2161, 89, 573, 23, 16, true},
    {2166, 2167, 2168, 2165, 115, 573, 23, 16, true},
    {2172, 2173, 2174, 2171, 141, 573, 23, 16, true},
    {2176, 2177, 2178, 2175, 167, 573, 23, 16, true},
    {2182, 2183, 2184, 0, 688, 574, 23, 16, true},
};

CxSkinButton* AddButton(QWidget* parent, const ButtonSpec& s) {
  auto* b = new CxSkinButton(parent);
  b->SetSkin(s.normal, s.pressed, s.hover, s.disabled, 0);
  b->setGeometry(s.x, s.y, s.w, s.h);
  b->setEnabled(s.enabled);
  return b;
}

CxSkinButton* AddTextButton(QWidget* parent, int normal, int pressed, int hover, QRect r,
                            const QString& text, QColor colour, QColor hot, int format,
                            const QFont& font) {
  auto* b = new CxSkinButton(parent);
  b->SetSkin(normal, pressed, hover, normal, 0);
  b->setGeometry(r);
  b->setText(text);
  b->SetTextColour(colour);
  b->SetHoverTextColour(hot);
  b->SetTextFormat(format);
  b->setFont(font);
  return b;
}

CSkinStatic* AddStatic(QWidget* parent, const QString& text, const QFont& font, int align,
                       QColor fg, QColor bg, QRect r) {
  auto* s = new CSkinStatic(parent);
  s->SetLabelFont(font);
  s->SetFormat(align | Qt::AlignVCenter | Qt::TextSingleLine);
  s->SetTextColour(fg);
  s->SetBackgroundColour(bg);
  s->SetText(text);
  s->setGeometry(r);
  return s;
}

// The background with a sample graph and a sample picture, as the running program shows it.
QPixmap BackgroundWithContent() {
  QPixmap bg = LoadSkinBitmap(3008);
  QPainter p(&bg);
  p.setRenderHint(QPainter::Antialiasing);
  // A calm night road in the video area.
  QLinearGradient sky(QPointF(0, 42), QPointF(0, 492));
  sky.setColorAt(0, QColor(18, 24, 36));
  sky.setColorAt(0.45, QColor(40, 46, 58));
  sky.setColorAt(0.46, QColor(34, 34, 36));
  sky.setColorAt(1, QColor(22, 22, 24));
  p.fillRect(QRect(10, 42, 800, 450), sky);
  QPolygonF road({QPointF(380, 250), QPointF(440, 250), QPointF(760, 492), QPointF(60, 492)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 46, 50));
  p.drawPolygon(road);
  p.setPen(QPen(QColor(230, 200, 90), 3, Qt::DashLine));
  p.drawLine(QPointF(410, 255), QPointF(410, 490));
  // Speed and G lines of the graph.
  QPolygonF speed, g;
  for (int i = 0; i <= 120; ++i) {
    const qreal x = 90 + i * 6;
    speed << QPointF(x, 521 + 43 - 2 - std::min(32.0, 14 + 12 * std::sin(i / 14.0) + i * 0.08));
    g << QPointF(x, 521 + 43 - 2 - (3 + (i % 17 == 0 ? 14 : 2 * std::abs(std::sin(i * 1.7)))));
  }
  p.setPen(QPen(QColor(60, 120, 40), 1));
  p.drawPolyline(speed);
  p.setPen(QPen(QColor(140, 40, 10), 1));
  p.drawPolyline(g);
  return bg;
}

}  // namespace

QWidget* BuildMainWindowMock() {
  auto* main = new QLabel;
  main->setFixedSize(1024, 600);
  main->setPixmap(BackgroundWithContent());
  for (const ButtonSpec& s : kButtons) AddButton(main, s);

  const QColor grey(153, 153, 153), light(204, 204, 204), white(255, 255, 255);
  AddTextButton(main, 2283, 2283, 2283, {298, 17, 228, 22}, QStringLiteral("カメラ 1"), light,
                light, 0, FontA());
  AddTextButton(main, 2198, 2199, 2200, {840, 40, 54, 23}, QStringLiteral("\u3000 常時"), grey,
                white, Qt::AlignLeft | Qt::AlignVCenter, FontA());
  AddTextButton(main, 2500, 2501, 2502, {896, 40, 54, 23}, QStringLiteral("\u3000 イベント"), grey,
                white, Qt::AlignLeft | Qt::AlignVCenter, FontA());
  AddTextButton(main, 2251, 2252, 2253, {34, 496, 30, 16}, QStringLiteral("1x"), grey,
                QColor(224, 134, 0), 0, FontB());

  const QColor bg25(25, 25, 25), bg51(51, 51, 51), bg47(47, 47, 47), bg70(70, 70, 70);
  AddStatic(main, "01:15 / 02:00", FontC(), Qt::AlignLeft, grey, bg51, {202, 571, 90, 20});
  AddStatic(main, "240315_142530_E.mp4", FontC(), Qt::AlignHCenter, grey, bg51,
            {294, 571, 250, 20});
  AddStatic(main, "72 km/h", FontC(), Qt::AlignRight, QColor(255, 204, 0), bg25,
            {887, 526, 63, 15});
  AddStatic(main, "メモ", FontA(), Qt::AlignLeft, grey, bg47, {834, 315, 156, 26});
  AddStatic(main, "総走行距離", FontA(), Qt::AlignLeft, grey, bg25, {826, 548, 94, 20});
  AddStatic(main, "12.4 km ", FontB(), Qt::AlignRight, white, bg25, {916, 548, 97, 20});
  AddStatic(main, "平均/最高速度", FontA(), Qt::AlignLeft, grey, bg25, {826, 569, 94, 20});
  AddStatic(main, "48 / 96 km/h ", FontB(), Qt::AlignRight, white, bg25, {916, 569, 97, 20});
  AddStatic(main, "衝撃", FontA(), Qt::AlignHCenter, grey, bg70, {8, 524, 51, 18});
  AddStatic(main, "速度", FontA(), Qt::AlignHCenter, grey, bg70, {8, 544, 51, 18});

  auto* memo = new CSkinEdit(main, 26000);
  memo->RecreateEdit(CSkinEdit::kReadOnly | CSkinEdit::kAutoVScroll);
  memo->SetEditFont(12, false);
  memo->SetTextColour(QColor(128, 128, 128));
  memo->SetBackgroundColour(bg25);
  memo->setGeometry(824, 343, 188, 47);
  memo->SetText(QStringLiteral("Rear-ended at the lights, other driver stopped."));

  // Speed gauge at 72 km/h: needle k stands for (k + 1) × 2.5 km/h.
  const int k = 72 * 2 / 5 - 1;
  auto* needle = new CxSkinButton(main);
  needle->SetSkin(2300 + 2 * k, 0, 0, 2300 + 2 * k, 2301 + 2 * k);
  needle->move(851, 418);
  needle->setEnabled(false);

  // Bookmark pins on the graph: set at 30 s, unset elsewhere.
  for (int i = 1; i < 24; ++i) {
    auto* pin = new CxSkinButton(main);
    const bool set = i == 6 || i == 15;
    pin->SetSkin(set ? 2195 : 2204, set ? 2196 : 2205, set ? 2196 : 2205, 0, set ? 2197 : 2206);
    pin->move(90 + i * 30 - 6, 521);
  }

  auto addSlider = [main](int id, int strip, QRect r, int max, int pos) {
    auto* s = new CMySliderCtrl(main, id);
    s->SetSkin(strip, r.width(), r.height(), 8, 14);
    s->move(r.topLeft());
    s->SetRangeMax(max);
    s->SetSelection(max);
    s->SetPos(pos);
    s->SetValue(pos);
    return s;
  };
  addSlider(1034, 2004, {90, 497, 720, 14}, 720, 450);
  addSlider(1035, 2005, {712, 575, 100, 14}, 99, 70);
  addSlider(1037, 2005, {580, 575, 100, 14}, 99, 50);

  // Record list with its skinned scroll bar.
  auto* list = new QListWidget(main);
  list->setGeometry(819, 73, 198, 234);
  list->setFrameShape(QFrame::NoFrame);
  list->setIconSize(QSize(16, 20));
  list->setStyleSheet(
      "QListWidget { background: black; color: rgb(153,153,153); font: 12px 'Arial'; }"
      "QListWidget::item { height: 20px; }"
      "QListWidget::item:selected { background: rgb(70,58,16); color: rgb(255,204,0); }");
  const QImage strips[3] = {LoadSkinImage(2010), LoadSkinImage(2219), LoadSkinImage(2220)};
  for (int row = 0; row < 18; ++row) {
    const int type = row % 5 == 3 ? 1 : 0;
    const bool playing = row == 4;
    const int icon = row % 2 + (playing ? 2 : 0);
    auto* item = new QListWidgetItem(
        QIcon(QPixmap::fromImage(strips[type].copy(icon * 16, 0, 16, 20))),
        QStringLiteral("24/03/15  14:%1:30").arg(10 + row, 2, 10, QLatin1Char('0')), list);
    if (playing) item->setForeground(QColor(255, 204, 0));
  }
  CSkinScrollWnd::Attach(2002, list);
  return main;
}
