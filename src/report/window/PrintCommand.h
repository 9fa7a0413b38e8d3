#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "report/ReportPage.h"

class IMessageBoxOwner;
class QWidget;
class WorkFolder;

// What the print command takes from the main window at its steps.
struct PrintSources {
  // The picture on screen of a channel (0 front, 1 rear); null when there is none.
  std::function<QImage(int channel)> grabFrame;
  // The report's inputs for the moment being printed (position, telemetry row, memo, ...).
  std::function<ReportPageInputs()> inputs;
  // Optional: asks the hidden map capture window, prepared when the print started, for its
  // picture (300 × 450); the answer (null when it has none) may come later, once the map
  // has drawn or the capture's wait has run out. Its picture is used only when the moment
  // has a position; without it, or without an answer's picture, a recording with a position
  // gets a plain position picture.
  std::function<void(std::function<void(const QImage&)> done)> captureMap;
};

// The print command's chain on the main window, after it has checked and set the busy flag
// (6 s), paused playback and prepared the hidden map window: the preparing notice; after
// 1000 ms the notice goes and the pictures on screen are taken; after 100 ms more
// the map picture is asked for, and once it is there the report page is written
// into the work folder and the print preview opens. Playback stays paused. User-interface thread
// only.
class PrintCommand : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPicturesDelayMs = 1000;  // the map window draws meanwhile
  static constexpr int kPageDelayMs = 100;       // then the map picture is asked for

  // mainWindow: parent of the preview; boxOwner: the main window's message-box owner (may
  // be null); work: the program's work folder, which outlives the command.
  PrintCommand(QWidget* mainWindow, IMessageBoxOwner* boxOwner, int languageIndex,
               WorkFolder* work);

  // Replaces the print preview (tests stop the chain where it would open).
  void SetPreviewOpener(std::function<void(const QString& pagePath)> opener) {
    opener_ = std::move(opener);
  }

  // Starts the chain; returns at once. The preparing notice is modal, so the main window
  // cannot be used until the pictures are taken.
  void Start(PrintSources sources);

  static QString PreparingText();

 signals:
  // The page is written and about to be shown.
  void pageWritten(const QString& pagePath);
  // The page could not be written; the reason was shown to the user.
  void failed(const QString& reason);

 private:
  void TakePictures();
  void WritePage();
  void FinishPage(const ReportPageInputs& inputs, QImage map);

  QPointer<QWidget> mainWindow_;
  IMessageBoxOwner* boxOwner_;
  int languageIndex_;
  WorkFolder* work_;
  PrintSources sources_;
  QImage front_;
  QImage rear_;
  QTimer timer9_;
  QTimer timer7_;
  std::function<void(const QString&)> opener_;
  int run_ = 0;  // counts Start calls: a late map picture of an earlier run is dropped
};
