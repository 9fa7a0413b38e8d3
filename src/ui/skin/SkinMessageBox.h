#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class SkinButton;
class SkinLabel;

// The program's own modal message box: a 364 × 150 picture (121 high for a wait notice)
// with an icon, one or two lines of text and up to two buttons. The result is 1 for the
// first choice (1047) and 2 for the second choice, OK, or closing the box.
class SkinMessageBox : public QDialog {
  Q_OBJECT

 public:
  enum Kind {
    kNotSet = -2,
    kOkCancel = 1,
    kYesNo = 4,
    kWarning = 48,
    kInformation = 64,
  };
  static constexpr int kResultFirst = 1;
  static constexpr int kResultCancel = 2;
  static constexpr int kIconButtonId = 1043;
  static constexpr int kFirstButtonId = 1047;
  static constexpr int kSecondButtonId = 1048;
  static constexpr int kOkButtonId = 1050;
  static constexpr int kWidth = 364;
  static constexpr int kHeight = 150;
  static constexpr int kWaitHeight = 121;
  static QString Title() { return QStringLiteral("Roadlog MSG BOX"); }

  // owner: the window that opened the box (may be null); it is disabled while the box is
  // open. The box is a window of its own, not a child of the owner.
  explicit SkinMessageBox(QWidget* owner = nullptr, int languageIndex = -1);
  ~SkinMessageBox() override;

  // Placement in screen pixels; a left of -1 centres the box on the owner's 1024 × 600 area.
  QRect placement{-1, 0, 0, 0};
  int kind = kNotSet;
  int iconKind = -1;  // -1: choose the icon by kind
  QString firstLine;
  QString secondLine;
  QString firstCaption;
  QString secondCaption;
  bool waitNotice = false;
  bool centreFirstLine = true;
  bool reEnableOwner = true;
  // Fonts of the first line, second line and buttons (the owner's fonts).
  QFont firstLineFont;
  QFont secondLineFont;
  QFont buttonFont;

  SkinButton* Button(int id) const;
  SkinLabel* FirstLineLabel() const { return first_; }
  SkinLabel* SecondLineLabel() const { return second_; }
  // The icon's resource id for the current icon kind / kind.
  int IconId() const;

  int exec() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Layout();
  void StartDrag();

  QPointer<QWidget> owner_;
  int languageIndex_;
  QPixmap background_;
  SkinButton* icon_;
  SkinButton* ok_;
  SkinButton* first_button_;
  SkinButton* second_button_;
  SkinLabel* first_;
  SkinLabel* second_;
};
