#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// A text label that paints its own background and text in the program's colours. A press
// on it asks the parent window to start dragging itself (dragRequested).
class SkinLabel : public QWidget {
  Q_OBJECT

 public:
  explicit SkinLabel(QWidget* parent = nullptr);

  void SetText(const QString& text);
  QString Text() const { return text_; }
  // Qt alignment flags; the default is centred on one line.
  void SetFormat(int format) {
    format_ = format;
    update();
  }
  // A font of the owner; without one a "돋움" font of the given height and weight is used.
  void SetLabelFont(const QFont& font) {
    font_ = font;
    hasFont_ = true;
    update();
  }
  void SetFontHeight(int height) {
    fontHeight_ = height;
    update();
  }
  void SetBold(bool bold) {
    bold_ = bold;
    update();
  }
  void SetTextColour(const QColor& c) {
    textColour_ = c;
    update();
  }
  void SetBackgroundColour(const QColor& c) {
    background_ = c;
    update();
  }
  void SetBorderColour(const QColor& c) {
    border_ = c;
    update();
  }
  void SetBorderWidth(int w) {
    borderWidth_ = w;
    update();
  }
  QColor BackgroundColour() const { return background_; }

 signals:
  // The user pressed the label: the parent window starts dragging itself.
  void dragRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString text_;
  int format_ = Qt::AlignCenter | Qt::TextSingleLine;
  QFont font_;
  bool hasFont_ = false;
  int fontHeight_ = 10;
  bool bold_ = false;
  QColor textColour_{8, 3, 69};
  QColor background_{236, 233, 213};
  QColor border_{128, 128, 128};
  int borderWidth_ = 0;
};
