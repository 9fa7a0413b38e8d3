#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRegion>

// A button painted from bitmaps: normal, pressed, hover, disabled and focus pictures, an
// optional mask that becomes the button's shape (clicks on its white parts reach whatever
// lies below), push, check-box and radio behaviours. It tells its parent when it takes and
// leaves its hover or pressed look.
class SkinButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum Behaviour { kPushButton = 0, kCheckBox = 2, kRadioButton = 4 };
  enum DrawMode { kDrawCopy = 0, kDrawStretch = 1, kDrawTile = 2 };
  enum class Look { Normal, Focus, Hover, Pressed, Disabled };

  explicit SkinButton(QWidget* parent = nullptr, int controlId = 0);

  int ControlId() const { return controlId_; }
  void SetControlId(int id) { controlId_ = id; }

  // Replaces every picture by resource id (0 = none; a disabled id of 0 takes the normal
  // picture), sets copy mode, no border and no focus margin. With a mask the button takes
  // the mask's shape and size, keeping its position.
  void SetSkin(int normal, int pressed, int hover, int disabled, int mask);
  // The same from pictures (a null mask means none).
  void SetSkinPictures(const QPixmap& normal, const QPixmap& pressed, const QPixmap& hover,
                       const QPixmap& disabled, const QImage& mask);

  void SetNormalBitmap(const QPixmap& p) {
    normal_ = {0, p};
    update();
  }
  void SetPressedBitmap(const QPixmap& p) {
    pressed_ = {0, p};
    update();
  }
  void SetHoverBitmap(const QPixmap& p) {
    hover_ = {0, p};
    update();
  }
  void SetDisabledBitmap(const QPixmap& p) {
    disabled_ = {0, p};
    update();
  }
  void SetFocusBitmap(const QPixmap& p) {
    focus_ = p;
    update();
  }
  void SetTextColour(const QColor& c) {
    textColour_ = c;
    update();
  }
  void SetHoverTextColour(const QColor& c) {
    hoverTextColour_ = c;
    update();
  }
  // Qt alignment flags; 0 = centred on one line.
  void SetTextFormat(int format) {
    textFormat_ = format;
    update();
  }
  void SetTextTopOffset(int offset) {
    textTopOffset_ = offset;
    update();
  }
  // Pixels left free before the text (beside a picture drawn into the button's face).
  void SetTextIndent(int indent) {
    textIndent_ = indent;
    update();
  }
  int TextIndent() const { return textIndent_; }
  void SetFocusMargin(int margin) {
    focusMargin_ = margin;
    update();
  }
  void SetBorder(bool border) {
    border_ = border;
    update();
  }
  void SetDrawMode(int mode) {
    drawMode_ = mode;
    update();
  }
  void SetBehaviour(int behaviour);
  int Behaviour() const { return behaviour_; }

  // Check state for the check-box and radio behaviours (always false for a push button);
  // checking a radio button unchecks the other radio buttons of its parent.
  void SetCheck(bool checked);
  bool GetCheck() const { return isChecked(); }

  bool Hovering() const { return hovering_; }
  const QRegion& ShapeRegion() const { return region_; }
  // The look the button paints now.
  Look CurrentLook() const;

 signals:
  // The button took its hover or pressed look (hover entered).
  void hoverEntered(int controlId);
  // The button took its normal look, or the mouse left it.
  void hoverLeft(int controlId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  // A face given by resource id is decoded the first time it is drawn: most buttons never
  // show most of their faces, and decoding them all made the window slow to appear.
  struct Face {
    int id = 0;  // not 0: the picture still to load
    QPixmap picture;
  };
  static const QPixmap& Picture(Face& face);

  void DrawPicture(QPainter& painter, const QPixmap& picture) const;
  void NotifyLook(Look look);

  int controlId_;
  int behaviour_ = kPushButton;
  bool hovering_ = false;
  mutable Face normal_;
  mutable Face pressed_;
  mutable Face hover_;
  mutable Face disabled_;
  QPixmap focus_;
  QRegion region_;
  int focusMargin_ = 0;
  QColor textColour_;
  QColor hoverTextColour_;
  int textFormat_ = 0;
  int textTopOffset_ = 0;
  int textIndent_ = 0;
  bool border_ = false;
  int drawMode_ = kDrawStretch;
  bool notifiedHot_ = false;
  bool notifiedAny_ = false;
};
