#pragma once

#include <QObject>
#include <QTimer>

// The main window's busy flag of the capture and print commands: set when one starts and
// cleared by a single-shot timer a fixed time later (3 s after a capture, 6 s after a print), however
// the command went. A command that finds it set is ignored. User-interface thread only.
class BusyFlag : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCaptureMs = 3000;
  static constexpr int kPrintMs = 6000;

  explicit BusyFlag(QObject* parent = nullptr);

  // Sets the flag and starts the timer; false (and nothing changed) while it is set.
  bool TryStart(int clearAfterMs);
  bool IsBusy() const { return busy_; }

 private:
  QTimer timer14_;
  bool busy_ = false;
};
