// The shared-memory picture buffers: a buffer is handed out again only when no copy of its
// image is left, a new size frees the old buffers, the pool never grows past its limit, and
// images outlive the pool's owner.
#include <gtest/gtest.h>

#include "playback/SharedImagePool.h"

TEST(SharedImagePool, BufferComesBackOnlyWhenEveryCopyIsGone) {
  auto pool = SharedImagePool::Create(2);
  QImage first = pool->Acquire(QSize(8, 4));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.format(), QImage::Format_RGB32);
  EXPECT_EQ(first.bytesPerLine(), 8 * 4);
  const uchar* firstBits = first.constBits();
  first.fill(Qt::red);  // written in place: still the pool's buffer
  EXPECT_EQ(first.constBits(), firstBits);
  EXPECT_GE(pool->SegmentOf(first).shmId, 0);
  EXPECT_LT(pool->SegmentOf(QImage(8, 4, QImage::Format_RGB32)).shmId, 0);

  QImage second = pool->Acquire(QSize(8, 4));
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(second.constBits(), firstBits);
  EXPECT_TRUE(pool->Acquire(QSize(8, 4)).isNull()) << "two buffers at most";

  QImage copy = first;  // a queue or the view still holds the picture
  first = QImage();
  EXPECT_TRUE(pool->Acquire(QSize(8, 4)).isNull());
  EXPECT_EQ(copy.pixel(0, 0), QColor(Qt::red).rgb());
  copy = QImage();
  const QImage again = pool->Acquire(QSize(8, 4));
  EXPECT_EQ(again.constBits(), firstBits);
  EXPECT_EQ(pool->BufferCount(), 2);
}

TEST(SharedImagePool, NewSizeFreesTheOldBuffersAsTheyComeBack) {
  auto pool = SharedImagePool::Create(3);
  QImage held = pool->Acquire(QSize(16, 16));
  const uint64_t heldSerial = pool->SegmentOf(held).serial;
  uint64_t freedSerial = 0;
  {
    const QImage freed = pool->Acquire(QSize(16, 16));
    freedSerial = pool->SegmentOf(freed).serial;
  }
  EXPECT_TRUE(pool->TakeRetired().empty());

  const QImage larger = pool->Acquire(QSize(32, 16));
  ASSERT_FALSE(larger.isNull());
  EXPECT_EQ(pool->TakeRetired(), std::vector<uint64_t>{freedSerial});
  EXPECT_EQ(pool->BufferCount(), 2);  // the held one and the new one

  held = QImage();
  const QImage another = pool->Acquire(QSize(32, 16));
  EXPECT_EQ(pool->TakeRetired(), std::vector<uint64_t>{heldSerial});
  EXPECT_EQ(pool->BufferCount(), 2);
  EXPECT_TRUE(pool->TakeRetired().empty());
  EXPECT_TRUE(pool->Acquire(QSize()).isNull());
}

TEST(SharedImagePool, ImagesOutliveThePoolsOwner) {
  auto pool = SharedImagePool::Create(1);
  QImage image = pool->Acquire(QSize(4, 4));
  image.fill(Qt::blue);
  pool.reset();
  EXPECT_EQ(image.pixel(3, 3), QColor(Qt::blue).rgb());
}
