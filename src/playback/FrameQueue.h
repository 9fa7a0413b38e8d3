#pragma once

#include <QImage>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "playback/FFmpegPtr.h"

// One decoded picture waiting for its time, or the one on screen.
struct QueuedFrame {
  FramePtr frame;
  int64_t pts = 0;  // ticks from the start of the recording
  int serial = 0;
  // The picture converted for the view ahead of time, and the settings it was made with.
  QImage image;
  int brightness = 0;
  bool mirror = false;
  QSize target;  // the view size the picture was converted for
};

// Decoded pictures of one video stream between its decoder thread and the presenter.
// Bounded: the decoder waits while it is full. The picture on screen stays referenced here
// after it leaves the pending list, so repaint and grab always have it.
class FrameQueue {
 public:
  explicit FrameQueue(size_t capacity) : capacity_(capacity) {}

  // Decoder thread. Waits for room; false once aborted (the frame is then dropped).
  // *wasEmpty (when given) tells whether no picture was pending before this one.
  bool Push(QueuedFrame frame, bool* wasEmpty = nullptr);

  // Presenter thread. Information about the pending pictures, oldest first.
  bool HasPending() const;
  size_t PendingCount() const;
  // pts and serial of the index-th pending picture; false when there is none.
  bool PeekPending(size_t index, int64_t* pts, int* serial) const;
  // Drops the oldest pending picture without showing it.
  void DropPending();
  // Makes the oldest pending picture the one on screen; *prepared receives its converted
  // picture and settings (the frame itself stays here).
  void ShowPending(QueuedFrame* prepared);

  // Any thread. A new reference to the picture on screen; false when none was shown yet.
  bool RefShown(AVFrame* dst, int64_t* pts, int* serial) const;
  // Any thread. Forgets the picture on screen (used when the stream goes dark).
  void ClearShown();

  // Any thread.
  void Abort();

 private:
  const size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<QueuedFrame> pending_;
  QueuedFrame shown_;
  bool aborted_ = false;
};
