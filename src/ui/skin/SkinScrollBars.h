#pragma once

#include <QObject>

class QAbstractScrollArea;
class SkinScrollBar;

// Gives a list (any scroll area) skinned scroll bars drawn from one skin grid, without
// changing how it scrolls: the list's own bars are replaced by SkinScrollBar objects that
// the list drives as before, so they are always in step with it.
class SkinScrollBars : public QObject {
  Q_OBJECT

 public:
  // Attaches the skin to the list; the returned object belongs to the list.
  static SkinScrollBars* Attach(int skinId, QAbstractScrollArea* list);

  SkinScrollBar* VerticalBar() const { return vertical_; }
  SkinScrollBar* HorizontalBar() const { return horizontal_; }

 private:
  explicit SkinScrollBars(QAbstractScrollArea* list);

  SkinScrollBar* vertical_ = nullptr;
  SkinScrollBar* horizontal_ = nullptr;
};
