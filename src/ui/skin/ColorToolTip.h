#pragma once

#include <QColor>
#include <QFont>
#include <QTimer>
#include <QWidget>

// A small value label that follows the cursor: one centred line on its own colours with a
// one-pixel frame. It hides itself a while (500 ms by default) after the last Show.
class ColorToolTip : public QWidget {
  Q_OBJECT

 public:
  explicit ColorToolTip(QWidget* owner = nullptr);

  // Sets the label's size; the label stays hidden.
  void Create(int width, int height);
  // Shows text with the label centred on x and its bottom 2 pixels above y (global
  // coordinates), restarting the hide delay.
  void Show(const QString& text, int x, int y);
  void Hide();

  void SetBackgroundColour(const QColor& c) {
    background_ = c;
    update();
  }
  void SetTextColour(const QColor& c) {
    textColour_ = c;
    update();
  }
  void SetFrameColour(const QColor& c) {
    frame_ = c;
    update();
  }
  void SetLabelFont(const QFont& f) {
    setFont(f);
    update();
  }
  void SetHideDelay(int ms) { hideDelayMs_ = ms; }
  int HideDelay() const { return hideDelayMs_; }
  QString Text() const { return text_; }
  QPoint Anchor() const { return anchor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint anchor_;
  QString text_;
  QColor background_{249, 249, 238};
  QColor textColour_{0, 0, 0};
  QColor frame_{155, 110, 53};
  int hideDelayMs_ = 500;
  QTimer hideTimer_;
};
