/*
 * Runs opens in order on one worker thread, created by the first Start. Start queues a task, Run
 * performs it and stores the result, and a queued Deliver passes that to done_ on this object's
 * thread. One mutex guards the tasks, the results and the stop flag.
 */
#include "playback/RecordingOpenThread.h"

#include "playback/NamedThread.h"

RecordingOpenThread::RecordingOpenThread(Done done, const char* threadName, QObject* parent)
    : QObject(parent), done_(std::move(done)), threadName_(threadName) {}

RecordingOpenThread::~RecordingOpenThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RecordingOpenThread::Start(int generation, RecordingOpenJob job,
                                std::shared_ptr<const std::atomic<bool>> cancel) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({generation, std::move(job), std::move(cancel)});
  }
  wake_.notify_all();
  // A thread made here misses the notify above, but its wait checks the queue first and finds the
  // task.
  if (!thread_.joinable()) thread_ = NamedThread(threadName_, [this] { Run(); });
}

void RecordingOpenThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (stopping_) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    // Released during the slow open, so Start and Deliver need not wait for it.
    lock.unlock();
    // An open dropped while it waited for this thread reads nothing.
    std::unique_ptr<OpenedRecording> opened = *task.cancel
                                                  ? std::make_unique<OpenedRecording>()
                                                  : RunRecordingOpen(task.job, task.cancel);
    lock.lock();
    results_.push_back({task.generation, std::move(opened)});
    QMetaObject::invokeMethod(this, &RecordingOpenThread::Deliver, Qt::QueuedConnection);
  }
}

void RecordingOpenThread::Deliver() {
  std::vector<Result> results;
  {
    // Taking all results at once means a later queued Deliver may find none, which is harmless.
    std::lock_guard lock(mutex_);
    results.swap(results_);
  }
  // done may start the next open, which queues here again.
  for (Result& result : results) done_(result.generation, std::move(result.opened));
}
