#include "ui/skin/CSkinScrollWnd.h"

#include <QAbstractScrollArea>

#include "ui/skin/CSkinScrollBar.h"

CSkinScrollWnd::CSkinScrollWnd(QAbstractScrollArea* list) : QObject(list) {}

CSkinScrollWnd* CSkinScrollWnd::Attach(int skinId, QAbstractScrollArea* list) {
  auto* frame = new CSkinScrollWnd(list);
  frame->vertical_ = new CSkinScrollBar(Qt::Vertical);
  frame->horizontal_ = new CSkinScrollBar(Qt::Horizontal);
  frame->vertical_->SetSkin(skinId);
  frame->horizontal_->SetSkin(skinId);
  // The scroll area takes ownership and shows each bar only when the list needs it.
  list->setVerticalScrollBar(frame->vertical_);
  list->setHorizontalScrollBar(frame->horizontal_);
  return frame;
}
