#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "playback/RecordingOpenJob.h"

// The thread that opens recordings, one after another, away from the window. A job goes to
// the thread and its result comes back through this object's lock; the owner's thread hears
// of a result by a queued call that carries no data and takes the result from here, so a
// result is adopted or released on the owner's thread. (A thread pool task and a queued
// functor order the same hand-over with locks inside Qt, which the thread sanitizer cannot
// see.)
// Threads: every public method is for the owner's thread, the one that made this object.
class RecordingOpenThread : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(int generation, std::unique_ptr<OpenedRecording> opened)>;

  // threadName: what top and /proc call the thread (at most 15 characters).
  explicit RecordingOpenThread(Done done, const char* threadName = "rl-open",
                               QObject* parent = nullptr);
  // Waits for the open in progress (a set cancel flag makes it quick); jobs not begun and
  // results not yet taken are released unused.
  ~RecordingOpenThread() override;

  // Queues an open; done(generation, result) runs on the owner's thread once it has ended.
  // A job whose cancel flag is set before it begins reads nothing and ends with an empty
  // result.
  void Start(int generation, RecordingOpenJob job, std::shared_ptr<const std::atomic<bool>> cancel);

 private:
  struct Task {
    int generation = 0;
    RecordingOpenJob job;
    std::shared_ptr<const std::atomic<bool>> cancel;
  };
  struct Result {
    int generation = 0;
    std::unique_ptr<OpenedRecording> opened;
  };

  void Run();
  void Deliver();

  Done done_;
  const char* threadName_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;       // under mutex_
  std::vector<Result> results_;  // under mutex_
  bool stopping_ = false;        // under mutex_
  std::thread thread_;
};
