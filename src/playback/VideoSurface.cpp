/*
 * Passes pictures from the engine to the view, and the view's size, visibility and wish for planes
 * back to the engine. One mutex guards all of it, and the frame and change callbacks run while it
 * is held: a callback that called a method of the same surface would deadlock. In return, once a
 * callback has been replaced, the old one is no longer running.
 */
#include "playback/VideoSurface.h"

void VideoSurface::SetImage(QImage image) {
  std::lock_guard lock(mutex_);
  image_ = std::move(image);
  if (frameCallback_) frameCallback_();
}

void VideoSurface::SetPlanes(YuvPicture picture) {
  std::lock_guard lock(mutex_);
  planes_ = std::move(picture);
  if (frameCallback_) frameCallback_();
}

void VideoSurface::ClearImage() {
  std::lock_guard lock(mutex_);
  image_ = QImage();
  planes_ = YuvPicture();
  if (frameCallback_) frameCallback_();
}

QImage VideoSurface::Image() const {
  std::lock_guard lock(mutex_);
  return image_;
}

YuvPicture VideoSurface::Planes() const {
  std::lock_guard lock(mutex_);
  return planes_;
}

void VideoSurface::SetWantsPlanes(bool planes) {
  std::lock_guard lock(mutex_);
  // An unchanged value returns early here, as in the size and visibility setters, so repeated
  // calls cause no needless redraw.
  if (planes == wantsPlanes_) return;
  wantsPlanes_ = planes;
  // A picture of the other kind would be stale: the engine draws the shown one again.
  image_ = QImage();
  planes_ = YuvPicture();
  if (changeCallback_) changeCallback_();
}

bool VideoSurface::WantsPlanes() const {
  std::lock_guard lock(mutex_);
  return wantsPlanes_;
}

void VideoSurface::SetTargetSize(QSize size) {
  std::lock_guard lock(mutex_);
  if (size == targetSize_) return;
  targetSize_ = size;
  if (changeCallback_) changeCallback_();
}

void VideoSurface::SetVisible(bool visible) {
  std::lock_guard lock(mutex_);
  if (visible == visible_) return;
  visible_ = visible;
  if (changeCallback_) changeCallback_();
}

QSize VideoSurface::TargetSize() const {
  std::lock_guard lock(mutex_);
  return targetSize_;
}

bool VideoSurface::IsVisible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}

void VideoSurface::SetFrameCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  frameCallback_ = std::move(callback);
}

void VideoSurface::SetChangeCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  changeCallback_ = std::move(callback);
}

void VideoSurface::SetImageAllocator(std::function<QImage(QSize)> allocator) {
  std::lock_guard lock(mutex_);
  allocator_ = std::move(allocator);
}

QImage VideoSurface::AllocateImage(QSize size) const {
  // The allocator is copied under the lock but called outside it, so a slow allocation does not
  // block the view. A call already under way may therefore outlast the allocator's replacement.
  std::function<QImage(QSize)> allocator;
  {
    std::lock_guard lock(mutex_);
    allocator = allocator_;
  }
  return allocator ? allocator(size) : QImage();
}
