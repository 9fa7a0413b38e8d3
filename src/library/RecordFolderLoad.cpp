#include "library/RecordFolderLoad.h"

#include <QThread>

#include "library/RecordFolderScanner.h"

RecordFolderLoad::RecordFolderLoad(QObject* parent) : QObject(parent) {}

RecordFolderLoad::~RecordFolderLoad() {
  for (const auto& thread : threads_) thread->wait();
}

void RecordFolderLoad::Start(const QString& recordingFolder) {
  Cancel();
  const quint64 generation = ++generation_;
  running_ = true;
  auto table = std::make_shared<RecordingTable>();
  std::unique_ptr<QThread> thread(QThread::create([recordingFolder, table] {
    RecordFolderScanner scanner;
    *table = scanner.ScanRecordFolder(recordingFolder);
  }));
  QThread* raw = thread.get();
  // QThread::finished comes from the worker; the receiver lives here, so the handler runs
  // on this object's thread.
  connect(raw, &QThread::finished, this, [this, raw, table, generation] {
    Reap(raw);
    if (generation != generation_) return;
    running_ = false;
    emit finished(*table);
  });
  threads_.push_back(std::move(thread));
  raw->start();
}

void RecordFolderLoad::Cancel() {
  ++generation_;
  running_ = false;
}

void RecordFolderLoad::Reap(QThread* thread) {
  for (auto it = threads_.begin(); it != threads_.end(); ++it) {
    if (it->get() != thread) continue;
    thread->wait();
    threads_.erase(it);
    return;
  }
}
