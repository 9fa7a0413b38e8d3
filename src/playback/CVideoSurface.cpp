/*
 * Holds the latest picture of one view, as an image or as planes, together with what the view asks
 * for: kind, size and visibility. A new or cleared picture calls the frame callback, and a request
 * that really changes calls the change callback. One mutex guards it all and stays locked during
 * both callbacks, so calls from other threads wait until they return.
 */
#include "playback/CVideoSurface.h"

void CVideoSurface::SetImage(QImage image) {
  std::lock_guard lock(mutex_);
  image_ = std::move(image);
  if (frameCallback_) frameCallback_();
}

void CVideoSurface::SetPlanes(YuvPicture picture) {
  std::lock_guard lock(mutex_);
  planes_ = std::move(picture);
  if (frameCallback_) frameCallback_();
}

void CVideoSurface::ClearImage() {
  std::lock_guard lock(mutex_);
  image_ = QImage();
  planes_ = YuvPicture();
  if (frameCallback_) frameCallback_();
}

// QImage shares its pixels, so the copy made under the lock is cheap and stays valid when a later
// SetImage replaces the stored one.
QImage CVideoSurface::Image() const {
  std::lock_guard lock(mutex_);
  return image_;
}

YuvPicture CVideoSurface::Planes() const {
  std::lock_guard lock(mutex_);
  return planes_;
}

void CVideoSurface::SetWantsPlanes(bool planes) {
  std::lock_guard lock(mutex_);
  if (planes == wantsPlanes_) return;
  wantsPlanes_ = planes;
  // A picture of the other kind would be stale: the engine draws the shown one again.
  image_ = QImage();
  planes_ = YuvPicture();
  if (changeCallback_) changeCallback_();
}

bool CVideoSurface::WantsPlanes() const {
  std::lock_guard lock(mutex_);
  return wantsPlanes_;
}

void CVideoSurface::SetTargetSize(QSize size) {
  std::lock_guard lock(mutex_);
  if (size == targetSize_) return;
  targetSize_ = size;
  if (changeCallback_) changeCallback_();
}

void CVideoSurface::SetVisible(bool visible) {
  std::lock_guard lock(mutex_);
  if (visible == visible_) return;
  visible_ = visible;
  if (changeCallback_) changeCallback_();
}

QSize CVideoSurface::TargetSize() const {
  std::lock_guard lock(mutex_);
  return targetSize_;
}

bool CVideoSurface::IsVisible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}

// Waits for a callback running on another thread, so after the return the old one is no longer in
// use. An empty function turns the calls off.
void CVideoSurface::SetFrameCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  frameCallback_ = std::move(callback);
}

void CVideoSurface::SetChangeCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  changeCallback_ = std::move(callback);
}

void CVideoSurface::SetImageAllocator(std::function<QImage(QSize)> allocator) {
  std::lock_guard lock(mutex_);
  allocator_ = std::move(allocator);
}

QImage CVideoSurface::AllocateImage(QSize size) const {
  // Copied under the lock but called outside it, so a slow allocation does not block the other
  // methods.
  std::function<QImage(QSize)> allocator;
  {
    std::lock_guard lock(mutex_);
    allocator = allocator_;
  }
  return allocator ? allocator(size) : QImage();
}
