/*
 * Shows a frameless, skinned about dialog and lets the user drag it, close it or open the home
 * page. The constructor loads the background bitmap, sizes the window from it and the number of
 * key help lines, places the texts and buttons, and then has the key rows laid out below the
 * bitmap. The size must be fixed before the close button and the key rows are placed, because both
 * use width(). Later painting draws the same bitmap again, and showing the dialog centres it on
 * its owner.
 */
#include "ui/main/AboutDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <QWindow>

#include "playback/KeyBindings.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  // The context must equal the one in QT_TRANSLATE_NOOP; otherwise the lookup misses and the
  // English source comes back.
  return QCoreApplication::translate("AboutDialog", source);
}

constexpr const char* kVersion = QT_TRANSLATE_NOOP("AboutDialog", "Version %1");
const QColor kTextColour{255, 204, 0};
const QColor kTextBackground{25, 25, 25};
const QColor kLinkColour{60, 90, 190};
const QColor kKeyTextColour{204, 204, 204};
constexpr skin::Faces kCloseFaces{2036, 2036, 2037, 2038};
// The key list under the background: rows of a key column and an action column.
constexpr int kKeyRowHeight = 18;
constexpr int kKeyMargin = 10;
constexpr int kKeyColumnWidth = 58;

SkinLabel* Line(QWidget* parent, const QString& text, const QFont& font, QRect place) {
  auto* line = new SkinLabel(parent);
  line->SetLabelFont(font);
  line->SetTextColour(kTextColour);
  line->SetBackgroundColour(kTextBackground);
  line->SetText(text);
  line->setGeometry(place);
  return line;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner, const QString& homePage, const QFont& font,
                         const QFont& keysFont)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  // The program's name and version, as `roadlog --version` prints them.
  const QString name = QStringLiteral("Roadlog");
  const QString version = QCoreApplication::applicationVersion();
  setWindowTitle(version.isEmpty() ? name : name + u' ' + version);
  background_ = LoadSkinBitmap(skin::bitmap::kAboutWindow);
  // The size is in logical pixels: a 728 × 300 bitmap with a pixel ratio of 2 counts as 364 × 150.
  const QSize top =
      background_.isNull() ? QSize(364, 150) : background_.deviceIndependentSize().toSize();
  const int keys = static_cast<int>(KeyHelpLines().size());
  // With a top of 150 and 10 key lines the height is 150 + 20 + 180 = 350.
  setFixedSize(top.width(), top.height() + 2 * kKeyMargin + keys * kKeyRowHeight);
  Line(this, name, font, QRect(84, 44, 260, 20));
  Line(this, version.isEmpty() ? QString() : TranslatedText(kVersion).arg(version), font,
       QRect(84, 64, 260, 20));

  auto* close = new SkinButton(this, kCloseId);
  close->SetSkin(kCloseFaces.normal, kCloseFaces.pressed, kCloseFaces.hover, kCloseFaces.disabled,
                 0);
  close->setGeometry(width() - 24 - 6, 5, 24, 16);
  close->setFocusPolicy(Qt::NoFocus);
  connect(close, &QAbstractButton::clicked, this, &QDialog::accept);

  link_ = new SkinButton(this, kLinkId);
  const int strip = skin::bitmap::kAboutLink;
  link_->SetSkin(strip, strip, strip, strip, 0);
  link_->setGeometry(88, 88, 250, 20);
  link_->setText(homePage);
  link_->setFont(font);
  link_->SetTextColour(kLinkColour);
  link_->SetHoverTextColour(kLinkColour.lighter(140));
  link_->setCursor(Qt::PointingHandCursor);
  link_->setFocusPolicy(Qt::NoFocus);
  // The button exists even without an address, so LinkButton() has an object to return.
  link_->setVisible(!homePage.isEmpty());
  // The address is captured by copy, since the reference parameter may be gone when the click
  // comes.
  connect(link_, &QAbstractButton::clicked, this,
          [homePage] { QDesktopServices::openUrl(QUrl(homePage)); });
  BuildKeyList(keysFont);
}

void AboutDialog::BuildKeyList(const QFont& font) {
  // Must give the same height as the constructor's calculation, or the rows no longer fit the
  // space reserved for them.
  const int top =
      background_.isNull() ? 150 : background_.deviceIndependentSize().toSize().height();
  int y = top + kKeyMargin;
  for (const KeyHelp& help : KeyHelpLines()) {
    SkinLabel* key =
        Line(this, KeysText(help), font, QRect(kKeyMargin, y, kKeyColumnWidth, kKeyRowHeight));
    key->SetFormat(int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine);
    const int actionX = kKeyMargin + kKeyColumnWidth;
    // At a width of 364 the action column starts at 68 and gets 364 - 68 - 10 = 286.
    SkinLabel* action = Line(this, ActionText(help), font,
                             QRect(actionX, y, width() - actionX - kKeyMargin, kKeyRowHeight));
    action->SetFormat(int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine);
    action->SetTextColour(kKeyTextColour);
    y += kKeyRowHeight;
  }
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QWidget* owner = parentWidget()) {
    const QPoint centre = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() / 2));
    move(centre - QPoint(width() / 2, height() / 2));
  }
}

void AboutDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The bitmap covers just the top part, so the fill supplies the ground behind the key rows.
  painter.fillRect(rect(), kTextBackground);
  painter.drawPixmap(0, 0, background_);
}

void AboutDialog::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  if (QWindow* window = windowHandle()) window->startSystemMove();
}
