#pragma once

#include <QDialog>
#include <QPixmap>

class CxSkinButton;
class CSkinStatic;

// The about window: the program's name over its own background, centred on the main window,
// a close button and a link to the home page (a setting; no link without one).
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCloseId = 1065;
  static constexpr int kLinkId = 1043;

  CAboutDlg(QWidget* owner, const QString& homePage, const QFont& font);

  CxSkinButton* LinkButton() const { return link_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPixmap background_;
  CxSkinButton* link_;
};
