// Helper process for the single-instance tests: "try FOLDER" exits 0 when it got the lock
// and 3 when another instance holds it; "crash FOLDER" takes the lock and dies holding it.
#include <QCoreApplication>
#include <cstdlib>

#include "app/SingleInstanceLock.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  SingleInstanceLock lock(QString::fromLocal8Bit(argv[2]));
  const bool acquired = lock.TryAcquire();
  if (qstrcmp(argv[1], "crash") == 0 && acquired) std::abort();
  return acquired ? 0 : 3;
}
