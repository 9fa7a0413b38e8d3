// roadlog-skin-gallery OUT.png: renders the main window's skinned layout, every button face
// in its states, the gauge at several speeds, the controls in their states and each
// message-box kind onto one sheet.
#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

#include "MainWindowMock.h"
#include "app/Language.h"
#include "app/Translation.h"
#include "ui/skin/SkinSlider.h"
#include "ui/main/LayoutQt.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinMessageBox.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinFont.h"

namespace {

// Paints a single image from top to bottom and writes it as a PNG. main owns the image and its
// painter and passes that painter to the small helpers, which draw captions, live widgets, message
// boxes and rows of button pictures at fixed positions. Real controls are set up, put into the
// wanted state and rendered into the painter, while plain skin pictures are loaded by id and drawn
// directly. The running y in main moves each lower section down by the height of the one before,
// so a taller section pushes the rest downwards. No event loop runs, so whatever a control needs
// must happen in direct calls.
const QColor kSheet{18, 18, 20};
const QColor kCaption{153, 153, 153};

// The y is the text's baseline, not its top, because drawText takes a point. The font and pen stay
// set on the painter afterwards, so later text must set its own.
void Caption(QPainter& p, int x, int y, const QString& text) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kCaption);
  p.drawText(QPoint(x, y), text);
}

void Small(QPainter& p, int x, int y, const QString& text) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(10);
  p.setFont(f);
  p.setPen(QColor(110, 110, 114));
  p.drawText(QPoint(x, y), text);
}

