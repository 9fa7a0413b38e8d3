#include "app/SingleInstanceLock.h"

#include <QDir>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock()
    : SingleInstanceLock(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)) {}

SingleInstanceLock::SingleInstanceLock(const QString& folder)
    : path_(QDir(folder).filePath(kLockName + QStringLiteral(".lock"))) {}

bool SingleInstanceLock::TryAcquire() {
  if (IsHeld()) return true;
  lock_ = std::make_unique<QLockFile>(path_);
  // A running instance holds the lock however long it runs; only a lock whose process is
  // gone counts as stale.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}
