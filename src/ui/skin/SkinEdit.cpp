/*
 * Keeps a multi-line field from growing past what it can hold, inside a painted frame. When the
 * inner text changes, CheckFit either stores it as the last accepted text or puts that text back
 * and emits full(). SkinEdit passes the inner signals on with its control id. It holds colours,
 * font, alignment and border itself, because RecreateEdit destroys the inner edit and has to apply
 * them to the new one.
 */
#include "ui/skin/SkinEdit.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

SkinInnerEdit::SkinInnerEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Hiding the bar does not stop its range from being updated, and Overflows reads that range.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(this, &QPlainTextEdit::textChanged, this, &SkinInnerEdit::CheckFit);
}

void SkinInnerEdit::SetAutoVScroll(bool on) { autoVScroll_ = on; }

bool SkinInnerEdit::Overflows() const {
  if (maxLength_ > 0 && toPlainText().size() > maxLength_) return true;
  if (autoVScroll_) return false;
  // Without scrolling the text must fit the visible lines.
  return verticalScrollBar()->maximum() > 0;
}

void SkinInnerEdit::CheckFit() {
  if (reverting_) return;
  // Growth is measured against the last accepted text, so deleting from a text that is still too
  // long passes, and a read-only edit takes any text. With a limit of 10 and 8 characters
  // accepted, pasting 3 at position 5 gives 11 characters and cursor 8; added is 3, so the old 8
  // return with the cursor at 5.
  if (!isReadOnly() && Overflows() && toPlainText().size() > accepted_.size()) {
    // Undo the input that did not fit, keeping the cursor where it was before it.
    reverting_ = true;
    const int added = static_cast<int>(toPlainText().size() - accepted_.size());
    const int cursor =
        std::clamp(textCursor().position() - added, 0, static_cast<int>(accepted_.size()));
    // setPlainText emits textChanged again; reverting_ makes that nested CheckFit return before it
    // stores or reports anything.
    setPlainText(accepted_);
    QTextCursor c = textCursor();
    c.setPosition(cursor);
    setTextCursor(c);
    reverting_ = false;
    emit full();
    return;
  }
  accepted_ = toPlainText();
  emit edited();
}

void SkinInnerEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  emit focusEntered();
}

void SkinInnerEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  emit focusLeft();
}

SkinEdit::SkinEdit(QWidget* parent, int controlId, int style)
    : QWidget(parent), controlId_(controlId) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  RecreateEdit(style);
}

void SkinEdit::RecreateEdit(int style) {
  const QString text = edit_ ? edit_->toPlainText() : QString();
  // Pointers obtained from Edit() end here, and the old edit's length limit is not carried over.
  delete edit_;
  style_ = style;
  edit_ = new SkinInnerEdit(this);
  edit_->setObjectName(QStringLiteral("1002"));
  edit_->setReadOnly(style & kReadOnly);
  edit_->SetAutoVScroll(style & kAutoVScroll);
  // kRight wins when both bits are set; with neither, the alignment chosen earlier stays.
  if (style & kCentre) alignment_ = 1;
  if (style & kRight) alignment_ = 2;
  connect(edit_, &SkinInnerEdit::focusEntered, this, [this] { emit editFocusIn(controlId_); });
  connect(edit_, &SkinInnerEdit::focusLeft, this, [this] { emit editFocusOut(controlId_); });
  connect(edit_, &SkinInnerEdit::edited, this, [this] { emit editChanged(controlId_); });
  connect(edit_, &SkinInnerEdit::full, this, [this] { emit editFull(controlId_); });
  SetEditFont(fontHeight_, bold_);
  SetAlignment(alignment_);
  ApplyColours();
  PlaceEdit();
  {
    // Blocked signals keep the restored text from being announced as editChanged.
    const QSignalBlocker blocker(edit_);
    edit_->setPlainText(text);
  }
  edit_->show();
}

void SkinEdit::SetText(const QString& text) { edit_->setPlainText(text); }

QString SkinEdit::Text() const { return edit_->toPlainText(); }

void SkinEdit::SetBackgroundColour(const QColor& c) {
  background_ = c;
  ApplyColours();
  update();
}

void SkinEdit::SetTextColour(const QColor& c) {
  textColour_ = c;
  ApplyColours();
}

void SkinEdit::SetBorderWidth(int w) {
  borderWidth_ = w;
  PlaceEdit();
  update();
}

void SkinEdit::SetEditFont(int height, bool bold) {
  fontHeight_ = height;
  bold_ = bold;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(height);
  font.setWeight(bold ? QFont::Bold : QFont::Thin);
  edit_->setFont(font);
}

void SkinEdit::SetAlignment(int alignment) {
  alignment_ = alignment;
  // Starting from the current option keeps its other settings, such as the wrap mode.
  QTextOption option = edit_->document()->defaultTextOption();
  option.setAlignment(alignment == 1   ? Qt::AlignHCenter
                      : alignment == 2 ? Qt::AlignRight
                                       : Qt::AlignLeft);
  edit_->document()->setDefaultTextOption(option);
}

void SkinEdit::ApplyColours() {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, background_);
  palette.setColor(QPalette::Window, background_);
  palette.setColor(QPalette::Text, textColour_);
  edit_->setPalette(palette);
  edit_->viewport()->setAutoFillBackground(true);
}

void SkinEdit::PlaceEdit() {
  // A frame of 9 × 9 pixels or less leaves the inner edit where it is.
  if (width() <= 9 || height() <= 9) return;
  const int w = borderWidth_;
  // With a border of 2, a 200 × 50 frame gives the edit x 2, y 4 and a size of 196 × 44.
  edit_->setGeometry(rect().adjusted(w, w + 2, -w, -w));
}

void SkinEdit::resizeEvent(QResizeEvent*) { PlaceEdit(); }

void SkinEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  // w nested one-pixel outlines, outermost first: light top and left, dark right and bottom.
  QRect r = rect();
  // Dark edges are painted last and so own the top-right and bottom-left corners. A 5 × 5 frame
  // with a border of 4 gets two rings, since the third pass would start at 1 × 1.
  for (int i = 0; i < borderWidth_ && r.width() > 1 && r.height() > 1; ++i) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light_);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light_);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark_);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark_);
    r.adjust(1, 1, -1, -1);
  }
}
