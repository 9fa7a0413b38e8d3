/*
 * Checks that one folder's lock has a single holder, within a process and across processes. For
 * the latter, Probe runs a helper program on the same folder and returns its exit code, which the
 * tests expect to be 3 while the lock is held and 0 when it is free.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/SingleInstanceLock.h"

namespace {

// A crash of the helper gives -1, which the crash test expects.
int Probe(const QString& mode, const QString& folder) {
  QProcess process;
  process.start(QStringLiteral(ROADLOG_LOCK_PROBE), {mode, folder});
  process.waitForFinished(30000);
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(SingleInstanceLock, OnlyOneHolderAtATime) {
  QTemporaryDir dir;
  SingleInstanceLock first(dir.path());
  EXPECT_TRUE(first.LockFilePath().endsWith(QStringLiteral("/Kestrix Viewer.lock")));
  ASSERT_TRUE(first.TryAcquire());
  EXPECT_TRUE(first.TryAcquire());  // asking again keeps it

  // The lock belongs to the object, not the process: a second object here is refused just as the
  // helper is.
  SingleInstanceLock second(dir.path());
  EXPECT_FALSE(second.TryAcquire());
  EXPECT_EQ(Probe(QStringLiteral("try"), dir.path()), 3);
}

TEST(SingleInstanceLock, ReleasedOrCrashedHolderFreesTheName) {
  QTemporaryDir dir;
  {
    SingleInstanceLock first(dir.path());
    ASSERT_TRUE(first.TryAcquire());
  }
  EXPECT_EQ(Probe(QStringLiteral("try"), dir.path()), 0);

  // An instance that crashed leaves its lock file behind; the next start takes it over.
  EXPECT_EQ(Probe(QStringLiteral("crash"), dir.path()), -1);
  SingleInstanceLock lock(dir.path());
  // Checked before taking the lock, since acquiring could create the file itself.
  EXPECT_TRUE(QFile::exists(lock.LockFilePath()));
  EXPECT_TRUE(lock.TryAcquire());
}

TEST(SingleInstanceLock, DefaultLivesInTheRuntimeFolder) {
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Must be set before the lock is constructed; it stays set for the rest of the process.
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  SingleInstanceLock lock;
  EXPECT_EQ(lock.LockFilePath(), runtime.path() + QStringLiteral("/Kestrix Viewer.lock"));
  EXPECT_TRUE(lock.TryAcquire());
}

}  // namespace
