#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "telemetry/DriveTelemetry.h"
#include "telemetry/DrivingEvents.h"

class QThread;

// Reads the telemetry of a drive's recordings on a worker thread, one recording at a time,
// with the same per-recording reading as playback (RecordingTelemetry): GPS fixes, speeds,
// distance and the driving events found with the given thresholds. Each recording's part is
// handed to the owner's thread with a queued call as soon as it is read, with the progress.
// Starting again, Cancel and the destructor drop a reading still running at once: the worker
// stops after the file it is reading and its late results are never delivered. Only the
// destructor waits for workers still finishing a file.
// Threads: every method is for the owner's (user-interface) thread; signals arrive there.
class DriveTelemetryReader : public QObject {
  Q_OBJECT

 public:
  struct Item {
    int recordIndex = -1;
    QString path;  // the recording's main file
  };

  explicit DriveTelemetryReader(QObject* parent = nullptr);
  ~DriveTelemetryReader() override;

  // Reads the items in order; a reading still running is dropped.
  void Start(std::vector<Item> items, const EventThresholds& thresholds);
  void Cancel();
  bool IsRunning() const { return running_; }

 signals:
  // A recording was read (part.read false: it could not be); done of total are read.
  void recordingRead(const DriveRecordingTelemetry& part, int done, int total);
  void finished();

 private:
  struct Run;
  // Workers finished or dropped are deleted at the next Start and waited for at the end.
  void Prune();

  std::shared_ptr<Run> run_;
  std::vector<std::unique_ptr<QThread>> threads_;
  bool running_ = false;
};
