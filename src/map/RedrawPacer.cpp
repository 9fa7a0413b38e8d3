/*
 * A running single-shot timer marks the interval, and pending_ folds the requests made meanwhile
 * into one redraw at its end.
 */
#include "map/RedrawPacer.h"

#include <utility>

RedrawPacer::RedrawPacer(int intervalMs, std::function<void()> redraw, QObject* parent)
    : QObject(parent), redraw_(std::move(redraw)) {
  timer_.setSingleShot(true);
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, &RedrawPacer::OnInterval);
}

void RedrawPacer::Request() {
  if (timer_.isActive()) {
    pending_ = true;
    return;
  }
  redraw_();
  timer_.start();
}

void RedrawPacer::Flush() {
  pending_ = false;
  redraw_();
  timer_.start();
}

void RedrawPacer::OnInterval() {
  if (!pending_) return;
  pending_ = false;
  redraw_();
  // Restarted so that a request right after this redraw waits too.
  timer_.start();
}
