#pragma once

// The libavfilter graphs of the exact clip. Private to the export sources.

#include <QByteArray>
#include <QString>
#include <vector>

#include "export/ExportMedia.h"

// A filter graph of the exact clip: named inputs fed with decoded frames, a filter
// description between them and one output drained of the filtered frames. The pictures'
// graph has an input per camera of the layout, the sound's graph one input. Exporting thread.
class ClipFilterGraph {
 public:
  enum class Media { kPictures, kSound };
  struct Input {
    const char* name;  // the input's label in the description
    QByteArray args;   // its source's options: PictureInputArgs or SoundInputArgs
  };

  // Builds the graph: a source per input, in the order given, and the output labelled
  // `outputName`. False with the reason in *error.
  bool Build(Media media, const std::vector<Input>& inputs, const char* outputName,
             const QByteArray& description, QString* error);

  // Hands a frame to input `input` (its position in Build's list); the graph takes its own
  // reference. A null frame ends that input.
  bool Push(int input, AVFrame* frame);
  // The next filtered frame, into `frame`; false when none is ready.
  bool Pull(AVFrame* frame);
  // The output, for what the encoder needs to know of its frames.
  AVFilterContext* Output() const { return sink_; }

 private:
  FilterGraphPtr graph_;
  std::vector<AVFilterContext*> sources_;
  AVFilterContext* sink_ = nullptr;
};

// The frame rate a video stream declares; 30 when it declares none.
AVRational StreamFrameRate(const AVStream* stream);
// The source options for the decoded pictures of a video stream.
QByteArray PictureInputArgs(const AVStream* stream);
// The source options for the decoded sound of an audio stream; its channel layout (the
// default layout of its channel count when the file leaves it unspecified) goes to *channels,
// which the caller uninitialises.
QByteArray SoundInputArgs(const AVCodecParameters* sound, AVChannelLayout* channels);
