#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <mutex>

#include "playback/YuvPicture.h"

// The drawing target of one video stream, shared by a video view (which paints it and says
// how large and whether it is visible) and the engine that renders into it. Either side may
// go away first, so both hold it by shared pointer and unhook their callbacks on the way out.
// A view that converts pictures itself (on the graphics processor) asks for planes: the engine
// then hands it the shown picture's YUV planes and never converts it to RGB.
// Every method may be called from any thread; callbacks run on the calling thread.
class VideoSurface {
 public:
  // View side: whether the view paints YUV planes (SetPlanes) instead of RGB images
  // (SetImage). Calls the engine's callback when it changes.
  void SetWantsPlanes(bool planes);
  bool WantsPlanes() const;

  // Engine side: the picture for the view, already scaled to TargetSize(), brightness and
  // mirroring applied. Calls the view's frame callback.
  void SetImage(QImage image);
  // Engine side: the picture for a view that wants planes, with the channel's settings.
  // Calls the view's frame callback.
  void SetPlanes(YuvPicture picture);
  // Engine side: forget the picture, image and planes (the view then paints black).
  void ClearImage();
  // View side: the picture to paint.
  QImage Image() const;
  YuvPicture Planes() const;

  // View side: its size in device pixels and its visibility. Calls the engine's callback.
  void SetTargetSize(QSize size);
  void SetVisible(bool visible);
  QSize TargetSize() const;
  bool IsVisible() const;

  // View side: where the engine's converted pictures should be written (for example memory
  // the display server reads in place). The allocator returns a null image when it has no
  // buffer of that size free; it is called on engine threads.
  void SetImageAllocator(std::function<QImage(QSize)> allocator);
  // Engine side: a buffer for a picture of the size from the view's allocator, or a null
  // image (the converter then makes its own).
  QImage AllocateImage(QSize size) const;

  // View side: called when a new picture is set (from the presenter thread).
  void SetFrameCallback(std::function<void()> callback);
  // Engine side: called when the view's size or visibility changes.
  void SetChangeCallback(std::function<void()> callback);

 private:
  // Recursive: a frame callback, called under it, may read the picture it is told of.
  mutable std::recursive_mutex mutex_;
  QImage image_;
  YuvPicture planes_;
  bool wantsPlanes_ = false;
  QSize targetSize_;
  bool visible_ = false;
  std::function<void()> frameCallback_;
  std::function<void()> changeCallback_;
  std::function<QImage(QSize)> allocator_;
};
