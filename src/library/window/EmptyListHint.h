#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// What the record list's place shows while no card is open: how to open one. The whole
// line is a button: a click does what the folder button does.
class EmptyListHint : public QWidget {
  Q_OBJECT

 public:
  EmptyListHint(QWidget* parent, const QFont& font);

  QString Text() const { return title_ + u'\n' + action_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString title_;
  QString action_;
  bool hovering_ = false;
};
