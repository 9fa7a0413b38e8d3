#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

#include "export/ClipPlan.h"
#include "export/ExportResult.h"
#include "export/ExportSettings.h"

// Writes a clip of a planned range into an MP4 file: exact (decoded, laid out through
// libavfilter, overlay drawn, re-encoded with x264, sound re-encoded to AAC) or copied at
// keyframes. The file appears only when complete. Window-free; run it on a worker thread
// when a window waits for it.
class ClipExporter {
 public:
  // doneMs of totalMs of the clip are written. Called on the exporting thread.
  using Progress = std::function<void(int64_t doneMs, int64_t totalMs)>;

  // Exporting thread. One export at a time per object.
  ExportResult Export(const ClipPlan& plan, const ExportSettings& settings, const QString& outPath,
                      const Progress& progress = {});
  // Any thread: the running export stops soon, removes its file and reports kCancelled.
  void Cancel() { cancel_.store(true); }
  // Any thread: clears a cancel made before the next export.
  void ResetCancel() { cancel_.store(false); }

 private:
  std::atomic<bool> cancel_{false};
};

// The overlay's font file, found when the program was configured.
QString DefaultOverlayFont();

// The GPS track of the planned range as a GPX document, one segment per recording.
QByteArray ClipGpx(const ClipPlan& plan, const QString& trackName);

// Opens a recording the way the plan needs it (duration, stream set).
RecordingFacts ProbeRecording(const QString& path);
