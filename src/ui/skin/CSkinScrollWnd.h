#pragma once

#include <QObject>

class QAbstractScrollArea;
class CSkinScrollBar;

// Gives a list (any scroll area) skinned scroll bars drawn from one skin grid, without
// changing how it scrolls: the list's own bars are replaced by CSkinScrollBar objects that
// the list drives as before, so they are always in step with it.
class CSkinScrollWnd : public QObject {
  Q_OBJECT

 public:
  // Attaches the skin to the list; the returned object belongs to the list.
  static CSkinScrollWnd* Attach(int skinId, QAbstractScrollArea* list);

  CSkinScrollBar* VerticalBar() const { return vertical_; }
  CSkinScrollBar* HorizontalBar() const { return horizontal_; }

 private:
  explicit CSkinScrollWnd(QAbstractScrollArea* list);

  CSkinScrollBar* vertical_ = nullptr;
  CSkinScrollBar* horizontal_ = nullptr;
};
