#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

#include "report/CaptureFiles.h"

class IMessageBoxOwner;

// The capture command once the main window has paused playback and grabbed the pictures on
// screen: writes them to the capture folder, then offers to open the folder, or says why
// nothing could be saved. Without a front picture nothing happens. User-interface thread.
class CaptureCommand {
 public:
  // boxOwner: the main window's message-box owner (may be null).
  CaptureCommand(IMessageBoxOwner* boxOwner, int languageIndex,
                 QString folder = DefaultCaptureFolder());

  // Replaces the desktop's folder opener (tests).
  void SetFolderOpener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }
  QString Folder() const { return folder_; }

  // rear: null when the recording has one camera or its picture could not be grabbed.
  // The time names the files; it is the time of the command, not of the recording.
  CaptureResult Run(const QImage& front, const QImage& rear,
                    const QDateTime& when = QDateTime::currentDateTime());

  static QString CompleteText();
  static QString FailedText();

 private:
  IMessageBoxOwner* boxOwner_;
  int languageIndex_;
  QString folder_;
  std::function<bool(const QUrl&)> opener_;
};
