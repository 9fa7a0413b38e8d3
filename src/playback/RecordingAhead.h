#pragma once

#include <memory>

#include "playback/RecordingOpenJob.h"
#include "playback/RecordingOpener.h"

// The recording that follows the one playing, opened ahead on a worker of its own (files read
// and probed, decoders set up and their first pictures decoded, notes and telemetry read), so
// that playback goes on into it without a gap. It is known by its record (an index into the
// recording table) and chapter (0 but for an action camera's later chapter files); one at a
// time.
// User-interface thread only.
class RecordingAhead {
 public:
  RecordingAhead();

  // Opens a record's chapter ahead, dropping the one opened or on its way before.
  void Open(RecordingOpenJob job, int record, int chapter = 0);
  // Forgets it, and drops its open if that is still on its way.
  void Drop();
  // The record opened or being opened; -1 for none.
  int Record() const { return record_; }
  // Its open has ended (the recording may still have turned out unplayable).
  bool HasResult() const { return opened_ != nullptr; }
  // A playable recording of `record` (that chapter of it) is ready.
  bool IsReadyFor(int record, int chapter = 0) const;
  // Takes the ready recording of `record`; null when none is ready for it (then nothing
  // changes).
  std::unique_ptr<OpenedRecording> Take(int record, int chapter = 0);
  const RecordingOpener& Opener() const { return opener_; }

 private:
  std::unique_ptr<OpenedRecording> opened_;
  int record_ = -1;
  int chapter_ = 0;
  // Last, so that it goes first: an open on its way is dropped before the rest.
  RecordingOpener opener_;
};
