/*
 * Connects one shared surface to whichever painter works on this display. The view starts with a
 * GL child or tries a shared-memory child, and paints the surface's image itself when it has
 * neither. Failure moves it only downwards, from GL to shared memory to its own painting, and at
 * most one child pointer is set at a time. The event handlers keep the child's geometry and the
 * surface's size and visibility in step with the widget.
 */
#include "playback/window/VideoView.h"

#include <QPainter>

#include "playback/VideoSurface.h"
#include "playback/window/GlVideoWidget.h"
#include "playback/window/VideoPathProbe.h"
#include "playback/window/ViewPicture.h"
#include "playback/window/XShmVideoWidget.h"

VideoView::VideoView(const QString& caption, QWidget* parent)
    : VideoView(caption, VideoPathProbe::Choose(), parent) {}

VideoView::VideoView(const QString& caption, VideoPath path, QWidget* parent)
    : QWidget(parent), surface_(std::make_shared<VideoSurface>()) {
  setObjectName(caption);
  setAccessibleName(caption);
  setWindowTitle(caption);
  // Every pixel is painted on each paint, black where there is no picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  if (path == VideoPath::kGl) {
    gl_ = new GlVideoWidget(
        surface_, [this] { FallBackToSoftware(); }, this);
    gl_->setGeometry(rect());
    surface_->SetWantsPlanes(true);
  } else {
    UseSharedMemory();
  }
  // Pictures arrive from the presenter thread; a queued update repaints on this thread.
  surface_->SetFrameCallback([this] {
    // The painter is looked up when the queued call runs, not when the picture arrives, so a
    // fallback in between is respected.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (gl_)
            gl_->update();
          else if (xshm_)
            xshm_->ShowPicture();
          else
            update();
        },
        Qt::QueuedConnection);
  });
}

VideoView::~VideoView() {
  // The surface is shared and can outlive the view, so the callback that captures this must be
  // removed here.
  surface_->SetFrameCallback(nullptr);
  surface_->SetImageAllocator(nullptr);
  surface_->SetVisible(false);
}

QImage VideoView::Painted() {
  if (gl_) return gl_->grabFramebuffer();
  return grab().toImage();
}

void VideoView::paintEvent(QPaintEvent*) {
  if (gl_ || xshm_) return;  // the child covers the whole view
  QPainter painter(this);
  PaintViewPicture(painter, rect(), surface_->Image());
}

void VideoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (gl_) gl_->setGeometry(rect());
  if (xshm_) xshm_->setGeometry(rect());
  UpdateTargetSize();
}

void VideoView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (xshm_) xshm_->FollowParent();
}

void VideoView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The size goes first, so the surface already has its target when it is marked visible.
  UpdateTargetSize();
  surface_->SetVisible(true);
}

void VideoView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  surface_->SetVisible(false);
}

void VideoView::UpdateTargetSize() {
  // The target is in device pixels: a 641 by 361 view at ratio 1.5 asks for 962 by 542.
  const qreal ratio = devicePixelRatioF();
  surface_->SetTargetSize(QSize(qRound(width() * ratio), qRound(height() * ratio)));
}

void VideoView::FallBackToSoftware() {
  if (!gl_) return;
  gl_->hide();
  // Deletion waits for the event loop, so a failure callback running inside the child can still
  // return into it.
  gl_->deleteLater();
  gl_ = nullptr;
  // The graph draws the shown picture again, converted on the processor.
  surface_->SetWantsPlanes(false);
  UseSharedMemory();
  update();
}

void VideoView::UseSharedMemory() {
  xshm_ = XShmVideoWidget::Create(
      surface_, [this] { FallBackToBackingStore(); }, this);
  // With no child and no allocator set, paintEvent draws the surface's image.
  if (!xshm_) return;
  xshm_->setGeometry(rect());
  xshm_->show();
  // The converter writes the pictures straight into the buffers the server reads.
  std::weak_ptr<SharedImagePool> pool = xshm_->Pool();
  // The weak pointer keeps this allocator from extending the pool's life; once the pool is gone it
  // answers with a null image.
  surface_->SetImageAllocator([pool](QSize size) {
    const std::shared_ptr<SharedImagePool> buffers = pool.lock();
    return buffers ? buffers->Acquire(size) : QImage();
  });
}

void VideoView::FallBackToBackingStore() {
  if (!xshm_) return;
  surface_->SetImageAllocator(nullptr);
  xshm_->hide();
  xshm_->deleteLater();
  xshm_ = nullptr;
  update();
}
