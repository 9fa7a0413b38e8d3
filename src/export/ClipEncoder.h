#pragma once

// The encoders of the exact clip. Private to the export sources.

#include "export/ExportMedia.h"

// One encoder of the exact clip and the stream of the output file it fills: x264 for the
// pictures, AAC for the sound. Failures set the export's result and return false.
// Exporting thread.
class ClipEncoder {
 public:
  // The pictures' encoder, for the frames that come out of `pictures` (a filter graph's
  // output) at `frameRate`.
  bool OpenPictures(AVFilterContext* pictures, AVRational frameRate, ExportOutput& output,
                    ExportResult* result);
  // The sound's encoder, at `sampleRate` with `channels`.
  bool OpenSound(int sampleRate, const AVChannelLayout& channels, ExportOutput& output,
                 ExportResult* result);

  bool IsOpen() const { return context_ != nullptr; }
  const AVCodecContext* Context() const { return context_.get(); }

  // Encodes `frame` and writes the packets that come out; a null frame drains the encoder.
  bool Encode(AVFrame* frame, ExportOutput& output, ExportResult* result);

 private:
  bool AddStream(ExportOutput& output, ExportResult* result);

  CodecContextPtr context_;
  AVStream* stream_ = nullptr;
};
