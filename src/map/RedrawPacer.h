#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// Runs a redraw at once when asked, and, when asked again within the interval, once more at
// its end: a picture that changes in bursts (a drive's recordings read one after another)
// shows its first change without delay and is redrawn at most once per interval after, and
// at once when it is complete.
// User-interface thread only.
class RedrawPacer : public QObject {
 public:
  RedrawPacer(int intervalMs, std::function<void()> redraw, QObject* parent = nullptr);
  void Request();
  // Redraws now (the picture is complete: nothing is gained by waiting) and starts the
  // interval again.
  void Flush();
  // Whether a redraw is still due at the end of the interval.
  bool Pending() const { return pending_; }

 private:
  void OnInterval();

  QTimer timer_;
  std::function<void()> redraw_;
  bool pending_ = false;
};
