#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "library/RecEntry.h"

class QThread;

// Runs the viewer's folder scan (RecordFolderScanner with its upkeep of the information
// databases) on a worker thread, so the window keeps drawing while a large card is read.
// The table arrives through `finished` on the thread that owns this object. A cancelled
// scan runs to its end in the background (its database upkeep is never cut short) and its
// result is dropped. The destructor waits for scans still running.
// Threads: every method is for the owner's (user-interface) thread.
class RecordFolderLoad : public QObject {
  Q_OBJECT

 public:
  explicit RecordFolderLoad(QObject* parent = nullptr);
  ~RecordFolderLoad() override;

  // Starts scanning recordingFolder (ending with "/"); a scan still running is cancelled.
  void Start(const QString& recordingFolder);
  // Drops the result of the running scan; finished is not emitted for it.
  void Cancel();
  bool IsRunning() const { return running_; }

 signals:
  void finished(const RecordingTable& table);

 private:
  void Reap(QThread* thread);

  std::vector<std::unique_ptr<QThread>> threads_;
  quint64 generation_ = 0;
  bool running_ = false;
};
