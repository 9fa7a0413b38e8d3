/*
 * Builds a still picture of the player window from the real skin controls, filled with fixed
 * sample values. The controls get their places, faces, colours and fonts from the layout tables,
 * while the video scene and graph curves are painted straight into the background bitmap with
 * literal coordinates, which have to be kept in step with that bitmap. Everything is a child of
 * one label that shows this background. No signals are connected here, so the values stay as they
 * are set.
 */
#include "MainWindowMock.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "app/Language.h"
#include "ui/skin/SkinSlider.h"
#include "ui/main/LayoutQt.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinScrollBars.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinFont.h"

namespace {

namespace layout = mainlayout;

constexpr int kLanguage = kBuildLanguageIndex;

QFont Font(skin::FontRole role) { return SkinFont(role, kLanguage); }

// A button of the layout table as the window shows it while a recording plays.
SkinButton* AddButton(QWidget* parent, const layout::ButtonPlacement& b) {
  auto* button = new SkinButton(parent, b.id);
  // The last argument is the mask bitmap, which the gauge needle and the pins below do pass; the
  // table's buttons go without one.
  button->SetSkin(b.faces.normal, b.faces.pressed, b.faces.hover, b.faces.disabled, 0);
  button->setGeometry(layout::ToQRect(b.rect));
  // Texts sit in a table of their own and are matched by id. A button without an entry shows just
  // its picture.
  for (const layout::ButtonText& t : layout::kButtonTexts) {
    if (t.id != b.id) continue;
    button->setText(t.text.Translated());
    button->SetTextColour(layout::ToQColor(t.colour));
    button->SetHoverTextColour(layout::ToQColor(t.hoverColour));
    // Only left-aligned texts pass a format; the others pass 0.
    button->SetTextFormat(t.align == layout::Align::Left ? layout::ToTextFormat(t.align) : 0);
    button->setFont(Font(t.font));
  }
  return button;
}

// Takes the text as an argument instead of reading s.text, so that SampleText can put a sample
// value in its place.
SkinLabel* AddStatic(QWidget* parent, const layout::StaticPlacement& s, const QString& text) {
  auto* label = new SkinLabel(parent);
  label->SetLabelFont(Font(s.font));
  label->SetFormat(layout::ToTextFormat(s.align));
  label->SetTextColour(layout::ToQColor(s.colour));
  label->SetBackgroundColour(layout::ToQColor(s.background));
  label->SetText(text);
  label->setGeometry(layout::ToQRect(s.rect));
  return label;
}

// Sample texts of a drive in progress, by static role.
QString SampleText(const layout::StaticPlacement& s) {
  switch (s.role) {
    case layout::StaticRole::Time:
      return QStringLiteral("01:15 / 02:00");
    case layout::StaticRole::RecordingName:
      return QStringLiteral("240315_142530_E.mp4");
    case layout::StaticRole::Speed:
      return QStringLiteral("72 km/h");
    case layout::StaticRole::Distance:
      return QStringLiteral("12.4 km ");
    case layout::StaticRole::AverageMax:
      return QStringLiteral("48 / 96 km/h ");
    // Roles without a sample value keep their translated text from the table.
    default:
      return s.text.Translated();
  }
}

// The background with a sample graph and a sample picture, as the running program shows it.
QPixmap BackgroundWithContent() {
  QPixmap bg = LoadSkinBitmap(skin::bitmap::kMainWindow);
  QPainter p(&bg);
  p.setRenderHint(QPainter::Antialiasing);
  // A calm night road in the video area.
  QLinearGradient sky(QPointF(0, 42), QPointF(0, 492));
  // The stops at 0.45 and 0.46 nearly coincide, which makes a hard horizon instead of a blend: 42
  // + 0.45 × 450 = 244.5 and 42 + 0.46 × 450 = 249, just above the road's far edge at 250.
  sky.setColorAt(0, QColor(18, 24, 36));
  sky.setColorAt(0.45, QColor(40, 46, 58));
  sky.setColorAt(0.46, QColor(34, 34, 36));
  sky.setColorAt(1, QColor(22, 22, 24));
  p.fillRect(QRect(10, 42, 800, 450), sky);
  // 60 pixels wide at the horizon and 700 at the bottom of the picture, both centred on x = 410,
  // where the dashed line runs.
  QPolygonF road({QPointF(380, 250), QPointF(440, 250), QPointF(760, 492), QPointF(60, 492)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 46, 50));
  p.drawPolygon(road);
  p.setPen(QPen(QColor(230, 200, 90), 3, Qt::DashLine));
  p.drawLine(QPointF(410, 255), QPointF(410, 490));
  // Speed and G lines of the graph.
  QPolygonF speed, g;
  // 121 points 6 pixels apart span x = 90 to 810. Heights are measured up from y = 521 + 43 - 2 =
  // 562. Speed starts at 14, so y = 548, and drifts upwards; the cap of 32 holds its later peak,
  // around i = 110, at y = 530.
  for (int i = 0; i <= 120; ++i) {
    const qreal x = 90 + i * 6;
    speed << QPointF(x, 521 + 43 - 2 - std::min(32.0, 14 + 12 * std::sin(i / 14.0) + i * 0.08));
    // Every 17th point is a spike of 3 + 14 = 17 pixels; the rest ripple between 3 and 5.
    g << QPointF(x, 521 + 43 - 2 - (3 + (i % 17 == 0 ? 14 : 2 * std::abs(std::sin(i * 1.7)))));
  }
  p.setPen(QPen(QColor(60, 120, 40), 1));
  p.drawPolyline(speed);
  p.setPen(QPen(QColor(140, 40, 10), 1));
  p.drawPolyline(g);
  return bg;
}

}  // namespace

