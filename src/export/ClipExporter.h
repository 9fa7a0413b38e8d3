#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "export/ClipPlan.h"
#include "export/ExportLayout.h"

struct ExportSettings {
  ExportLayout layout = ExportLayout::kPip;
  bool overlay = false;
  // Copy the streams as they are, cut at keyframes (no layout, no overlay).
  bool copy = false;
  QString fontFile;  // overlay font; empty for DefaultOverlayFont()
};

struct ExportResult {
  enum class Status { kOk, kBadInput, kReadFailed, kWriteFailed, kCancelled };
  Status status = Status::kBadInput;
  QString error;

  // What was written. Times are on the drive's time line of the plan (milliseconds from the
  // start of the first piece's recording); with copy they are the keyframes actually cut at.
  std::vector<ClipPiece> pieces;
  int64_t fromMs = 0;
  int64_t toMs = 0;
  QDateTime wallFrom;
  ExportLayout layout = ExportLayout::kFront;  // exact mode only
  int width = 0;
  int height = 0;
  int64_t videoFrames = 0;  // frames of the clip's (first) video stream
  bool audio = false;
  int64_t bytes = 0;

  bool Ok() const { return status == Status::kOk; }
};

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
