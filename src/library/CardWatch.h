#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "library/CardProbe.h"
#include "library/MountTable.h"

class QSocketNotifier;
class QThread;

// Notices dashcam cards as they are inserted: watches the mount table, and for each
// removable volume mounted after Start looks on a worker thread (CardProbe, bounded)
// whether it holds recordings. A card is announced through cardFound; nothing is opened.
// Volumes mounted before Start are never announced, and a volume that is unmounted while
// it is looked at is dropped. The kernel marks the mount table file when mounts change;
// where that cannot be watched, the table is read every few seconds.
// Threads: every method is for the owner's (user-interface) thread; the destructor waits
// for looks still running (each is bounded).
class CardWatch : public QObject {
  Q_OBJECT

 public:
  struct Options {
    QString mountInfoPath = QStringLiteral("/proc/self/mountinfo");
    RemovableRules rules;
    int maxEntries = CardProbe::kDefaultMaxEntries;
    int pollMs = 3000;  // only where the table file cannot be watched
  };

  explicit CardWatch(QObject* parent = nullptr);
  explicit CardWatch(Options options, QObject* parent = nullptr);
  ~CardWatch() override;

  // Takes the mounts of now as known and starts watching.
  void Start();
  // Reads the mount table now and looks at the removable volumes that are new.
  void Recheck();

 signals:
  // folder: the volume's mount point; volumeName: its label, else the mount point's name.
  void cardFound(const QString& folder, const QString& volumeName);

 private:
  std::vector<Mount> ReadTable();
  void Look(const Mount& mount);
  void Reap(QThread* thread);
  bool IsMounted(const QString& mountPoint);

  Options options_;
  QFile table_;
  QSocketNotifier* notifier_ = nullptr;
  std::vector<Mount> known_;
  std::vector<std::unique_ptr<QThread>> looks_;
};
