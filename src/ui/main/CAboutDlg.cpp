/*
 * Shows a frameless, skinned about dialog whose fixed size comes from its background bitmap, or
 * from a default when the bitmap is missing. The constructor places the labels, the close button
 * and the home page link; painting later draws the bitmap it loaded. CRoadlogDlg::OnAbout runs the
 * dialog modally, with playback interrupted around it.
 */
#include "ui/main/CAboutDlg.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <QWindow>

#include "ui/skin/CSkinStatic.h"
#include "ui/skin/CxSkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"

namespace {

const QColor kTextColour{255, 204, 0};
const QColor kTextBackground{25, 25, 25};
const QColor kLinkColour{60, 90, 190};
constexpr skin::Faces kCloseFaces{2036, 2036, 2037, 2038};

CSkinStatic* Line(QWidget* parent, const QString& text, const QFont& font, QRect place) {
  auto* line = new CSkinStatic(parent);
  line->SetLabelFont(font);
  line->SetTextColour(kTextColour);
  line->SetBackgroundColour(kTextBackground);
  line->SetText(text);
  line->setGeometry(place);
  return line;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner, const QString& homePage, const QFont& font)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Kestrix Viewer"));
  background_ = LoadSkinBitmap(skin::bitmap::kAboutWindow);
  // Must come before the close button is placed, which measures from width().
  setFixedSize(background_.isNull() ? QSize(364, 150)
                                    : background_.deviceIndependentSize().toSize());
  Line(this, QStringLiteral("Kestrix Viewer"), font, QRect(84, 44, 260, 20));
  Line(this, QString(), font, QRect(84, 64, 260, 20));

  auto* close = new CxSkinButton(this, kCloseId);
  close->SetSkin(kCloseFaces.normal, kCloseFaces.pressed, kCloseFaces.hover, kCloseFaces.disabled,
                 0);
  // Leaves 6 pixels at the right edge: at a width of 364 the button starts at 334 and ends at 358.
  close->setGeometry(width() - 24 - 6, 5, 24, 16);
  close->setFocusPolicy(Qt::NoFocus);
  connect(close, &QAbstractButton::clicked, this, &QDialog::accept);

  link_ = new CxSkinButton(this, kLinkId);
  const int strip = skin::bitmap::kAboutLink;
  // One bitmap serves all four states, so hovering shows through the text colour alone.
  link_->SetSkin(strip, strip, strip, strip, 0);
  link_->setGeometry(88, 88, 250, 20);
  link_->setText(homePage);
  link_->setFont(font);
  link_->SetTextColour(kLinkColour);
  link_->SetHoverTextColour(kLinkColour.lighter(140));
  link_->setCursor(Qt::PointingHandCursor);
  link_->setFocusPolicy(Qt::NoFocus);
  link_->setVisible(!homePage.isEmpty());
  connect(link_, &QAbstractButton::clicked, this,
          [homePage] { QDesktopServices::openUrl(QUrl(homePage)); });
}

void CAboutDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Without an owner the window system's position stands.
  if (QWidget* owner = parentWidget()) {
    const QPoint centre = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() / 2));
    move(centre - QPoint(width() / 2, height() / 2));
  }
}

void CAboutDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  // A frameless window has no title bar to drag, so a press on the dialog hands the move to the
  // window system.
  if (QWindow* window = windowHandle()) window->startSystemMove();
}
