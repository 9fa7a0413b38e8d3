#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <memory>

#include "library/RecordFolderLoad.h"

class SkinButton;
class SkinLabel;

// The loading dialog: a small modal box over the main window while a folder is read. The
// scan runs on a worker thread (RecordFolderLoad), so the box keeps drawing its moving bar;
// Cancel or Esc stop waiting for it. Accepted when the folder holds at least one recording
// (Result() has them and their list rows); when it holds none the box says so and closes
// with Enter, Esc or OK.
class LoadingDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIconId = 1043;
  static constexpr int kButtonId = 1046;
  static constexpr int kWidth = 364;
  static constexpr int kHeight = 150;

  // load must outlive the dialog (a cancelled scan finishes in the background).
  LoadingDialog(QWidget* owner, RecordFolderLoad* load, QString recordingFolder, int languageIndex,
              const QFont& font);

  // The scan's table and list rows; null unless accepted.
  std::shared_ptr<RecordFolderLoad::Result> Result() const { return result_; }
  bool NothingFound() const { return nothingFound_; }
  SkinLabel* TextLabel() const { return text_; }
  SkinButton* Button() const { return button_; }

  // Closing the box while it loads (Cancel, Esc, the window manager) drops the scan's result.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Finished(const std::shared_ptr<RecordFolderLoad::Result>& result);
  void CancelLoading();
  void StartDrag();

  RecordFolderLoad* load_;
  QString recordingFolder_;
  int languageIndex_;
  QPixmap background_;
  SkinButton* icon_;
  SkinButton* button_;
  SkinLabel* text_;
  QTimer animation_;
  int animationStep_ = 0;
  bool started_ = false;
  bool nothingFound_ = false;
  std::shared_ptr<RecordFolderLoad::Result> result_;
};
