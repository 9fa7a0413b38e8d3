/*
 * Shows a modal box that starts a folder load when it first appears and closes with the outcome.
 * showEvent starts the moving bar and then the load; the load's finished signal leads to Finished,
 * which either keeps the result and accepts or turns the box into a notice that nothing was found.
 * nothingFound_ separates those two states, and the button, the keys and reject() read it. Closing
 * early goes through reject(), which cancels the load.
 */
#include "library/window/LoadingDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  return QCoreApplication::translate("LoadingDialog", source);
}

constexpr const char* kLoadingText = QT_TRANSLATE_NOOP("LoadingDialog", "Rec File Loading...");
constexpr const char* kNothingFoundText = QT_TRANSLATE_NOOP("LoadingDialog", "No Record");
constexpr const char* kOkText = QT_TRANSLATE_NOOP("LoadingDialog", "Ok");
constexpr const char* kCancelText = QT_TRANSLATE_NOOP("LoadingDialog", "Cancel");

const QColor kTextColour{255, 204, 0};
const QColor kTextBackground{25, 25, 25};
// The moving bar along the background's hairline that shows the scan goes on.
constexpr int kAnimationMs = 40;
const QRect kTrack{20, 110, 324, 3};
constexpr int kBarWidth = 60;

}  // namespace

LoadingDialog::LoadingDialog(QWidget* owner, RecordFolderLoad* load, QString recordingFolder,
                         int languageIndex, const QFont& font)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      load_(load),
      recordingFolder_(std::move(recordingFolder)),
      languageIndex_(languageIndex) {
  setModal(true);
  setFixedSize(kWidth, kHeight);
  // Qt does not clear the widget before painting, so paintEvent has to cover the area itself,
  // starting with the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  background_ = LoadSkinBitmap(skin::bitmap::kLoadingDialog);

  icon_ = new SkinButton(this, kIconId);
  icon_->SetSkin(skin::bitmap::kIconLoading, 0, 0, skin::bitmap::kIconLoading, 0);
  icon_->setGeometry(12, 38, 56, 46);
  icon_->setEnabled(false);

  text_ = new SkinLabel(this);
  text_->SetTextColour(kTextColour);
  text_->SetBackgroundColour(kTextBackground);
  text_->SetLabelFont(font);
  text_->SetFormat(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
  text_->setGeometry(76, 55, 268, 40);
  text_->SetText(TranslatedText(kLoadingText));
  connect(text_, &SkinLabel::dragRequested, this, &LoadingDialog::StartDrag);

  // While loading the button cancels; once nothing was found it is the OK button.
  button_ = new SkinButton(this, kButtonId);
  const skin::Faces faces = skin::bitmap::kDialogButton;
  button_->SetSkin(faces.normal, faces.pressed, faces.hover, faces.disabled, 0);
  button_->setGeometry(152, 118, 60, 22);
  button_->setFont(font);
  button_->SetTextColour(QColor(204, 204, 204));
  button_->SetHoverTextColour(kTextColour);
  button_->setText(TranslatedText(kCancelText));
  // Without focus the button cannot take Enter or Space, so keys arrive in keyPressEvent.
  button_->setFocusPolicy(Qt::NoFocus);
  connect(button_, &QAbstractButton::clicked, this, [this] {
    if (nothingFound_) {
      reject();
    } else {
      CancelLoading();
    }
  });

  animation_.setInterval(kAnimationMs);
  connect(&animation_, &QTimer::timeout, this, [this] {
    ++animationStep_;
    update(kTrack.adjusted(0, -1, 0, 1));
  });
  // Connected before showEvent can start the load, so its end cannot be missed.
  connect(load_, &RecordFolderLoad::finished, this, &LoadingDialog::Finished);
}

void LoadingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QWidget* owner = parentWidget()) {
    const QPoint centre = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() / 2));
    // An owner of 1024 × 600 at the screen's origin has its centre at (512, 300), which puts the
    // box at (330, 225).
    move(centre - QPoint(kWidth / 2, kHeight / 2));
  }
  // Showing the box again centres it again but must not start a second load.
  if (started_) return;
  started_ = true;
  setCursor(Qt::BusyCursor);
  animation_.start();
  load_->Start(recordingFolder_, languageIndex_);
}

void LoadingDialog::Finished(const std::shared_ptr<RecordFolderLoad::Result>& result) {
  animation_.stop();
  unsetCursor();
  if (!result->table.empty()) {
    // Stored before accept(), so that Result() is filled when the caller sees the box accepted.
    result_ = result;
    accept();
    return;
  }
  nothingFound_ = true;
  text_->SetText(TranslatedText(kNothingFoundText));
  icon_->SetSkin(skin::bitmap::kIconWarning, 0, 0, skin::bitmap::kIconWarning, 0);
  button_->setText(TranslatedText(kOkText));
  update();
}

void LoadingDialog::CancelLoading() { reject(); }

void LoadingDialog::reject() {
  // result() is QDialog's own code, not the data of Result(). The load is cancelled only while it
  // is still awaited, not after an empty or accepted outcome.
  if (!nothingFound_ && result() != Accepted) load_->Cancel();
  animation_.stop();
  unsetCursor();
  QDialog::reject();
}

void LoadingDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
  if (!animation_.isActive()) return;
  // A bar that sweeps along the track and wraps around.
  const int travel = kTrack.width() + kBarWidth;
  // travel is 384, so x runs from -40 (wholly left of the track) to 338 and starts over after 64
  // steps, about 2.6 seconds; the clip cuts off what lies outside the track.
  const int x = kTrack.left() - kBarWidth + (animationStep_ * 6) % travel;
  painter.setClipRect(kTrack);
  painter.fillRect(QRect(x, kTrack.top(), kBarWidth, kTrack.height()), kTextColour);
}

void LoadingDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool closeKey = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (nothingFound_ && closeKey) {
    reject();
  } else if (!nothingFound_ && key == Qt::Key_Escape) {
    CancelLoading();
  }
  // Every other key is swallowed: Enter never accepts a load that has not finished.
  event->accept();
}

void LoadingDialog::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  StartDrag();
}

void LoadingDialog::StartDrag() {
  // windowHandle() is null until the native window exists.
  if (QWindow* window = windowHandle()) window->startSystemMove();
}
