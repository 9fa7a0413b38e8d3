#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

// Still captures of the moment being watched: the picture of each camera as a JPEG file in
// the capture folder, both named after one local time so a capture's files belong together.

// "<Pictures>/Roadlog/capture/", ending with "/".
QString DefaultCaptureFolder();

// "<folder>YYYYMMDD_HHMMSS_front.jpg" and "..._rear.jpg" for the time of the capture.
QString CaptureFilePath(const QString& folder, const QDateTime& when, bool rear);

struct CaptureResult {
  enum Status {
    kSaved,      // every picture was written
    kNoPicture,  // there was no front picture: nothing written, nothing to report
    kFailed      // nothing written; error says why
  };
  Status status = kNoPicture;
  QStringList files;  // the files written
  QString error;
};

// Writes the capture: the front picture, and the rear one when it is not null. Creates the
// folder when missing. Both pictures are encoded before anything is written, and a rear
// file that cannot be written takes the front file of the same capture away again, so a
// failed capture leaves no half of itself behind. Files of the same name are replaced.
CaptureResult WriteCapture(const QString& folder, const QDateTime& when, const QImage& front,
                           const QImage& rear);
