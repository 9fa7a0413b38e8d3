#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "playback/FFmpegPtr.h"

// Packets of one stream between the demuxer thread and that stream's decoder thread.
// A flush raises the serial; packets carry the serial they were queued under, so a decoder
// recognises and drops what was queued before a seek. The seek target (in ticks) travels
// with the serial so the decoder knows which frames to skip after an exact seek.
class PacketQueue {
 public:
  PacketQueue() = default;
  ~PacketQueue();
  PacketQueue(const PacketQueue&) = delete;
  PacketQueue& operator=(const PacketQueue&) = delete;

  // Demuxer thread. Takes the packet; an empty packet asks the decoder to drain. Never
  // blocks: the demuxer itself checks HasEnough() before reading more.
  void Put(PacketPtr packet);
  void PutDrain();

  // Decoder thread. Blocks until a packet arrives; false once aborted. Calls the low-water
  // callback when the queue is left at or below half of what HasEnough() asks.
  bool Get(PacketPtr* packet, int* serial, int64_t* target);

  // Before any Get. Called on the consumer's thread, outside the queue's lock, after each
  // packet taken while the queue is low, so the reader refills it in one go instead of
  // being told of every packet. Its target must outlive the consumer.
  void SetLowWaterCallback(std::function<void()> callback) { onLow_ = std::move(callback); }

  // Any thread. Drops every queued packet and starts a new serial with this seek target.
  void Flush(int64_t target);
  // Any thread. Wakes and refuses every waiter for good.
  void Abort();

  // Any thread.
  int Serial() const;
  int64_t Bytes() const;
  // True when the queue holds enough to ride out a slow read (count and duration).
  bool HasEnough() const;

 private:
  struct Entry {
    AVPacket* packet;
    int serial;
  };
  void ClearLocked();
  bool AboveLowWaterLocked() const;

  mutable std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<Entry> entries_;
  int serial_ = 0;
  int64_t target_ = 0;
  int64_t bytes_ = 0;
  int64_t durationTicks_ = 0;
  bool aborted_ = false;
  std::function<void()> onLow_;
};
