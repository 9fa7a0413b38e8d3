#include "playback/window/CNimVideoView.h"

#include <QPainter>

#include "playback/CVideoSurface.h"

CNimVideoView::CNimVideoView(const QString& caption, QWidget* parent)
    : QWidget(parent), surface_(std::make_shared<CVideoSurface>()) {
  setObjectName(caption);
  setAccessibleName(caption);
  setWindowTitle(caption);
  // Every pixel is painted on each paint, black where there is no picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  // Pictures arrive from the presenter thread; a queued update repaints on this thread.
  surface_->SetFrameCallback([this] {
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
  });
}

CNimVideoView::~CNimVideoView() {
  surface_->SetFrameCallback(nullptr);
  surface_->SetVisible(false);
}

void CNimVideoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage image = surface_->Image();
  if (image.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  // Stretched to the whole view, no aspect ratio kept, as the camera's renderer did.
  painter.drawImage(rect(), image);
}

void CNimVideoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateTargetSize();
}

void CNimVideoView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateTargetSize();
  surface_->SetVisible(true);
}

void CNimVideoView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  surface_->SetVisible(false);
}

void CNimVideoView::UpdateTargetSize() {
  const qreal ratio = devicePixelRatioF();
  surface_->SetTargetSize(QSize(qRound(width() * ratio), qRound(height() * ratio)));
}
