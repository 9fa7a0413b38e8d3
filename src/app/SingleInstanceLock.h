#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps the viewer to one running instance per user: a lock file named after
// "Kestrix Viewer" in the user's runtime folder. The lock is held while the object lives; a
// lock left behind by an instance that crashed is taken over.
class SingleInstanceLock {
 public:
  inline static const QString kLockName = QStringLiteral("Kestrix Viewer");

  // Lock file in the user's runtime folder.
  SingleInstanceLock();
  // Lock file in folder (tests).
  explicit SingleInstanceLock(const QString& folder);

  // True when this object now holds the lock; false when another instance holds it.
  bool TryAcquire();
  bool IsHeld() const { return lock_ && lock_->isLocked(); }
  QString LockFilePath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};
