/*
 * Hands decoded pictures from a producer that may block to a consumer that never waits. Push
 * sleeps while the pending list is full, and DropPending and ShowPending each free one place and
 * wake it. One mutex guards the pending list, the shown picture and the abort flag, which stays
 * set once raised.
 */
#include "playback/FrameQueue.h"

bool FrameQueue::Push(QueuedFrame frame, bool* wasEmpty) {
  std::unique_lock lock(mutex_);
  // With a capacity of 3, the fourth picture waits here until one is dropped or shown, or the
  // queue is aborted.
  cond_.wait(lock, [this] { return aborted_ || pending_.size() < capacity_; });
  if (aborted_) return false;
  if (wasEmpty) *wasEmpty = pending_.empty();
  pending_.push_back(std::move(frame));
  return true;
}

bool FrameQueue::HasPending() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

size_t FrameQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

bool FrameQueue::PeekPending(size_t index, int64_t* pts, int* serial) const {
  std::lock_guard lock(mutex_);
  if (index >= pending_.size()) return false;
  *pts = pending_[index].pts;
  *serial = pending_[index].serial;
  return true;
}

void FrameQueue::DropPending() {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) return;
  pending_.pop_front();
  cond_.notify_one();
}

void FrameQueue::ShowPending(QueuedFrame* prepared) {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) return;
  shown_ = std::move(pending_.front());
  prepared->pts = shown_.pts;
  prepared->serial = shown_.serial;
  // The image is moved out, so shown_ keeps its frame and settings but no converted image.
  prepared->image = std::move(shown_.image);
  prepared->brightness = shown_.brightness;
  prepared->mirror = shown_.mirror;
  prepared->target = shown_.target;
  pending_.pop_front();
  cond_.notify_one();
}

bool FrameQueue::RefShown(AVFrame* dst, int64_t* pts, int* serial) const {
  std::lock_guard lock(mutex_);
  if (!shown_.frame) return false;
  // av_frame_ref needs a blank destination, so whatever dst still references is released first,
  // and dst no longer holds it even when this fails.
  av_frame_unref(dst);
  if (av_frame_ref(dst, shown_.frame.get()) < 0) return false;
  if (pts) *pts = shown_.pts;
  if (serial) *serial = shown_.serial;
  return true;
}

void FrameQueue::ClearShown() {
  std::lock_guard lock(mutex_);
  shown_ = QueuedFrame{};
}

void FrameQueue::Abort() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
  cond_.notify_all();
}
