/*
 * Lends out shared-memory pixel buffers as QImages and takes them back through the image's cleanup
 * function. Acquire finds or creates a buffer and ties it to a heap-allocated lease; Qt passes
 * that lease to Release when the last copy of the image goes, which frees the slot for the next
 * Acquire. The slots, the list of retired serials and the serial counter share one mutex.
 */
#include "playback/SharedImagePool.h"

#include <sys/ipc.h>
#include <sys/shm.h>

// One System V shared-memory segment attached to this process. It is marked for removal
// right after attaching, so it vanishes once every process (this one, the display server)
// has detached, even if the program dies.
class SharedImagePool::Memory {
 public:
  static std::unique_ptr<Memory> Create(size_t bytes, uint64_t serial) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* address = shmat(id, nullptr, 0);
    // Runs before the attach result is checked, so a segment that could not be attached is removed
    // too.
    shmctl(id, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) return nullptr;
    return std::unique_ptr<Memory>(new Memory(id, static_cast<uchar*>(address), serial));
  }
  ~Memory() { shmdt(address_); }
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;

  int Id() const { return id_; }
  uchar* Address() const { return address_; }
  uint64_t Serial() const { return serial_; }

 private:
  Memory(int id, uchar* address, uint64_t serial) : id_(id), address_(address), serial_(serial) {}
  int id_;
  uchar* address_;
  uint64_t serial_;
};

std::shared_ptr<SharedImagePool> SharedImagePool::Create(int maxBuffers) {
  return std::shared_ptr<SharedImagePool>(new SharedImagePool(maxBuffers));
}

SharedImagePool::SharedImagePool(int maxBuffers) : maxBuffers_(maxBuffers) {}

SharedImagePool::~SharedImagePool() = default;

QImage SharedImagePool::Acquire(QSize size) {
  if (size.isEmpty()) return {};
  const int stride = size.width() * 4;
  std::lock_guard lock(mutex_);
  Buffer* chosen = nullptr;
  Buffer* empty = nullptr;
  // There is no early exit: each free buffer of another size is retired even after a match was
  // found, which empties its slot for reuse.
  for (Buffer& buffer : buffers_) {
    if (buffer.inUse) continue;
    if (buffer.memory && buffer.size != size) Retire(buffer);
    if (buffer.memory && !chosen) chosen = &buffer;
    if (!buffer.memory && !empty) empty = &buffer;
  }
  if (!chosen) {
    // The vector grows only when no slot was chosen, so no pointer found in the loop is left
    // dangling by the reallocation.
    if (!empty && static_cast<int>(buffers_.size()) < maxBuffers_) {
      buffers_.emplace_back();
      empty = &buffers_.back();
    }
    if (!empty) return {};
    // Four bytes per pixel without row padding: 1920x1080 has a stride of 7680 and takes 8294400
    // bytes.
    empty->memory = Memory::Create(static_cast<size_t>(stride) * size.height(), nextSerial_++);
    if (!empty->memory) return {};
    empty->size = size;
    chosen = empty;
  }
  chosen->inUse = true;
  // The lease stores an index because later growth of the vector may move the slots. Its shared
  // pointer keeps the pool alive while the image is out.
  auto* lease = new Lease{shared_from_this(), static_cast<size_t>(chosen - buffers_.data())};
  QImage image(chosen->memory->Address(), size.width(), size.height(), stride, QImage::Format_RGB32,
               &SharedImagePool::Release, lease);
  if (image.isNull()) Release(lease);  // QImage refused the size: nothing refers to it
  return image;
}

void SharedImagePool::Release(void* info) {
  // Declared before the lock so that it is destroyed after it: the lease may hold the last
  // reference to the pool, and the mutex must be unlocked before the pool goes.
  std::unique_ptr<Lease> lease(static_cast<Lease*>(info));
  std::lock_guard lock(lease->pool->mutex_);
  lease->pool->buffers_[lease->index].inUse = false;
}

void SharedImagePool::Retire(Buffer& buffer) {
  retired_.push_back(buffer.memory->Serial());
  buffer.memory.reset();
  buffer.size = QSize();
}

SharedImagePool::Segment SharedImagePool::SegmentOf(const QImage& image) const {
  // constBits does not detach, so the address is the one the image really uses. A copy that
  // detached on a write has other memory and is not found.
  const uchar* bits = image.constBits();
  if (!bits) return {};
  std::lock_guard lock(mutex_);
  for (const Buffer& buffer : buffers_) {
    if (buffer.memory && buffer.memory->Address() == bits && buffer.size == image.size()) {
      return {buffer.memory->Serial(), buffer.memory->Id()};
    }
  }
  return {};
}

std::vector<uint64_t> SharedImagePool::TakeRetired() {
  std::lock_guard lock(mutex_);
  return std::exchange(retired_, {});
}

int SharedImagePool::BufferCount() const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const Buffer& buffer : buffers_) count += buffer.memory ? 1 : 0;
  return count;
}
