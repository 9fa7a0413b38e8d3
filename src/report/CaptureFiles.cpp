/*
 * Turns one or two pictures into JPEG files that are kept or dropped together. WriteCapture
 * encodes in memory, creates the folder, then writes front before rear, stopping at the first
 * failure with its error text. Both paths are built from the same time, so they differ only in
 * their suffix.
 */
#include "report/CaptureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QStandardPaths>

#include "config/FileReplace.h"

namespace {

bool EncodeJpeg(const QImage& picture, QByteArray* out, QString* error) {
  QBuffer buffer(out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPEG");
  if (writer.write(picture)) return true;
  *error = QStringLiteral("Cannot encode the picture: %1").arg(writer.errorString());
  return false;
}

}  // namespace

QString DefaultCaptureFolder() {
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (pictures.isEmpty()) pictures = QDir::homePath();
  // cleanPath drops a trailing slash, so it is added afterwards; CaptureFilePath joins folder and
  // name without a separator.
  return QDir::cleanPath(pictures + QStringLiteral("/Roadlog/capture")) + u'/';
}

QString CaptureFilePath(const QString& folder, const QDateTime& when, bool rear) {
  // A rear picture taken on 5 March 2024 at 14:07:09 is named 20240305_140709_rear.jpg.
  return folder + when.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
         (rear ? QStringLiteral("_rear.jpg") : QStringLiteral("_front.jpg"));
}

CaptureResult WriteCapture(const QString& folder, const QDateTime& when, const QImage& front,
                           const QImage& rear) {
  CaptureResult result;
  if (front.isNull()) return result;
  // Set before the work starts, so each early return below reports failure; only the last lines
  // change it to saved.
  result.status = CaptureResult::kFailed;
  QByteArray frontBytes;
  QByteArray rearBytes;
  if (!EncodeJpeg(front, &frontBytes, &result.error)) return result;
  if (!rear.isNull() && !EncodeJpeg(rear, &rearBytes, &result.error)) return result;
  if (!QDir().mkpath(folder)) {
    result.error =
        QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    return result;
  }
  const QString frontPath = CaptureFilePath(folder, when, false);
  if (!ReplaceFileContents(frontPath, frontBytes, &result.error)) return result;
  if (!rear.isNull()) {
    const QString rearPath = CaptureFilePath(folder, when, true);
    if (!ReplaceFileContents(rearPath, rearBytes, &result.error)) {
      QFile::remove(frontPath);
      return result;
    }
    result.files << frontPath << rearPath;
  } else {
    result.files << frontPath;
  }
  result.files.sort();
  result.status = CaptureResult::kSaved;
  return result;
}
