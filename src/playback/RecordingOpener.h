#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

#include "playback/RecordingOpenJob.h"
#include "playback/RecordingOpenThread.h"

// Opens recordings on a worker of its own, one at a time: the slow part of an open (reading
// and probing the files, the information database, the telemetry) runs there and the result
// comes back to the owner's thread (RecordingOpenThread). A newer open drops the one on its way:
// its reading gives up and its result, when it comes, is released unused.
// Owner's (user-interface) thread only.
class RecordingOpener : public QObject {
  Q_OBJECT

 public:
  // Runs on the owner's thread with the result of the open that was on its way (its main
  // file null when it could not be played) and whether playback moved on by itself to it.
  using FinishedHandler =
      std::function<void(std::unique_ptr<OpenedRecording> opened, bool automatic)>;

  // threadName: what top and /proc call its worker (at most 15 characters).
  explicit RecordingOpener(FinishedHandler finished, const char* threadName = "rl-open",
                           QObject* parent = nullptr);
  // An open on its way gives up its reading; its result is released with this object.
  ~RecordingOpener() override;

  // Sets up the sound devices ahead of the first open (which otherwise does it, on this
  // thread, before it hands the rest to the worker).
  void PrepareAudioDevices();
  // Starts an open, dropping the one on its way. automatic: playback moves on by itself.
  void Begin(RecordingOpenJob job, bool automatic);
  // Drops the open on its way, if any; true when there was one.
  bool Cancel();
  bool IsOpening() const { return pending_ != nullptr; }
  // Opens begun whose results have not yet come back to this thread, dropped ones included.
  // None left means no late result can arrive any more.
  int ResultsOnTheWay() const { return resultsOnTheWay_; }

 private:
  // An open on its way: its number and the flag that makes its reading give up.
  struct Pending {
    int generation = 0;
    std::shared_ptr<std::atomic<bool>> cancel;
    bool automatic = false;
  };

  void Finish(int generation, std::unique_ptr<OpenedRecording> opened);

  FinishedHandler finished_;
  bool audioDevicesReady_ = false;
  int generation_ = 0;
  int resultsOnTheWay_ = 0;
  std::unique_ptr<Pending> pending_;
  // One thread: opens run one after another, so a dropped open is done with before the next.
  // Last, so it is gone (and calls nothing back) before the members above.
  std::unique_ptr<RecordingOpenThread> worker_;
};
