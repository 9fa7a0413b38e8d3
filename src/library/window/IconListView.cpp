/*
 * Shows the recordings as a black list of fixed-height rows painted by its own delegate. For each
 * row the delegate takes text, state and noted mark from the model, and the icon from one of three
 * strips held by the list. Key presses are first translated into commands and sent out as signals;
 * only keys without a command reach QListView.
 */
#include "library/window/IconListView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "library/RecordRowsModel.h"
#include "ui/skin/SkinCatalogue.h"

namespace {

const QColor kGreyText{128, 128, 128};
const QColor kSelectedFill{112, 112, 112};
const QColor kOddRowFill{51, 51, 51};
// The mark of a recording with a memo or bookmarks: a dot at the row's right end.
const QColor kNotedMark{255, 204, 0};
constexpr int kNotedMarkSize = 6;
constexpr int kNotedMarkRight = 6;  // pixels between the dot and the row's right edge

// Paints a row: the fill of its parity or of the selection, the icon of its type and state,
// the shown part of its text.
class RowDelegate : public QStyledItemDelegate {
 public:
  // The list is also the parent, so the delegate is deleted with it and list_ stays valid for
  // painting.
  explicit RowDelegate(IconListView* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, IconListView::kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row();
    const QString text = index.data(Qt::DisplayRole).toString();
    const int itemData = index.data(RecordRowsModel::kItemDataRole).toInt();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QRect rowRect = option.rect;
    // The icon column stays as the list's background; the row's fill starts after it.
    const QRect paintRect = rowRect.adjusted(20, 0, 0, 0);
    // Paired with the restore at the end, so the pen, font, brush and antialiasing set here do not
    // leak into the next row.
    painter->save();
    painter->fillRect(rowRect, Qt::black);
    QColor textColour = kGreyText;
    if (selected) {
      painter->fillRect(paintRect, kSelectedFill);
      textColour = Qt::white;
    } else {
      if (itemData == RecordListView::kItemCurrent) textColour = Qt::white;
      // Rows count from 0, so the first is black and the second grey.
      painter->fillRect(paintRect, row % 2 ? kOddRowFill : QColor(Qt::black));
    }
    // The first character of the full text picks the strip: "0" the first, "1" the second, and
    // anything else, an empty text included, the third.
    const int strip = text.startsWith(QLatin1Char('0'))   ? 0
                      : text.startsWith(QLatin1Char('1')) ? 1
                                                          : 2;
    const int icon = RowIconNumber(row, itemData, selected);
    const QImage& picture = list_->Strip(strip);
    // A negative icon number or a strip not yet set leaves the icon column black.
    if (icon >= 0 && !picture.isNull()) {
      const int w = skin::bitmap::kListIconWidth;
      // Icons lie side by side in the strip, so icon 3 starts at x = 3 * w.
      painter->drawImage(QPoint(rowRect.left() + IconListView::kIconLeft, rowRect.top()), picture,
                         QRect(icon * w, 0, w, skin::bitmap::kListIconHeight));
    }
    painter->setPen(textColour);
    painter->setFont(option.font);
    painter->drawText(paintRect.adjusted(0, 2, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      ShownRowText(text));
    if (index.data(RecordRowsModel::kNotedRole).toBool()) {
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(Qt::NoPen);
      painter->setBrush(kNotedMark);
      // QRect::right() is the last pixel inside, hence the + 1. In a row 200 wide starting at 0,
      // the dot runs from 199 - 6 - 6 + 1 = 188 to 194, leaving 6 pixels free.
      painter->drawEllipse(QRectF(rowRect.right() - kNotedMarkRight - kNotedMarkSize + 1,
                                  rowRect.top() + (rowRect.height() - kNotedMarkSize) / 2.0 + 1,
                                  kNotedMarkSize, kNotedMarkSize));
    }
    painter->restore();
  }

 private:
  IconListView* list_;
};

}  // namespace

IconListView::IconListView(QWidget* parent) : QListView(parent) {
  setItemDelegate(new RowDelegate(this));
  // Lets the view measure one row for all; this holds because sizeHint returns the same size for
  // each index.
  setUniformItemSizes(true);
  setFrameShape(QFrame::NoFrame);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  viewport()->setAutoFillBackground(true);
}

void IconListView::SetIconStrips(const std::array<QImage, 3>& strips) {
  strips_ = strips;
  // The view paints its rows on the viewport, so that is the widget to refresh.
  viewport()->update();
}

void IconListView::keyPressEvent(QKeyEvent* event) {
  // Enter-style full-screen commands get a signal of their own; other commands go out through
  // keyCommand. Both are accepted, so the key does not travel on to the parent widget.
  const KeyCommand command = CommandOfKey(event->key(), event->modifiers());
  switch (command) {
    case KeyCommand::kNone:
      QListView::keyPressEvent(event);
      return;
    case KeyCommand::kFullScreen:
      emit enterPressed();
      break;
    default:
      emit keyCommand(command);
      break;
  }
  event->accept();
}
