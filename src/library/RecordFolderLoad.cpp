#include "library/RecordFolderLoad.h"

#include <QThread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "library/RecordFolderScanner.h"
#include "library/RecordingNotes.h"

RecordFolderLoad::RecordFolderLoad(QObject* parent) : QObject(parent) {}

RecordFolderLoad::~RecordFolderLoad() {
  for (const auto& thread : threads_) thread->wait();
}

namespace {

// The scan yields the processor to the window: on a machine with few cores its database
// threads (which inherit this) would otherwise delay the window's drawing.
void LowerThisThreadsPriority() {
#ifdef __linux__
  constexpr int kNice = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
#endif
}

}  // namespace

void RecordFolderLoad::Start(const QString& recordingFolder, int languageIndex) {
  Cancel();
  const quint64 generation = ++generation_;
  running_ = true;
  auto result = std::make_shared<Result>();
  std::unique_ptr<QThread> thread(QThread::create([recordingFolder, languageIndex, result] {
    LowerThisThreadsPriority();
    RecordFolderScanner scanner;
    result->table = scanner.ScanRecordFolder(recordingFolder);
    MarkNotedRecordings(recordingFolder, result->table);
    result->view = ShowRecordList(result->table, kStartFilters, kStartAscending, -1, languageIndex);
  }));
  QThread* raw = thread.get();
  // QThread::finished comes from the worker; the receiver lives here, so the handler runs
  // on this object's thread.
  connect(raw, &QThread::finished, this, [this, raw, result, generation] {
    Reap(raw);
    if (generation != generation_) return;
    running_ = false;
    emit finished(result);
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
