#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

#include "export/ClipPlan.h"
#include "export/ExportLayout.h"

// What an export wrote, or why it wrote nothing.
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
