#include "playback/CVideoSurface.h"

void CVideoSurface::SetImage(QImage image) {
  std::lock_guard lock(mutex_);
  image_ = std::move(image);
  if (frameCallback_) frameCallback_();
}

void CVideoSurface::ClearImage() { SetImage(QImage()); }

QImage CVideoSurface::Image() const {
  std::lock_guard lock(mutex_);
  return image_;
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

void CVideoSurface::SetFrameCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  frameCallback_ = std::move(callback);
}

void CVideoSurface::SetChangeCallback(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  changeCallback_ = std::move(callback);
}
