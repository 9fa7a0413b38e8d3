#include "library/CardWatch.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>

CardWatch::CardWatch(QObject* parent) : CardWatch(Options{}, parent) {}

CardWatch::CardWatch(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), table_(options_.mountInfoPath) {}

CardWatch::~CardWatch() {
  for (const auto& look : looks_) look->wait();
}

void CardWatch::Start() {
  known_ = ReadTable();
  if (notifier_ != nullptr) return;
  // /proc/self/mountinfo reports a change of the mount table as an exceptional condition
  // on its open descriptor.
  if (options_.mountInfoPath.startsWith(QLatin1String("/proc/")) &&
      table_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    notifier_ = new QSocketNotifier(table_.handle(), QSocketNotifier::Exception, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CardWatch::Recheck);
    return;
  }
  auto* poll = new QTimer(this);
  connect(poll, &QTimer::timeout, this, &CardWatch::Recheck);
  poll->start(options_.pollMs);
}

std::vector<Mount> CardWatch::ReadTable() {
  // The table is made by the kernel on reading: fast, and never on a disk. The watched
  // descriptor is read from the start again; elsewhere the file is opened for each look.
  if (table_.isOpen() && table_.seek(0)) return ParseMountInfo(table_.readAll());
  QFile file(options_.mountInfoPath);
  if (!file.open(QIODevice::ReadOnly)) return known_;
  return ParseMountInfo(file.readAll());
}

void CardWatch::Recheck() {
  std::vector<Mount> now = ReadTable();
  const std::vector<Mount> added = NewMounts(known_, now);
  known_ = std::move(now);
  for (const Mount& mount : added)
    if (IsRemovableMount(mount, options_.rules)) Look(mount);
}

bool CardWatch::IsMounted(const QString& mountPoint) {
  for (const Mount& mount : ReadTable())
    if (mount.mountPoint == mountPoint) return true;
  return false;
}

void CardWatch::Look(const Mount& mount) {
  struct Found {
    bool card = false;
    QString name;
  };
  auto found = std::make_shared<Found>();
  const QString root = mount.mountPoint;
  const int maxEntries = options_.maxEntries;
  std::unique_ptr<QThread> look(QThread::create([root, maxEntries, found] {
    CardProbe probe(maxEntries);
    found->card = probe.HoldsRecordings(root);
    if (!found->card) return;
    QStorageInfo volume(root);
    found->name = volume.isValid() ? volume.name() : QString();
    if (found->name.isEmpty()) found->name = QFileInfo(root).fileName();
    if (found->name.isEmpty()) found->name = root;
  }));
  QThread* raw = look.get();
  connect(raw, &QThread::finished, this, [this, raw, root, found] {
    Reap(raw);
    // A volume unmounted while it was looked at is not offered.
    if (found->card && IsMounted(root)) emit cardFound(root, found->name);
  });
  looks_.push_back(std::move(look));
  raw->start(QThread::LowPriority);
}

void CardWatch::Reap(QThread* thread) {
  for (auto it = looks_.begin(); it != looks_.end(); ++it) {
    if (it->get() != thread) continue;
    thread->wait();
    looks_.erase(it);
    return;
  }
}
