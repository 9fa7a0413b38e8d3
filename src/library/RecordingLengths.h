#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QThread;

// Measures how long each recording of a card runs, on a worker thread, from the movie header
// of its file (no media is read; a recording of chapter files runs for their lengths together), so
// the record list can form drives without blocking the window. Lengths arrive in batches, in the
// order of the paths given; -1 for a file whose length cannot be read. Starting again or destroying
// the object stops the measuring (the destructor waits for the worker). Threads: every method is
// for the owner's (user-interface) thread; signals arrive there.
class RecordingLengths : public QObject {
  Q_OBJECT

 public:
  explicit RecordingLengths(QObject* parent = nullptr);
  ~RecordingLengths() override;

  // Starts measuring the recordings, each given by its file, or its chapter files in order; a
  // measuring still running is stopped and its results dropped.
  void Start(std::vector<QStringList> recordings);
  void Stop();
  bool IsRunning() const { return thread_ != nullptr; }

 signals:
  // The lengths of paths [first, first + lengths.size()).
  void measured(int first, const std::vector<int64_t>& lengths);
  void finished();

 private:
  struct Run;
  std::unique_ptr<QThread> thread_;
  std::shared_ptr<Run> run_;
};
