#include "library/window/MemoDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWindow>

#include "config/CodePage.h"
#include "library/InfoDatabase.h"
#include "library/MemoText.h"
#include "ui/skin/MessageBoxes.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  return QCoreApplication::translate("MemoDialog", source);
}

constexpr const char* kLabelWord = QT_TRANSLATE_NOOP("MemoDialog", "Memo");
constexpr const char* kOverLimit = QT_TRANSLATE_NOOP("MemoDialog", " charater limited.");
constexpr const char* kEditFull =
    QT_TRANSLATE_NOOP("MemoDialog", " lines fill the memo box: it cannot take more text.");
constexpr const char* kOk = QT_TRANSLATE_NOOP("MemoDialog", "Ok");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("MemoDialog", "Cancel");

constexpr QColor kCountText(153, 153, 153);
constexpr QColor kCountBackground(47, 47, 47);
constexpr QColor kEditBackground(25, 25, 25);

QFont OwnerFont(IMessageBoxOwner* owner) {
  if (owner) return owner->MessageBoxFont(IMessageBoxOwner::kButtonFont);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  return font;
}

}  // namespace

MemoDialog::MemoDialog(QWidget* parent, IMessageBoxOwner* boxOwner, InfoDatabase* database,
                       const QString& rowKey, int languageIndex)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      boxOwner_(boxOwner),
      database_(database),
      rowKey_(rowKey),
      languageIndex_(languageIndex),
      codePage_(LanguageCodePage(languageIndex)) {
  setModal(true);
  setFixedSize(kWidth, kHeight);
  setWindowTitle(TranslatedText(kLabelWord));
  background_ = LoadSkinBitmap(kBackgroundId);
  const QFont font = OwnerFont(boxOwner);

  count_ = new SkinLabel(this);
  count_->setGeometry(28, 4, 310, 20);
  count_->SetFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
  count_->SetTextColour(kCountText);
  count_->SetBackgroundColour(kCountBackground);
  count_->SetLabelFont(font);
  connect(count_, &SkinLabel::dragRequested, this, &MemoDialog::StartDrag);

  edit_ = new SkinEdit(this, kEditId);
  // No automatic scrolling: text that would not fit in the box is refused.
  edit_->RecreateEdit(0);
  edit_->setGeometry(12, 30, 316, 270);
  // Arial of cell height 20 (pixel size 16, as the main window's fonts): 14 lines of text.
  edit_->SetEditFont(16, false);
  edit_->SetTextColour(Qt::white);
  edit_->SetBackgroundColour(kEditBackground);
  edit_->SetLightBorderColour(kEditBackground);
  edit_->SetDarkBorderColour(kEditBackground);
  edit_->Edit()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit_->Edit()->setTabChangesFocus(true);
  connect(edit_, &SkinEdit::editChanged, this, &MemoDialog::OnTextChanged);
  connect(edit_, &SkinEdit::editFull, this, &MemoDialog::OnEditFull);

  auto makeButton = [&](int id, const char* caption, int x) {
    auto* button = new SkinButton(this, id);
    button->SetSkin(2231, 2232, 2233, 2231, 0);
    button->setGeometry(x, 309, 60, 22);
    button->setText(TranslatedText(caption));
    button->setFont(font);
    button->SetTextColour(Qt::white);
    button->SetHoverTextColour(Qt::white);
    return button;
  };
  ok_ = makeButton(kOkId, kOk, 80);
  cancel_ = makeButton(kCancelId, kCancel, 200);
  connect(ok_, &QAbstractButton::clicked, this, &MemoDialog::OnOk);
  connect(cancel_, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });

  SetMemoText(QString());
}

void MemoDialog::SetMemoText(const QString& memo) {
  // A stored memo is shown whole, even one the box cannot show at once; the edit refuses
  // only what the user adds.
  const QSignalBlocker blocker(edit_);
  edit_->Edit()->SetAutoVScroll(true);
  edit_->SetText(MemoToEditText(memo));
  edit_->Edit()->SetAutoVScroll(false);
  byteCount_ = MemoByteCount(MemoText(), codePage_);
  overLimitWarned_ = false;
  count_->SetText(CountText());
}

QString MemoDialog::MemoText() const { return MemoFromEditText(edit_->Text()); }

QString MemoDialog::CountText() const {
  return QStringLiteral("%1  (%2 / %3)")
      .arg(TranslatedText(kLabelWord))
      .arg(byteCount_)
      .arg(kMemoLimitBytes);
}

SkinButton* MemoDialog::Button(int id) const {
  return id == kOkId ? ok_ : id == kCancelId ? cancel_ : nullptr;
}

QString MemoDialog::OverLimitText() {
  return QString::number(kMemoLimitBytes) + TranslatedText(kOverLimit);
}

QString MemoDialog::EditFullText() {
  return QString::number(kEditLines) + TranslatedText(kEditFull);
}

void MemoDialog::OnTextChanged() {
  byteCount_ = MemoByteCount(MemoText(), codePage_);
  count_->SetText(CountText());
  if (byteCount_ <= kMemoLimitBytes) overLimitWarned_ = false;
  // Once per excursion above the limit.
  if (!messageShowing_ && !overLimitWarned_ && byteCount_ > kMemoLimitBytes) {
    overLimitWarned_ = true;
    Warn(OverLimitText());
  }
}

void MemoDialog::OnEditFull() {
  if (!messageShowing_ && byteCount_ <= kMemoLimitBytes) Warn(EditFullText());
}

void MemoDialog::OnOk() {
  if (byteCount_ > kMemoLimitBytes) {
    if (!messageShowing_) Warn(OverLimitText());
    return;
  }
  const QString memo = MemoText();
  // A failed save closes the dialog all the same; the memo display keeps its old text.
  if (database_ && database_->SaveMemo(rowKey_, memo)) emit memoSaved(memo);
  done(QDialog::Accepted);
}

void MemoDialog::Warn(const QString& text) {
  messageShowing_ = true;
  setEnabled(false);
  ShowMessageBox(boxOwner_, kMbWarning, text, 0, 0);
  setEnabled(true);
  edit_->Edit()->setFocus();
  messageShowing_ = false;
}

void MemoDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The main window is disabled while the memo command runs; a window of its own can still
  // be enabled explicitly, which keeps this dialog usable.
  setEnabled(true);
  // Centred on the main window's 1024 × 600 area.
  if (QWidget* main = parentWidget()) {
    const QPoint origin = main->mapToGlobal(QPoint(0, 0));
    move(origin + QPoint(512 - kWidth / 2, 300 - kHeight / 2));
  }
  edit_->Edit()->setFocus();
}

void MemoDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), kCountBackground);
  } else {
    painter.drawPixmap(0, 0, background_);
  }
}

void MemoDialog::keyPressEvent(QKeyEvent* event) {
  // Esc does not cancel the memo.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void MemoDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StartDrag();
  QDialog::mousePressEvent(event);
}

void MemoDialog::StartDrag() {
  if (QWindow* window = windowHandle()) window->startSystemMove();
}
