#include "config/FileReplace.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

QString SymbolicLinkRefusal(const QString& path) {
  if (!QFileInfo(path).isSymLink()) return {};
  return QStringLiteral(
             "%1 is a symbolic link; it is not written through, as the file it points to may "
             "lie outside the card. Replace the link with a copy of the file to change it.")
      .arg(path);
}

bool ReplaceFileContents(const QString& path, QByteArrayView bytes, QString* error) {
  // The replace would follow a link and put the new file where the link points.
  if (const QString refusal = SymbolicLinkRefusal(path); !refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  QSaveFile file(path);
  // Never fall back to writing the old file in place: that would destroy it on failure.
  file.setDirectWriteFallback(false);
  auto fail = [&](const QString& what, const QString& reason) {
    if (error) *error = QStringLiteral("%1 %2: %3").arg(what, path, reason);
    file.cancelWriting();
    return false;
  };
  // Unbuffered, so a short write (a full medium) shows in the count and its error is kept;
  // a buffered write would hand the short count to the buffer flush, which loses it.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return fail(QStringLiteral("Cannot create"), file.errorString());
  }
  qsizetype done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
    if (written <= 0) {
      return fail(QStringLiteral("Cannot write"),
                  errno != 0 ? qt_error_string(errno) : file.errorString());
    }
    done += written;
  }
  errno = 0;
  if (!file.commit()) {
    return fail(QStringLiteral("Cannot save"),
                errno != 0 ? qt_error_string(errno) : file.errorString());
  }
  return true;
}
