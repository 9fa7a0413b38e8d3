#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "library/RecEntry.h"
#include "library/RecordList.h"

class QThread;

// Runs the viewer's folder scan (RecordFolderScanner with its upkeep of the information
// databases) on a worker thread, so the window keeps drawing while a large card is read.
// The worker also builds the list rows a freshly loaded folder shows (every type listed,
// oldest first), so a card of thousands of recordings costs the window no time either.
// The result arrives through `finished` on the thread that owns this object. A cancelled
// scan runs to its end in the background (its database upkeep is never cut short) and its
// result is dropped. The destructor waits for scans still running.
// Threads: every method is for the owner's (user-interface) thread.
class RecordFolderLoad : public QObject {
  Q_OBJECT

 public:
  explicit RecordFolderLoad(QObject* parent = nullptr);
  ~RecordFolderLoad() override;

  // The list a loaded folder starts with: normal and event recordings, oldest first.
  static constexpr TypeFilters kStartFilters{true, true, false};
  static constexpr bool kStartAscending = true;

  struct Result {
    RecordingTable table;
    RecordListView view;  // ShowRecordList of the table with the start filters and order
  };

  // Starts scanning recordingFolder (ending with "/"); a scan still running is cancelled. The
  // list texts are in the installed language (languageIndex does not change them).
  void Start(const QString& recordingFolder, int languageIndex);
  // Drops the result of the running scan; finished is not emitted for it.
  void Cancel();
  bool IsRunning() const { return running_; }
  // Scans whose threads have not yet ended, dropped ones included; at 0 no result is pending.
  int ScansInFlight() const { return static_cast<int>(threads_.size()); }

 signals:
  // The result stays valid until the next Start.
  void finished(const std::shared_ptr<Result>& result);

 private:
  void Reap(QThread* thread);

  std::vector<std::unique_ptr<QThread>> threads_;
  quint64 generation_ = 0;
  bool running_ = false;
};
