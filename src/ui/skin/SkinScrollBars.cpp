#include "ui/skin/SkinScrollBars.h"

#include <QAbstractScrollArea>

#include "ui/skin/SkinScrollBar.h"

SkinScrollBars::SkinScrollBars(QAbstractScrollArea* list) : QObject(list) {}

SkinScrollBars* SkinScrollBars::Attach(int skinId, QAbstractScrollArea* list) {
  auto* frame = new SkinScrollBars(list);
  frame->vertical_ = new SkinScrollBar(Qt::Vertical);
  frame->horizontal_ = new SkinScrollBar(Qt::Horizontal);
  frame->vertical_->SetSkin(skinId);
  frame->horizontal_->SetSkin(skinId);
  // The scroll area takes ownership and shows each bar only when the list needs it.
  list->setVerticalScrollBar(frame->vertical_);
  list->setHorizontalScrollBar(frame->horizontal_);
  return frame;
}
