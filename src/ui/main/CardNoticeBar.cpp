/*
 * Shows a slim bar offering to open a folder and reports the choice through openRequested. Offer
 * fills in the text and shows the bar, while Place only sets its geometry, so the owner calls
 * Place whenever the video area moves. Both buttons hide the bar, and the folder stays stored
 * until the next Offer replaces it.
 */
#include "ui/main/CardNoticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/main/MainTexts.h"

namespace {

constexpr int kHeight = 36;
constexpr int kMargin = 8;
constexpr int kOpenWidth = 90;
constexpr int kCloseWidth = 28;

}  // namespace

CardNoticeBar::CardNoticeBar(QWidget* owner, int languageIndex)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      language_(languageIndex),
      text_(new QLabel(this)),
      open_(new QPushButton(maintext::Text(maintext::kOpenCard), this)),
      close_(new QPushButton(QStringLiteral("\u00d7"), this)) {
  setObjectName(QStringLiteral("CardNoticeBar"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(maintext::Text(maintext::kCardFoundTitle));
  setStyleSheet(QStringLiteral(
      "#CardNoticeBar { background: #2b2b2b; border: 1px solid #f0b400; }"
      "QLabel { color: #f2f2f2; }"
      "QPushButton { color: #202020; background: #f0b400; border: none; padding: 3px 14px; }"
      "QPushButton:hover { background: #ffc933; }"
      "QPushButton#close { padding: 0; font-weight: bold; }"));
  // A QWidget subclass paints its style sheet background and border only with this attribute set.
  setAttribute(Qt::WA_StyledBackground);
  // Fixed sizes keep the buttons where a hand (or a test) expects them.
  open_->setFixedWidth(kOpenWidth);
  close_->setFixedWidth(kCloseWidth);
  close_->setObjectName(QStringLiteral("close"));
  open_->setFocusPolicy(Qt::NoFocus);
  close_->setFocusPolicy(Qt::NoFocus);
  close_->setToolTip(maintext::Text(maintext::kDismiss));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 4, 6, 4);
  row->addWidget(text_, 1);
  row->addWidget(open_);
  row->addWidget(close_);
  // The bar is hidden before the signal goes out, so it is already gone while the receivers run.
  connect(open_, &QPushButton::clicked, this, [this] {
    hide();
    emit openRequested(folder_);
  });
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
}

void CardNoticeBar::Offer(const QString& folder, const QString& volumeName) {
  folder_ = folder;
  // The volume name is added only where the path does not already end with it: /media/CARD with
  // CARD stays as it is, /mnt/sd with CARD becomes "/mnt/sd (CARD)".
  const QString place = volumeName.isEmpty() || folder.endsWith(volumeName)
                            ? folder
                            : QStringLiteral("%1 (%2)").arg(folder, volumeName);
  text_->setText(maintext::Text(maintext::kCardFound).arg(place));
  text_->setToolTip(place);
  show();
  raise();
}

void CardNoticeBar::Place(const QRect& videoAreaOnScreen) {
  const int width = videoAreaOnScreen.width() - 2 * kMargin;
  // QRect::bottom() is top + height - 1, hence the + 1. For an area at 0,0 of 640 x 480 the bar is
  // 624 wide at x 8, y 436, and ends 8 pixels above the edge.
  setGeometry(videoAreaOnScreen.left() + kMargin,
              videoAreaOnScreen.bottom() + 1 - kMargin - kHeight, width, kHeight);
}
