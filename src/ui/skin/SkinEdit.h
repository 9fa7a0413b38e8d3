#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QWidget>

// The inner edit of SkinEdit: a multi-line text field that refuses input which would not
// fit (past its length limit, or below its last visible line when it does not scroll).
class SkinInnerEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit SkinInnerEdit(QWidget* parent = nullptr);
  void SetAutoVScroll(bool on);
  void SetMaxLength(int characters) { maxLength_ = characters; }
  int MaxLength() const { return maxLength_; }

 signals:
  void focusEntered();
  void focusLeft();
  // The user's text changed.
  void edited();
  // Input was refused because the field is full.
  void full();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void CheckFit();
  bool Overflows() const;

  bool autoVScroll_ = true;
  int maxLength_ = 0;  // 0 = no limit
  QString accepted_;
  bool reverting_ = false;
};

// A framed text field: a background and a 3-D border in its own colours around a multi-line
// edit (control id 1002), whose focus, change and full events are reported to the parent.
class SkinEdit : public QWidget {
  Q_OBJECT

 public:
  // Styles of the inner edit.
  enum Style {
    kReadOnly = 0x1,
    kAutoVScroll = 0x2,
    kCentre = 0x4,
    kRight = 0x8,
  };
  static constexpr int kInnerEditId = 1002;

  // The inner edit is made with the given styles.
  explicit SkinEdit(QWidget* parent = nullptr, int controlId = 0, int style = kAutoVScroll);

  int ControlId() const { return controlId_; }
  // Destroys the inner edit and creates it again with the given styles.
  void RecreateEdit(int style);
  void SetText(const QString& text);
  QString Text() const;
  void SetBackgroundColour(const QColor& c);
  void SetTextColour(const QColor& c);
  void SetLightBorderColour(const QColor& c) {
    light_ = c;
    update();
  }
  void SetDarkBorderColour(const QColor& c) {
    dark_ = c;
    update();
  }
  void SetBorderWidth(int w);
  // Arial of the given pixel height, bold or thin.
  void SetEditFont(int height, bool bold);
  // 0 left, 1 centred, 2 right.
  void SetAlignment(int alignment);
  SkinInnerEdit* Edit() const { return edit_; }

 signals:
  void editFocusIn(int controlId);
  void editFocusOut(int controlId);
  void editChanged(int controlId);
  void editFull(int controlId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyColours();
  void PlaceEdit();

  int controlId_;
  int style_ = kAutoVScroll;
  int alignment_ = 0;
  int fontHeight_ = 10;
  bool bold_ = false;
  QColor textColour_{8, 3, 69};
  QColor background_{255, 255, 255};
  QColor light_{78, 123, 164};
  QColor dark_{192, 195, 200};
  int borderWidth_ = 0;
  SkinInnerEdit* edit_ = nullptr;
};
