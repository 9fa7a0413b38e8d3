/*
 * Passes packets from a reader that never blocks to a decoder that does, keeping running totals of
 * bytes and duration that tell the reader when to stop and when to refill. Flush empties the queue
 * under a new serial and target in one locked step, so queued entries always belong to the current
 * target.
 */
#include "playback/PacketQueue.h"

namespace {
// ffplay's MIN_FRAMES and one second: enough packets queued to cover a slow read while a
// decoder is busy, without holding seconds of 1080p in memory.
constexpr size_t kEnoughPackets = 25;
constexpr int64_t kEnoughTicks = kTicksPerSecond;
}  // namespace

PacketQueue::~PacketQueue() { ClearLocked(); }

void PacketQueue::Put(PacketPtr packet) {
  std::lock_guard lock(mutex_);
  if (aborted_) return;
  bytes_ += packet->size + static_cast<int64_t>(sizeof(AVPacket));
  // A packet of 3600 units at 1/90000 adds 400,000 ticks. Get subtracts the same rescaled value,
  // so the total returns to exactly 0 when the queue empties.
  if (packet->duration > 0)
    durationTicks_ += av_rescale_q(packet->duration, packet->time_base, kTickBase);
  entries_.push_back({packet.release(), serial_});
  cond_.notify_one();
}

void PacketQueue::PutDrain() {
  PacketPtr empty(av_packet_alloc());
  if (!empty) return;
  empty->time_base = {1, 1};
  Put(std::move(empty));
}

bool PacketQueue::Get(PacketPtr* packet, int* serial, int64_t* target) {
  bool low = false;
  {
    std::unique_lock lock(mutex_);
    cond_.wait(lock, [this] { return aborted_ || !entries_.empty(); });
    // Abort wins over packets still queued, which stay until a flush or the destructor frees them.
    if (aborted_) return false;
    Entry entry = entries_.front();
    entries_.pop_front();
    bytes_ -= entry.packet->size + static_cast<int64_t>(sizeof(AVPacket));
    if (entry.packet->duration > 0) {
      durationTicks_ -= av_rescale_q(entry.packet->duration, entry.packet->time_base, kTickBase);
    }
    packet->reset(entry.packet);
    *serial = entry.serial;
    *target = target_;
    low = !AboveLowWaterLocked();
  }
  // Called after the lock is released, so the callback may call HasEnough or Put, which take the
  // same mutex.
  if (low && onLow_) onLow_();
  return true;
}

void PacketQueue::Flush(int64_t target) {
  std::lock_guard lock(mutex_);
  ClearLocked();
  ++serial_;
  target_ = target;
  cond_.notify_all();
}

void PacketQueue::Abort() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
  cond_.notify_all();
}

int PacketQueue::Serial() const {
  std::lock_guard lock(mutex_);
  return serial_;
}

int64_t PacketQueue::Bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

bool PacketQueue::HasEnough() const {
  std::lock_guard lock(mutex_);
  // A total of 0 means no queued packet has a duration, so the count alone decides: 26 packets are
  // enough.
  return entries_.size() > kEnoughPackets && (durationTicks_ == 0 || durationTicks_ > kEnoughTicks);
}

bool PacketQueue::AboveLowWaterLocked() const {
  // Half of 25 is 12 in integers, so 12 packets or fewer count as low, as does a known duration of
  // 5,000,000 ticks or less.
  return entries_.size() > kEnoughPackets / 2 &&
         (durationTicks_ == 0 || durationTicks_ > kEnoughTicks / 2);
}

void PacketQueue::ClearLocked() {
  // Entries own their packets through raw pointers, so clearing the deque alone would leak them.
  for (Entry& entry : entries_) av_packet_free(&entry.packet);
  entries_.clear();
  bytes_ = 0;
  durationTicks_ = 0;
}
