#pragma once

// The reading side of the exact clip. Private to the export sources.

#include <array>
#include <atomic>

#include "export/ExportMedia.h"

// The cameras of a recording, as the exact clip numbers them.
enum ClipCamera : int { kFrontCamera = 0, kRearCamera = 1 };

// Reads one piece of the exact clip: decodes the cameras the layout uses and the sound from
// the keyframe at or before the piece's start, and hands over what falls inside the piece's
// range, pictures with their times and sound trimmed to the range. Failures set the export's
// result and return false. Exporting thread.
class ClipPieceReader {
 public:
  // Takes the frames of the range; false stops the reading (the receiver has set the result).
  class Receiver {
   public:
    virtual ~Receiver() = default;
    // A picture of `camera`: `time` is its time in the recording and `sinceStart` its time
    // from the piece's start, both in `base`, its stream's time base.
    virtual bool TakePicture(ClipCamera camera, AVFrame* frame, AVRational base, int64_t time,
                             int64_t sinceStart) = 0;
    // Sound that starts `sinceStart` samples after the piece's start.
    virtual bool TakeSound(AVFrame* frame, int64_t sinceStart) = 0;
  };

  ClipPieceReader(const ClipPiece& piece, ExportResult* result) : piece_(piece), result_(result) {}

  // Opens the piece's recording (and its rear camera's own file, if it has one).
  bool Open();
  const ExportInput& Input() const { return input_; }

  // Decodes the range, the cameras `uses` names (front, rear) and the sound if the recording
  // has sound; stops early when `cancel` is set.
  bool Read(std::array<bool, 2> uses, const std::atomic<bool>& cancel, Receiver& receiver);

 private:
  struct StreamDecoder {
    int index = -1;
    AVStream* stream = nullptr;
    CodecContextPtr context;
    bool reachedEnd = false;  // a frame at or after the piece's end came out
  };

  // index: the stream's number in the input (ExportInput::Stream).
  bool OpenDecoder(int index, StreamDecoder* decoder);
  bool Picture(ClipCamera camera, StreamDecoder& decoder, AVFrame* frame, Receiver& receiver);
  bool Sound(StreamDecoder& decoder, AVFrame* frame, Receiver& receiver);
  bool Fail(ExportResult::Status status, const QString& error) {
    return FailExport(result_, status, error);
  }

  const ClipPiece& piece_;
  ExportResult* result_;
  ExportInput input_;
};
