/*
 * Runs a modal box that is configured through its public fields and answers 1 or 2. The caller
 * sets kind, texts and captions first; exec() then disables the owner, and showEvent calls Layout,
 * which turns the fields into pictures, texts, positions and visible buttons. Buttons, keys and
 * close requests all end in done(). The owner stays disabled after the box has closed, until the
 * destructor enables it again, so the box object's lifetime matters as much as its visibility.
 */
#include "ui/skin/SkinMessageBox.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "app/Language.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"
#include "ui/skin/SkinFont.h"

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  return QCoreApplication::translate("SkinMessageBox", source);
}

// QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup happens in TranslatedText
// when Layout runs. Both must name the same context or the translation is not found.
constexpr const char* kOk = QT_TRANSLATE_NOOP("SkinMessageBox", "Ok");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("SkinMessageBox", "Cancel");
constexpr const char* kYes = QT_TRANSLATE_NOOP("SkinMessageBox", "Yes");
constexpr const char* kNo = QT_TRANSLATE_NOOP("SkinMessageBox", "No");

constexpr int kBackgroundId = skin::bitmap::kLoadingDialog;
constexpr int kWaitBackgroundId = skin::bitmap::kWaitNotice;
constexpr int kIconQuestion = skin::bitmap::kIconQuestion;
constexpr int kIconWarning = skin::bitmap::kIconWarning;
constexpr int kIconCar = skin::bitmap::kIconInformation;
const QColor kBoxBackground{25, 25, 25};
const QColor kFirstLineColour{255, 204, 0};
const QColor kGrey{153, 153, 153};
const QColor kButtonHover{236, 88, 0};

// The main window's logical size, on which a box without placement is centred.
constexpr int kOwnerWidth = 1024;
constexpr int kOwnerHeight = 600;

SkinButton* MakeButton(QWidget* parent, int id) {
  auto* button = new SkinButton(parent, id);
  constexpr skin::Faces kFaces = skin::bitmap::kDialogButton;
  button->SetSkin(kFaces.normal, kFaces.pressed, kFaces.hover, kFaces.disabled, 0);
  button->SetTextColour(kGrey);
  button->SetHoverTextColour(kButtonHover);
  // Without focus on a button, key presses reach the dialog's keyPressEvent, which decides what
  // Enter and Escape do.
  button->setFocusPolicy(Qt::NoFocus);
  button->hide();
  return button;
}

SkinLabel* MakeLine(QWidget* parent, const QColor& colour) {
  auto* line = new SkinLabel(parent);
  line->SetTextColour(colour);
  line->SetBackgroundColour(kBoxBackground);
  line->hide();
  return line;
}

}  // namespace

