#pragma once

#include <QDialog>
#include <QPixmap>

class SkinButton;
class SkinLabel;

// The about window: the program's name and version over its own background, centred on the main
// window, a close button, a link to the home page (a setting; no link without one), and below the
// background the keys of the main window in the installed language.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCloseId = 1065;
  static constexpr int kLinkId = 1043;

  // font: the name and the link; keysFont: the key list.
  AboutDialog(QWidget* owner, const QString& homePage, const QFont& font, const QFont& keysFont);

  SkinButton* LinkButton() const { return link_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void BuildKeyList(const QFont& font);

  QPixmap background_;
  SkinButton* link_;
};
