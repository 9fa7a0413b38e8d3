#pragma once

// FFmpeg helpers shared by the two clip writers. Private to the export sources.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "export/ClipPlan.h"
#include "export/ExportResult.h"
#include "export/ExportSettings.h"
#include "playback/FFmpegPtr.h"

extern "C" {
#include <libavfilter/avfilter.h>
}

struct FilterGraphDeleter {
  void operator()(AVFilterGraph* p) const { avfilter_graph_free(&p); }
};
struct FilterInOutDeleter {
  void operator()(AVFilterInOut* p) const { avfilter_inout_free(&p); }
};
using FilterGraphPtr = std::unique_ptr<AVFilterGraph, FilterGraphDeleter>;
using FilterInOutPtr = std::unique_ptr<AVFilterInOut, FilterInOutDeleter>;

QString AvErrorText(int code);

// Ends a step of the export: sets the result's status and error text and returns false.
bool FailExport(ExportResult* result, ExportResult::Status status, const QString& error);

// A recording opened for reading, its streams found as the parser finds them. A recording
// kept as a file per camera adds the rear camera's file: its picture stream is then the rear
// camera, numbered after the main file's streams, and packets are read from both files in
// time order.
struct ExportInput {
  FormatContextPtr format;
  FormatContextPtr rearFile;  // the rear camera's own file; null when none
  int front = -1;
  int rear = -1;
  int audio = -1;
  int records = -1;  // the metadata track (binary data stream)

  AVStream* Stream(int index) const;
  // Streams of both files, the main file's first.
  int StreamCount() const;
  // The next packet of either file, the one earlier in time first, its stream_index numbered
  // as Stream() numbers them; negative at the end of both files (AVERROR_EOF) or on an error.
  int ReadPacket(AVPacket* packet);
  // Seeks the main file by its stream `stream` (-1: by time in AV_TIME_BASE) to the keyframe
  // at or before `timestamp`, and the rear file to the keyframe at or before the same time.
  int SeekToKeyframe(int stream, int64_t timestamp);

 private:
  int Fill(int file);
  PacketPtr next_[2];  // the next packet of each file, read ahead to compare their times
  bool ended_[2] = {false, false};
};

// Opens path; false with *error (a message naming the file) when it cannot be read.
// `decodeProbe` lets libavformat decode the first frames to learn what the container does
// not say (needed before decoding; a copy needs only the container's own description).
bool OpenExportInput(const QString& path, ExportInput* input, QString* error,
                     bool decodeProbe = true);
// Adds the rear camera's own file to an opened input: its first picture stream becomes the
// rear camera. A file that cannot be read, or holds no picture, is left out (the recording
// then has no rear camera, as the player shows it); false then.
bool AddRearCameraFile(const QString& path, ExportInput* input, bool decodeProbe = true);

// The MP4 file being written, over a temporary file's path. Closes (without a trailer) and
// leaves the temporary file to its owner when destroyed before Finish.
class ExportOutput {
 public:
  ExportOutput() = default;
  ~ExportOutput();
  ExportOutput(const ExportOutput&) = delete;
  ExportOutput& operator=(const ExportOutput&) = delete;

  // `indexFirst` moves the index before the media data when the file is finished.
  bool Create(const QString& path, bool indexFirst, QString* error);
  AVFormatContext* Context() const { return format_; }
  AVStream* AddStream();
  bool WriteHeader(QString* error);
  // Takes the packet's data; its time base must be the stream's.
  bool Write(AVPacket* packet, QString* error);
  bool Finish(QString* error);  // trailer, flush and close; errors of a full disk show here

 private:
  AVFormatContext* format_ = nullptr;
  bool indexFirst_ = true;
  bool interleave_ = true;

 public:
  // Packets already come in file order (a copy): write them as they come, without the
  // muxer's interleaving queue.
  void SetInOrder() { interleave_ = false; }
};

// The context of one export run.
struct ExportRun {
  const ClipPlan& plan;
  const ExportSettings& settings;
  const std::atomic<bool>& cancel;
  // doneMs of totalMs of the clip are written (ClipExporter::Progress).
  const std::function<void(int64_t doneMs, int64_t totalMs)>& progress;
  ExportOutput& output;
};

// Fills result->pieces, range and picture facts; status kOk or the failure.
void WriteExactClip(ExportRun& run, ExportResult* result);
void WriteCopiedClip(ExportRun& run, ExportResult* result);