// The owner is not passed to QDialog as parent, so it does not delete the box. owner_ is a
// QPointer and becomes null if the owner is destroyed first. A negative languageIndex selects the
// build's language.
SkinMessageBox::SkinMessageBox(QWidget* owner, int languageIndex)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      owner_(owner),
      languageIndex_(languageIndex < 0 ? kBuildLanguageIndex : languageIndex) {
  setWindowTitle(Title());
  setModal(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  icon_ = new SkinButton(this, kIconButtonId);
  // A disabled button shows its disabled face, which is why Layout passes the icon as both the
  // normal and the disabled picture.
  icon_->setEnabled(false);
  icon_->setFocusPolicy(Qt::NoFocus);
  ok_ = MakeButton(this, kOkButtonId);
  first_button_ = MakeButton(this, kFirstButtonId);
  second_button_ = MakeButton(this, kSecondButtonId);
  first_ = MakeLine(this, kFirstLineColour);
  second_ = MakeLine(this, kGrey);
  connect(first_, &SkinLabel::dragRequested, this, &SkinMessageBox::StartDrag);
  connect(second_, &SkinLabel::dragRequested, this, &SkinMessageBox::StartDrag);
  connect(first_button_, &QAbstractButton::clicked, this, [this] { done(kResultFirst); });
  connect(second_button_, &QAbstractButton::clicked, this, [this] { done(kResultCancel); });
  connect(ok_, &QAbstractButton::clicked, this, [this] { done(kResultCancel); });
  firstLineFont = SkinFont(skin::FontRole::B, languageIndex_);
  secondLineFont = buttonFont = SkinFont(skin::FontRole::A, languageIndex_);
}

SkinMessageBox::~SkinMessageBox() {
  // With reEnableOwner false the owner stays disabled, and enabling it is left to the caller.
  if (reEnableOwner && owner_) owner_->setEnabled(true);
}

SkinButton* SkinMessageBox::Button(int id) const {
  switch (id) {
    case kIconButtonId:
      return icon_;
    case kFirstButtonId:
      return first_button_;
    case kSecondButtonId:
      return second_button_;
    case kOkButtonId:
      return ok_;
    default:
      return nullptr;
  }
}

int SkinMessageBox::IconId() const {
  // iconKind changes the picture only: kind 4 with iconKind 48 shows the warning icon above Yes
  // and No.
  const int k = iconKind != -1 ? iconKind : kind;
  if (k == kYesNo) return kIconQuestion;
  if (k == kWarning) return kIconWarning;
  return kIconCar;
}

int SkinMessageBox::exec() {
  // A box whose kind was never set closes itself at once.
  if (kind == kNotSet) {
    // Returns before the owner is disabled; setResult makes result() agree with the returned
    // value.
    setResult(kResultCancel);
    return kResultCancel;
  }
  if (owner_) owner_->setEnabled(false);
  // Every way out other than the first choice (a button, a close request, the box hidden
  // from outside) answers 2.
  return QDialog::exec() == kResultFirst ? kResultFirst : kResultCancel;
}

void SkinMessageBox::showEvent(QShowEvent* event) {
  // A box opened with show() does not pass through exec(), so the owner is disabled here as well.
  if (owner_) owner_->setEnabled(false);
  // This is the one call of Layout, so texts, captions or fonts changed while the box is visible
  // appear at its next showing.
  Layout();
  QDialog::showEvent(event);
}

void SkinMessageBox::Layout() {
  const int height = waitNotice ? kWaitHeight : kHeight;
  background_ = LoadSkinBitmap(waitNotice ? kWaitBackgroundId : kBackgroundId);
  // Only the left edge is tested, so -1 there discards the whole rectangle.
  if (placement.left() == -1) {
    const QPoint origin = owner_ ? owner_->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    QRect area(origin, QSize(kOwnerWidth, kOwnerHeight));
    if (!owner_ && screen()) area = screen()->availableGeometry();
    // QRect::center() rounds down for even sizes, hence the + 1. For an owner at 0, 0 the centre
    // is 511, 299, so a 364 × 150 box lands at 512 - 182 = 330 and 300 - 75 = 225.
    setGeometry(
        QRect(QPoint(area.center().x() + 1 - kWidth / 2, area.center().y() + 1 - height / 2),
              QSize(kWidth, height)));
  } else {
    setGeometry(placement);
  }
  icon_->SetSkin(IconId(), 0, 0, IconId(), 0);
  icon_->setGeometry(12, 38, 56, 46);
  icon_->show();

  first_->SetLabelFont(firstLineFont);
  first_->SetFormat(static_cast<int>((centreFirstLine ? Qt::AlignHCenter : Qt::AlignLeft) |
                                     Qt::AlignTop | Qt::TextWordWrap));
  first_->SetText(firstLine);
  first_->setGeometry(76, secondLine.isEmpty() ? 55 : 50, 268, 40);
  first_->setVisible(!firstLine.isEmpty());
  second_->SetLabelFont(secondLineFont);
  second_->SetFormat(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
  second_->SetText(secondLine);
  // The second label was created later and lies on top: from y 71 its opaque background covers the
  // first label, leaving that one 21 pixels below its top at 50.
  second_->setGeometry(76, 71, 268, 40);
  second_->setVisible(!secondLine.isEmpty());

  for (SkinButton* button : {ok_, first_button_, second_button_}) button->setFont(buttonFont);
  ok_->setText(TranslatedText(kOk));
  ok_->setGeometry(152, 118, 60, 22);
  ok_->setVisible(!waitNotice && (kind == kInformation || kind == kWarning));
  first_button_->setText(!firstCaption.isEmpty() ? firstCaption
                         : kind == kOkCancel     ? TranslatedText(kOk)
                                                 : TranslatedText(kYes));
  first_button_->setGeometry(92, 118, 60, 22);
  // A caption of its own shows a choice button in any kind except a wait notice. It may then stand
  // beside OK: the three buttons start at 92, 152 and 212 and are 60 wide, so they touch without
  // overlapping.
  first_button_->setVisible(!waitNotice &&
                            (!firstCaption.isEmpty() || kind == kOkCancel || kind == kYesNo));
  second_button_->setText(!secondCaption.isEmpty() ? secondCaption
                          : kind == kOkCancel      ? TranslatedText(kCancel)
                                                   : TranslatedText(kNo));
  second_button_->setGeometry(212, 118, 60, 22);
  second_button_->setVisible(!waitNotice &&
                             (!secondCaption.isEmpty() || kind == kOkCancel || kind == kYesNo));
}

void SkinMessageBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), kBoxBackground);
  } else {
    painter.drawPixmap(0, 0, background_);
  }
}

void SkinMessageBox::keyPressEvent(QKeyEvent* event) {
  if (waitNotice) return;  // a wait notice ignores the keyboard
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    // Enter only answers a warning, as its OK button.
    if (kind == kWarning) done(kResultCancel);
    // Enter stops here for the other kinds too, kInformation included, and does not reach QDialog.
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    done(kResultCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog::reject would finish with 0; this override makes result() read 2, as after the OK
// button.
void SkinMessageBox::reject() {
  // A close request (also the way a wait notice is taken away) answers the second choice.
  done(kResultCancel);
}

void SkinMessageBox::mousePressEvent(QMouseEvent* event) {
  StartDrag();
  QDialog::mousePressEvent(event);
}

void SkinMessageBox::StartDrag() {
  // The native window does not exist before the box is first shown. The window system carries out
  // the move, so no mouse-move handling is needed here.
  if (windowHandle()) windowHandle()->startSystemMove();
}
