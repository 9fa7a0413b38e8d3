#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The notice that a dashcam card was inserted: a slim bar over the bottom of the main
// window's video area with the card's place, an Open button and a close button. It never
// takes the keyboard focus and opens nothing by itself. A separate frameless tool window
// of the main window, so it shows above the video, which draws in a native window of its
// own; the main window places it again when it moves.
class CardNoticeBar : public QWidget {
  Q_OBJECT

 public:
  CardNoticeBar(QWidget* owner, int languageIndex);

  // Shows the notice for folder (replacing an earlier one).
  void Offer(const QString& folder, const QString& volumeName);
  // Lays the bar along the bottom of the video area, given in global coordinates.
  void Place(const QRect& videoAreaOnScreen);
  QString Folder() const { return folder_; }

 signals:
  void openRequested(const QString& folder);

 private:
  int language_;
  QString folder_;
  QLabel* text_;
  QPushButton* open_;
  QPushButton* close_;
};