// The result has no parent, so the caller owns it, and deleting it deletes the controls. Later
// children are stacked above earlier ones, so where controls overlap, the order of creation is the
// order of painting.
QWidget* BuildMainWindowMock() {
  auto* main = new QLabel;
  main->setFixedSize(layout::kWidth, layout::kHeight);
  main->setPixmap(BackgroundWithContent());
  // Playing: every button enabled, of each pair the one a playing window shows.
  for (const layout::ButtonPlacement& b : layout::kButtons) {
    if (b.start != layout::Start::Hidden) AddButton(main, b);
  }
  for (const layout::StaticPlacement& s : layout::kStatics) AddStatic(main, s, SampleText(s));

  auto* memo = new SkinEdit(main, layout::kMemoDisplay.id);
  memo->RecreateEdit(SkinEdit::kReadOnly | SkinEdit::kAutoVScroll);
  const QFont memoFont = Font(skin::FontRole::Memo);
  // Only the size and weight of the role's font are passed on, not its family.
  memo->SetEditFont(memoFont.pixelSize(), memoFont.bold());
  memo->SetTextColour(layout::ToQColor(layout::kMemoDisplay.colour));
  memo->SetBackgroundColour(layout::ToQColor(layout::kMemoDisplay.background));
  memo->setGeometry(layout::ToQRect(layout::kMemoDisplay.rect));
  memo->SetText(QStringLiteral("Rear-ended at the lights, other driver stopped."));

  // Speed gauge at 72 km/h: needle k stands for (k + 1) × 2.5 km/h.
  const int k = 72 * 2 / 5 - 1;
  auto* needle = new SkinButton(main);
  // The needle is a disabled button, so the same picture serves as normal and disabled face, and
  // it needs no pressed or hover face. The mask gives it its shape.
  needle->SetSkin(skin::bitmap::GaugeNeedle(k), 0, 0, skin::bitmap::GaugeNeedle(k),
                  skin::bitmap::GaugeMask(k));
  needle->move(layout::kGauge.x, layout::kGauge.y);
  needle->setEnabled(false);

  // Bookmark pins on the graph: set at 30 s, unset elsewhere.
  for (int i = 1; i < 24; ++i) {
    auto* pin = new SkinButton(main);
    const bool set = i == 6 || i == 15;
    namespace bm = skin::bitmap;
    pin->SetSkin(set ? bm::kPinSet : bm::kPinUnset, set ? bm::kPinSetHot : bm::kPinUnsetHot,
                 set ? bm::kPinSetHot : bm::kPinUnsetHot, 0,
                 set ? bm::kPinSetMask : bm::kPinUnsetMask);
    pin->move(layout::kGraph.x + i * 30 - 6, layout::kGraph.y);
  }

  // Matched to kSliders by index, so a slider added to or moved in that table needs the same
  // change here. The gallery places its value pop-up by the 450 as well.
  const int samplePositions[] = {450, 70, 50};
  for (size_t i = 0; i < std::size(layout::kSliders); ++i) {
    const layout::SliderPlacement& placement = layout::kSliders[i];
    auto* slider = new SkinSlider(main, placement.id);
    slider->SetSkin(placement.strip, placement.rect.width, placement.rect.height,
                    skin::bitmap::kSliderThumbWidth, skin::bitmap::kSliderThumbHeight);
    slider->move(placement.rect.x, placement.rect.y);
    slider->SetRangeMax(placement.rangeMax);
    slider->SetSelection(placement.rangeMax);
    slider->SetPos(samplePositions[i]);
    slider->SetValue(samplePositions[i]);
  }

  // Record list with its skinned scroll bar.
  auto* list = new QListWidget(main);
  list->setGeometry(layout::ToQRect(layout::kRecordList));
  list->setFrameShape(QFrame::NoFrame);
  list->setIconSize(QSize(skin::bitmap::kListIconWidth, skin::bitmap::kListIconHeight));
  list->setStyleSheet(
      "QListWidget { background: black; color: rgb(153,153,153); font: 12px 'Arial'; }"
      "QListWidget::item { height: 20px; }"
      "QListWidget::item:selected { background: rgb(70,58,16); color: rgb(255,204,0); }");
  const QImage strips[3] = {LoadSkinImage(skin::bitmap::kIconStripNormal),
                            LoadSkinImage(skin::bitmap::kIconStripEvent),
                            LoadSkinImage(skin::bitmap::kIconStripUser)};
  for (int row = 0; row < 18; ++row) {
    // Rows 3, 8 and 13 take their icon from the event strip, the others from the normal one.
    const int type = row % 5 == 3 ? 1 : 0;
    const bool playing = row == 4;
    // Icons lie side by side in a strip: the first two alternate by row, and the playing row uses
    // the pair after them. Row 4 gives 0 + 2 = 2, cut out two icon widths from the left.
    const int icon = row % 2 + (playing ? 2 : 0);
    auto* item = new QListWidgetItem(
        QIcon(QPixmap::fromImage(strips[type].copy(icon * skin::bitmap::kListIconWidth, 0,
                                                   skin::bitmap::kListIconWidth,
                                                   skin::bitmap::kListIconHeight))),
        QStringLiteral("24/03/15  14:%1:30").arg(10 + row, 2, 10, QLatin1Char('0')), list);
    // The playing row is only coloured, not selected, in the same yellow the style sheet gives
    // selected text.
    if (playing) item->setForeground(QColor(255, 204, 0));
  }
  SkinScrollBars::Attach(skin::bitmap::kScrollBarSkin, list);
  return main;
}
