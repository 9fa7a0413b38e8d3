#include "playback/DriveTelemetryReader.h"

#include <QThread>
#include <atomic>
#include <mutex>

#include "playback/RecordingTelemetry.h"

// What a worker shares with its owner: the stop flag, and the owner to post to (cleared
// under the lock when the owner goes, so no post can reach a deleted object).
struct DriveTelemetryReader::Run {
  std::atomic<bool> stop{false};
  std::mutex lock;
  DriveTelemetryReader* owner = nullptr;
};

DriveTelemetryReader::DriveTelemetryReader(QObject* parent) : QObject(parent) {}

DriveTelemetryReader::~DriveTelemetryReader() {
  Cancel();
  for (const std::unique_ptr<QThread>& thread : threads_) thread->wait();
}

void DriveTelemetryReader::Cancel() {
  if (run_) {
    run_->stop = true;
    const std::lock_guard<std::mutex> guard(run_->lock);
    run_->owner = nullptr;
  }
  run_.reset();
  running_ = false;
}

void DriveTelemetryReader::Prune() {
  std::erase_if(threads_,
                [](const std::unique_ptr<QThread>& thread) { return thread->isFinished(); });
}

void DriveTelemetryReader::Start(std::vector<Item> items, const EventThresholds& thresholds) {
  Cancel();
  Prune();
  auto run = std::make_shared<Run>();
  run->owner = this;
  run_ = run;
  running_ = true;
  const int total = static_cast<int>(items.size());
  std::unique_ptr<QThread> thread(
      QThread::create([run, items = std::move(items), thresholds, total] {
        // Posts to the owner's thread while the owner still wants this run's results.
        const auto post = [&run](auto call) {
          const std::lock_guard<std::mutex> guard(run->lock);
          if (!run->owner) return;
          DriveTelemetryReader* owner = run->owner;
          QMetaObject::invokeMethod(
              owner,
              [owner, run, call = std::move(call)] {
                if (owner->run_ == run) call(owner);
              },
              Qt::QueuedConnection);
        };
        int done = 0;
        for (const Item& item : items) {
          if (run->stop) return;
          RecordingTelemetry telemetry;
          telemetry.SetEventThresholds(thresholds);
          // Bookmarks are the open recording's business: none are read here.
          DriveRecordingTelemetry part;
          part.recordIndex = item.recordIndex;
          if (telemetry.Open(item.path, std::nullopt))
            part = DriveRecordingOf(item.recordIndex, telemetry.Timeline());
          ++done;
          post([part = std::move(part), done, total](DriveTelemetryReader* owner) {
            emit owner->recordingRead(part, done, total);
          });
        }
        post([](DriveTelemetryReader* owner) {
          owner->running_ = false;
          emit owner->finished();
        });
      }));
  thread->setObjectName(QStringLiteral("drive telemetry"));
  thread->start(QThread::LowPriority);
  threads_.push_back(std::move(thread));
}
