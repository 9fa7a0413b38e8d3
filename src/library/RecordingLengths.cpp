#include "library/RecordingLengths.h"

#include <QElapsedTimer>
#include <QThread>

#include "playback/formats/Mp4Index.h"

namespace {
// Results go to the window at most this often, so a large card redraws the list a few times
// a second rather than once per file.
constexpr int kBatchMs = 150;
}  // namespace

struct RecordingLengths::Run {
  std::atomic<bool> stop{false};
};

RecordingLengths::RecordingLengths(QObject* parent) : QObject(parent) {}

RecordingLengths::~RecordingLengths() { Stop(); }

void RecordingLengths::Stop() {
  if (run_) run_->stop = true;
  if (thread_) {
    // The worker posts to this object; once it has ended, its posted batches are dropped by
    // the run check below.
    thread_->wait();
    thread_.reset();
  }
  run_.reset();
}

namespace {
int64_t LengthOf(const QStringList& files) {
  int64_t total = 0;
  for (const QString& file : files) {
    const int64_t length = ReadMp4DurationMs(file);
    if (length < 0) return -1;
    total += length;
  }
  return files.isEmpty() ? -1 : total;
}
}  // namespace

void RecordingLengths::Start(std::vector<QStringList> paths) {
  Stop();
  auto run = std::make_shared<Run>();
  run_ = run;
  thread_.reset(QThread::create([this, run, paths = std::move(paths)] {
    std::vector<int64_t> batch;
    int first = 0;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    const auto post = [&](bool last) {
      QMetaObject::invokeMethod(
          this,
          [this, run, first, batch, last] {
            if (run != run_) return;
            if (!batch.empty()) emit measured(first, batch);
            if (last) {
              thread_->wait();
              thread_.reset();
              emit finished();
            }
          },
          Qt::QueuedConnection);
    };
    for (size_t i = 0; i < paths.size() && !run->stop; ++i) {
      batch.push_back(LengthOf(paths[i]));
      if (sinceBatch.elapsed() >= kBatchMs) {
        post(false);
        first += static_cast<int>(batch.size());
        batch.clear();
        sinceBatch.restart();
      }
    }
    if (!run->stop) post(true);
  }));
  thread_->start();
}
