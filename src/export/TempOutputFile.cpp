/*
 * Reserves a temporary file next to the target and later renames it into place. Callers run
 * Create, write to TempPath, then Commit; tempPath_ and committed_ tell Discard, which the
 * destructor also runs, whether there is a file to remove.
 */
#include "export/TempOutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Names tried beside the target before giving up (leftovers of killed exports).
constexpr int kMaxTempNames = 100;

}  // namespace

// Made absolute at once, so a later change of the working directory does not move the target.
TempOutputFile::TempOutputFile(const QString& target)
    : target_(QFileInfo(target).absoluteFilePath()) {}

TempOutputFile::~TempOutputFile() { Discard(); }

bool TempOutputFile::Create(QString* error) {
  const QFileInfo target(target_);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) {
    *error = QStringLiteral("the output folder %1 does not exist").arg(folder.filePath());
    return false;
  }
  if (target.isDir()) {
    *error = QStringLiteral("%1 is a folder").arg(target_);
    return false;
  }
  QString lastError;
  for (int i = 0; i < kMaxTempNames; ++i) {
    // For clip.mp4 the names are ".clip.mp4.part", then ".clip.mp4.1.part" up to
    // ".clip.mp4.99.part".
    const QString name =
        QStringLiteral(".%1%2.part")
            .arg(target.fileName(), i == 0 ? QString() : QStringLiteral(".%1").arg(i));
    const QString path = QDir(target.absolutePath()).filePath(name);
    QFile file(path);
    // NewOnly: never reuse a file someone else is writing; permissions follow the umask.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      // Set only once the file was created here, so Discard leaves the files of other exports
      // alone.
      tempPath_ = path;
      return true;
    }
    lastError = file.errorString();
    if (!QFileInfo::exists(path)) break;  // not a name clash: the folder refuses files
  }
  *error = QStringLiteral("cannot write in %1: %2").arg(target.absolutePath(), lastError);
  return false;
}

bool TempOutputFile::Commit(QString* error) {
  if (tempPath_.isEmpty()) {
    *error = QStringLiteral("nothing was written");
    return false;
  }
  // Both names lie in one folder, so no data is copied; on failure committed_ stays false and
  // Discard still removes the temporary file.
  if (std::rename(QFile::encodeName(tempPath_).constData(),
                  QFile::encodeName(target_).constData()) != 0) {
    *error = QStringLiteral("cannot rename the finished clip to %1: %2")
                 .arg(target_, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  committed_ = true;
  return true;
}

void TempOutputFile::Discard() {
  if (!committed_ && !tempPath_.isEmpty()) QFile::remove(tempPath_);
  tempPath_.clear();
}
