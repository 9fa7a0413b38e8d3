#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "playback/FFmpegPtr.h"
#include "playback/PacketQueue.h"

// Reads one recording file on its own thread and hands each used stream's packets to that
// stream's queue, pausing while the queues hold enough until one of them runs low. Seeks are
// requested from any thread and carried out here: seek the file back to a keyframe at or before the
// seek point, then flush every queue, which raises the serial and hands the decoders the exact
// target. Every blocking read is abortable through the format context's interrupt callback.
class Demuxer {
 public:
  // Caller's thread. Opens and probes the file; null when it is not a regular file (or a
  // link to one) or cannot be read as media. Setting *cancel (when given) aborts the open
  // and any later read, so a file on a card that went away cannot hold the caller.
  static std::unique_ptr<Demuxer> Open(const std::string& path,
                                       std::shared_ptr<const std::atomic<bool>> cancel = nullptr);
  ~Demuxer();
  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;

  AVFormatContext* Format() const { return format_.get(); }
  // Length of the recording in ticks; 0 when the file does not say.
  int64_t DurationTicks() const;
  // Ticks from the start of the recording for a timestamp of the given stream.
  int64_t ToTicks(int64_t pts, AVRational timeBase) const;

  // Before Start. Sends the stream's packets to queue while *active holds; the others are
  // not read at all. The queue's consumer tells this reader when it runs low, so the queue
  // must not be read after this object is gone.
  void AddRoute(int streamIndex, PacketQueue* queue, const std::atomic<bool>* active);
  // Called on the demuxer thread right after a seek flushed the queues, with the new serial.
  void SetFlushCallback(std::function<void(int serial)> callback);
  // Called on the demuxer thread when the last seek asked for is done (SeekPending() false).
  void SetSeekDoneCallback(std::function<void()> callback);
  void Start();

  // Any thread. Exact seek to target (ticks), reading from a keyframe at or before
  // seekPoint. With onlyIfSerial >= 0 the request is dropped unless that serial is current
  // and no other seek waits (a decoder asking to go back further).
  void RequestSeek(int64_t target, int64_t seekPoint, int onlyIfSerial = -1);
  bool SeekPending() const { return seekPending_; }
  // Any thread. Re-checks the routes' activity (a view was shown or hidden).
  void Wake();
  // Any thread. Ends reading for good and joins the thread.
  void Stop();

 private:
  struct Route {
    int streamIndex;
    PacketQueue* queue;
    const std::atomic<bool>* active;
  };
  Demuxer() = default;
  static int Interrupt(void* opaque);
  void Run();
  void DoSeek(int64_t target, int64_t seekPoint);
  // Any thread: a queue ran low.
  void Refill();
  bool QueuesFull() const;
  bool AnyRouteActive() const;

  FormatContextPtr format_;
  std::vector<Route> routes_;
  std::function<void(int)> onFlush_;
  std::function<void()> onSeekDone_;
  std::thread thread_;
  std::atomic<bool> abort_{false};
  std::shared_ptr<const std::atomic<bool>> cancel_;  // the opener's flag; set before any read
  std::atomic<bool> seekPending_{false};

  std::mutex mutex_;
  std::condition_variable cond_;
  bool seekRequested_ = false;
  bool woken_ = false;   // a Wake() not yet seen by the reader
  bool refill_ = false;  // a queue ran low since the reader last looked
  int64_t seekTarget_ = 0;
  int64_t seekPoint_ = 0;
  // Reader thread: nothing was read since the file was opened (it stands at its start).
  bool atStart_ = true;
  int serial_ = 0;
};