void RenderWidget(QPainter& p, QWidget* w, QPoint at) {
  // Applies the style and font to a widget that may never have been shown, before it is drawn.
  w->ensurePolished();
  w->render(&p, at, QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
}

// One message box of each kind, laid out as it shows.
void RenderBox(QPainter& p, QPoint at, int kind, const QString& first, const QString& second,
               bool wait = false, const QString& c1 = {}, const QString& c2 = {},
               bool centred = true) {
  SkinMessageBox box;
  box.kind = kind;
  box.firstLine = first;
  box.secondLine = second;
  box.waitNotice = wait;
  box.firstCaption = c1;
  box.secondCaption = c2;
  box.centreFirstLine = centred;
  // The box is really shown, so it gets a place off the screen and zero opacity. A wait notice is
  // 121 pixels high, the other kinds 150.
  box.placement = QRect(-1000, -1000, SkinMessageBox::kWidth, wait ? 121 : 150);
  box.setWindowOpacity(0);
  box.show();
  // repaint() paints at once, whereas update() would wait for an event loop.
  box.repaint();
  RenderWidget(p, &box, at);
  box.hide();
}

// The four pictures of a button (disabled, normal, pressed, hover).
void FaceRow(QPainter& p, int x, int y, int disabled, int normal, int pressed, int hover) {
  int cx = x;
  for (int id : {disabled, normal, pressed, hover}) {
    const QPixmap pm = LoadSkinBitmap(id);
    if (!pm.isNull()) p.drawPixmap(cx, y, pm);
    // A picture that fails to load still takes 30 pixels, so its gap shows and the later states do
    // not slide into its place.
    cx += pm.isNull() ? 30 : pm.width() + 4;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the first widget, pixmap or font and outlive them all; locals are destroyed
  // in reverse order, so it goes last.
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: roadlog-skin-gallery OUT.png\n");
    return 2;
  }
  // The sheet shows the texts in the build's language, with its fonts.
  const InstalledTranslation translation(kBuildLanguageIndex);
  QImage sheet(1460, 1420, QImage::Format_RGB32);
  sheet.fill(kSheet);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);

  // The main window.
  Caption(p, 20, 24, "Main window");
  std::unique_ptr<QWidget> main(BuildMainWindowMock());
  // Lets show() run the normal layout and show handling without a window appearing on the desktop.
  main->setAttribute(Qt::WA_DontShowOnScreen);
  main->show();
  RenderWidget(p, main.get(), {20, 34});
  // Value pop-up over the time slider, as while dragging.
  ColorToolTip tip;
  tip.Create(46, 20);
  tip.SetBackgroundColour(QColor(51, 51, 51));
  tip.SetTextColour(Qt::white);
  tip.SetFrameColour(QColor(110, 110, 110));
  const QFont fa = SkinFont(skin::FontRole::A, kBuildLanguageIndex);
  tip.SetLabelFont(fa);
  tip.setAttribute(Qt::WA_DontShowOnScreen);
  tip.Show(QStringLiteral("01:15"), 0, 0);
  // The sheet position is the window's origin (20, 34) plus an offset inside the window. 23 is
  // half the tip's width of 46, and the result is (541, 509).
  RenderWidget(p, &tip, {20 + 90 + 450 - 23 + 4, 34 + 497 - 22});

  // Message boxes, to the right of the main window.
  const int bx = 1070;
  Caption(p, bx, 24, "Message box kinds");
  RenderBox(p, {bx, 34}, 4, QStringLiteral("終了しますか？"), {});
  RenderBox(p, {bx, 194}, 48, QStringLiteral("The recording cannot be played."),
            QStringLiteral("240315_142530_E.mp4"));
  RenderBox(p, {bx, 354}, 64, QStringLiteral("Model : BLACKBOX\nVer. 1.0.7"), {}, false, {}, {},
            false);
  RenderBox(p, {bx, 514}, 4, QStringLiteral("Capture saved."), {}, false, QStringLiteral("Open"),
            QStringLiteral("Close"));
  RenderBox(p, {bx, 674}, 64, QStringLiteral("Preparing the report..."), {}, true);
  // Boxes follow each other 160 pixels apart, but the wait notice above is shorter, so this one
  // comes 135 below it: 674 + 135 = 809.
  RenderBox(p, {bx, 809}, 1, QStringLiteral("Delete the bookmark?"), QStringLiteral("[ 01:15 ]"));

  // Button faces.
  int y = 668;
  Caption(p, 20, y, "Button faces: disabled, normal, pressed, hover");
  y += 12;
  // Every button of the main window, then the companion windows' buttons.
  std::vector<skin::Faces> faces;
  for (const mainlayout::ButtonPlacement& b : mainlayout::kButtons) {
    if (b.id != mainlayout::id::kCameraLabel) faces.push_back(b.faces);
  }
  for (const skin::Faces& f :
       {skin::bitmap::kRearZoom, skin::bitmap::kRearExpand, skin::bitmap::kRearUndock,
        skin::bitmap::kRearDock, skin::bitmap::kRearNextCamera, skin::bitmap::kDialogButton}) {
    faces.push_back(f);
  }
  int col = 0;
  int rowY = y;
  for (const auto& f : faces) {
    // Four buttons to a row, 260 pixels apart; the fifth wraps to x = 20, 30 pixels lower.
    const int x = 20 + col * 260;
    // A disabled id of 0 means the button has no such picture, so the normal one stands in.
    FaceRow(p, x, rowY, f.disabled ? f.disabled : f.normal, f.normal, f.pressed, f.hover);
    if (++col == 4) {
      col = 0;
      rowY += 30;
    }
  }
  // When the last row is full, rowY has already moved on to an empty row, which makes the gap 30
  // pixels larger.
  y = rowY + 44;

  // Gauge at several speeds.
  Caption(p, 20, y, "Speed gauge");
  const QPixmap background = LoadSkinBitmap(skin::bitmap::kMainWindow);
  int gx = 20;
  for (int kmh : {0, 40, 72, 120, 180, 220}) {
    // One needle picture per 2.5 km/h in integer arithmetic: 72 gives 144 / 5 = 28, so needle 27.
    // Speed 0 gives -1, which the clamp raises to 0, and high speeds stop at the last needle.
    const int k = std::clamp(kmh * 2 / 5 - 1, 0, skin::bitmap::kGaugeNeedles - 1);
    p.drawPixmap(QPoint(gx, y + 10), background, mainlayout::ToQRect(mainlayout::kGauge));
    // A region is made from a one-bit bitmap, hence the conversion to mono. It starts at the
    // origin and must be shifted by the same offset as the needle picture.
    QRegion shape(QBitmap::fromImage(LoadSkinImage(skin::bitmap::GaugeMask(k))
                                         .convertToFormat(QImage::Format_Mono)
                                         .createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor)));
    // Restoring drops the clip, which would otherwise cut off the speed text and everything drawn
    // later.
    p.save();
    p.setClipRegion(shape.translated(gx, y + 10));
    p.drawPixmap(gx, y + 10, LoadSkinBitmap(skin::bitmap::GaugeNeedle(k)));
    p.restore();
    Small(p, gx + 50, y + 136, QStringLiteral("%1 km/h").arg(kmh));
    gx += 145;
  }

  // Controls in their states.
  const int cx = 900;
  Caption(p, cx, y, "Slider: disabled, played, dragging");
  int sy = y + 12;
  for (int state = 0; state < 3; ++state) {
    SkinSlider slider(nullptr, 1);
    slider.SetSkin(skin::bitmap::kLevelStrip, 100, 14, skin::bitmap::kSliderThumbWidth,
                   skin::bitmap::kSliderThumbHeight);
    slider.SetRangeMax(99);
    slider.SetSelection(99);
    slider.SetPos(60);
    slider.SetValue(60);
    if (state == 0) slider.setEnabled(false);
    if (state == 2) {
      // Presses 4 pixels into the thumb, at half the strip's height of 14. sendEvent delivers at
      // once, and no release follows, so the slider is still dragging when it is rendered.
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(slider.Model().ThumbX() + 4, 7),
                        QPointF(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&slider, &press);
    }
    RenderWidget(p, &slider, {cx + state * 120, sy});
  }
  sy += 34;
  Caption(p, cx, sy, "Texts and edit");
  SkinLabel label;
  label.resize(150, 22);
  label.SetTextColour(QColor(153, 153, 153));
  label.SetBackgroundColour(QColor(47, 47, 47));
  label.SetBorderColour(QColor(80, 80, 84));
  label.SetBorderWidth(1);
  label.SetLabelFont(fa);
  label.SetText(QStringLiteral("Skinned static, bordered"));
  RenderWidget(p, &label, {cx, sy + 10});
  SkinEdit edit(nullptr, 26001);
  edit.resize(180, 22);
  edit.SetBackgroundColour(QColor(25, 25, 25));
  edit.SetTextColour(QColor(204, 204, 204));
  edit.SetLightBorderColour(QColor(20, 20, 20));
  edit.SetDarkBorderColour(QColor(80, 80, 84));
  edit.SetBorderWidth(1);
  edit.SetEditFont(12, false);
  edit.SetAlignment(1);
  edit.SetText(QStringLiteral("[GMT +09:00] Asia / Tokyo"));
  edit.setAttribute(Qt::WA_DontShowOnScreen);
  edit.show();
  RenderWidget(p, &edit, {cx + 160, sy + 10});

  // Backgrounds and page pictures.
  y += 160;
  Caption(p, 20, y, "Rear video window, memo dialog, about window");
  p.drawPixmap(20, y + 10, LoadSkinBitmap(2284));
  {
    // The rear window's controls in place.
    SkinButton caption;
    caption.SetSkin(2286, 2286, 2286, 2286, 0);
    caption.resize(104, 18);
    caption.setText(QStringLiteral("カメラ 2"));
    caption.SetTextColour(QColor(204, 204, 204));
    caption.setFont(fa);
    RenderWidget(p, &caption, {20 + 41, y + 10});
    p.drawPixmap(20 + 174, y + 11, LoadSkinBitmap(2235));
    p.drawPixmap(20 + 199, y + 11, LoadSkinBitmap(2032));
    // Starts 2 pixels right and 19 down from the picture's corner, where PaintRearWindow begins
    // the video area under a 19-pixel strip.
    p.fillRect(QRect(22, y + 29, 220, 165), QColor(30, 34, 44));
  }
  QPixmap memo = LoadSkinBitmap(2009);
  p.drawPixmap(264, y + 10,
               memo.scaled(memo.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.drawPixmap(450, y + 10, LoadSkinBitmap(3011));
  Caption(p, 830, y, "Map page buttons, list icons, scroll skin, report pictures");
  int mx = 830;
  for (int id : {210, 211, 205, 206, 208, 207, 209, 202, 204, 203}) {
    const QPixmap pm = LoadSkinBitmap(id);
    // The plate reaches 2 pixels beyond the picture on either side; with a step of width + 8,
    // neighbouring plates stay 4 pixels apart.
    p.fillRect(QRect(mx - 2, y + 10, pm.width() + 4, 28), QColor(170, 190, 160));
    p.drawPixmap(mx, y + 12, pm);
    mx += pm.width() + 8;
  }
  p.drawPixmap(830, y + 48, LoadSkinBitmap(2010));
  p.drawPixmap(830, y + 72, LoadSkinBitmap(2219));
  p.drawPixmap(830, y + 96, LoadSkinBitmap(2220));
  // Stretched to exactly this size, since scaled() ignores the aspect ratio by default; the two
  // pictures after it keep theirs.
  p.drawPixmap(970, y + 48, LoadSkinBitmap(2002).scaled(234, 78));
  p.drawPixmap(1220, y + 48,
               LoadSkinBitmap(215).scaled(143, 83, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.drawPixmap(1220, y + 136,
               LoadSkinBitmap(216).scaled(143, 133, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  for (int i = 0; i < 4; ++i) {
    p.drawPixmap(830 + i * 60, y + 150, LoadSkinBitmap(2227 + i));
  }
  // Painting must be finished before the image is saved.
  p.end();
  // The path arrives in the system's local encoding, and the explicit format writes PNG whatever
  // the file's suffix.
  if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "roadlog-skin-gallery: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
