#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// A small pool of 32-bit images (QImage::Format_RGB32) whose pixels live in System V shared
// memory, so a display server can read them in place. A buffer goes back to the pool when
// the last copy of its image is gone; it is handed out again only then, so whoever holds an
// image (the converter writing it, a queue, the view, the server reading it) never sees it
// change. Buffers of another size are freed as they come back. Every method may be called
// from any thread; images may outlive the pool's owner (they keep the pool alive).
class SharedImagePool : public std::enable_shared_from_this<SharedImagePool> {
 public:
  // A segment as the pool knows it: a number unique in this pool and the system's id.
  struct Segment {
    uint64_t serial = 0;
    int shmId = -1;
  };

  // At most maxBuffers buffers exist at once.
  static std::shared_ptr<SharedImagePool> Create(int maxBuffers);
  ~SharedImagePool();
  SharedImagePool(const SharedImagePool&) = delete;
  SharedImagePool& operator=(const SharedImagePool&) = delete;

  // An image of the size in a free buffer; null when every buffer is in use, the size is
  // empty or the system gives no shared memory.
  QImage Acquire(QSize size);
  // The segment holding the image's pixels; shmId -1 when they are not in this pool.
  Segment SegmentOf(const QImage& image) const;
  // Serials of the segments freed since the last call, for the display to forget them.
  std::vector<uint64_t> TakeRetired();
  // How many buffers exist now, in use or free.
  int BufferCount() const;

 private:
  class Memory;
  struct Buffer {
    std::unique_ptr<Memory> memory;
    QSize size;
    bool inUse = false;
  };
  struct Lease {
    std::shared_ptr<SharedImagePool> pool;
    size_t index;
  };

  explicit SharedImagePool(int maxBuffers);
  static void Release(void* lease);
  void Retire(Buffer& buffer);  // mutex held

  const int maxBuffers_;
  mutable std::mutex mutex_;
  std::vector<Buffer> buffers_;  // slots are reused, never erased, so indexes stay valid
  std::vector<uint64_t> retired_;
  uint64_t nextSerial_ = 1;
};
