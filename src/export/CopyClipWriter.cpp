// The copied clip: the recording's own packets from the keyframe at or before the range's
// start to the keyframe at or after its end, re-timed and written into one file. Nothing is
// decoded, so the cut can only fall on keyframes; the result says where it fell.

#include <QFileInfo>
#include <cstring>
#include <memory>
#include <vector>

#include "export/ExportMedia.h"

namespace {

struct ParametersDeleter {
  void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
};
using ParametersPtr = std::unique_ptr<AVCodecParameters, ParametersDeleter>;

// Streams of a recording in the clip's order: front, rear, sound, metadata records.
std::vector<int> CopiedStreams(const ExportInput& input) {
  std::vector<int> streams;
  for (int i : {input.front, input.rear, input.audio, input.records})
    if (i >= 0) streams.push_back(i);
  return streams;
}

// A packet's place in decoding order: its decoding time, else its presentation time.
int64_t DecodeTime(const AVPacket* p) { return p->dts != AV_NOPTS_VALUE ? p->dts : p->pts; }

// The end of the stream's last picture (its own time base); INT64_MAX when the file does not
// say.
int64_t StreamEnd(const AVStream* stream) {
  if (stream->duration <= 0 || stream->duration == AV_NOPTS_VALUE) return INT64_MAX;
  return stream->duration + (stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0);
}

bool SameParameters(const AVCodecParameters* a, const AVCodecParameters* b) {
  return a->codec_type == b->codec_type && a->codec_id == b->codec_id && a->width == b->width &&
         a->height == b->height && a->sample_rate == b->sample_rate &&
         a->extradata_size == b->extradata_size &&
         (a->extradata_size == 0 ||
          std::memcmp(a->extradata, b->extradata, a->extradata_size) == 0);
}

class CopyWriter {
 public:
  CopyWriter(ExportRun& run, ExportResult* result) : run_(run), result_(result) {}

  void Write() {
    const ClipPlan& plan = run_.plan;
    result_->wallFrom = plan.wallFrom;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
      const bool last = i + 1 == plan.pieces.size();
      ClipPiece written;
      if (!WritePiece(plan.pieces[i], i == 0, last, &written)) return;
      if (written.path.isEmpty()) break;  // the streams changed: the clip ends before it
      const int64_t pieceDriveStart = plan.pieces[i].driveStartMs;
      if (i == 0) {
        result_->fromMs = pieceDriveStart + written.fromMs;
        result_->wallFrom = written.recordingStart.addMSecs(written.fromMs);
      }
      result_->toMs = pieceDriveStart + written.toMs;
      result_->pieces.push_back(written);
    }
    QString error;
    if (run_.cancel.load()) {
      Fail(ExportResult::Status::kCancelled, QStringLiteral("export cancelled"));
      return;
    }
    if (!run_.output.Finish(&error)) {
      Fail(ExportResult::Status::kWriteFailed, error);
      return;
    }
    result_->status = ExportResult::Status::kOk;
  }

 private:
  bool Fail(ExportResult::Status status, const QString& error) {
    return FailExport(result_, status, error);
  }

  bool Setup(const ExportInput& input) {
    run_.output.SetInOrder();
    for (int index : CopiedStreams(input)) {
      const AVStream* in = input.Stream(index);
      AVStream* out = run_.output.AddStream();
      if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
        return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("out of memory"));
      // The sample entry of the metadata track must stay what the recording has; the
      // others are chosen by the MP4 writer.
      if (index != input.records) out->codecpar->codec_tag = 0;
      out->time_base = in->time_base;
      out->avg_frame_rate = in->avg_frame_rate;
      out->disposition = in->disposition;
      ParametersPtr copy(avcodec_parameters_alloc());
      if (!copy || avcodec_parameters_copy(copy.get(), in->codecpar) < 0)
        return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("out of memory"));
      firstParameters_.push_back(std::move(copy));
    }
    const AVStream* front = input.Stream(input.front);
    result_->width = front->codecpar->width;
    result_->height = front->codecpar->height;
    result_->audio = input.audio >= 0;
    QString error;
    if (!run_.output.WriteHeader(&error)) return Fail(ExportResult::Status::kWriteFailed, error);
    return true;
  }

  // The pts of the front keyframe at or before `target` (front time base).
  bool FindStartKeyframe(ExportInput& input, int64_t target, int64_t* keyframe) {
    AVFormatContext* f = input.format.get();
    if (avformat_seek_file(f, input.front, INT64_MIN, target, target, 0) < 0) return false;
    PacketPtr packet(av_packet_alloc());
    *keyframe = AV_NOPTS_VALUE;
    while (av_read_frame(f, packet.get()) >= 0) {
      const bool front = packet->stream_index == input.front;
      const int64_t pts = packet->pts;
      const bool key = packet->flags & AV_PKT_FLAG_KEY;
      av_packet_unref(packet.get());
      if (!front || pts == AV_NOPTS_VALUE) continue;
      if (key && pts <= target) *keyframe = pts;
      if (pts > target && *keyframe != AV_NOPTS_VALUE) break;
    }
    return *keyframe != AV_NOPTS_VALUE;
  }

  bool WritePiece(const ClipPiece& piece, bool first, bool last, ClipPiece* written) {
    ExportInput input;
    QString error;
    if (!OpenExportInput(piece.path, &input, &error, false))
      return Fail(ExportResult::Status::kReadFailed, error);
    // Each camera's own packets: the rear file's picture stream is copied as the rear camera.
    if (!piece.rearPath.isEmpty()) AddRearCameraFile(piece.rearPath, &input, false);
    if (first && !Setup(input)) return false;
    const std::vector<int> streams = CopiedStreams(input);
    if (streams.size() != firstParameters_.size()) return true;  // clip ends here
    for (size_t k = 0; k < streams.size(); ++k)
      if (!SameParameters(input.Stream(streams[k])->codecpar, firstParameters_[k].get()))
        return true;

    const AVStream* front = input.Stream(input.front);
    const AVRational frontBase = front->time_base;
    int64_t cutStart = 0;
    if (piece.fromMs > 0) {
      const int64_t target = av_rescale_q(piece.fromMs, {1, 1000}, frontBase);
      if (!FindStartKeyframe(input, target, &cutStart) ||
          input.SeekToKeyframe(input.front, cutStart) < 0)
        return Fail(ExportResult::Status::kReadFailed,
                    QStringLiteral("cannot seek in %1").arg(QFileInfo(piece.path).fileName()));
    }
    const int64_t toTs =
        last ? av_rescale_q_rnd(piece.toMs, {1, 1000}, frontBase, AV_ROUND_UP) : INT64_MAX;
    int64_t cutEnd = INT64_MAX;   // front keyframe at or after the range's end
    int64_t frontEnd = cutStart;  // end of the last front picture copied
    const int64_t frontFrame = front->avg_frame_rate.num > 0
                                   ? av_rescale_q(1, av_inv_q(front->avg_frame_rate), frontBase)
                                   : 1;

    const size_t streamCount = static_cast<size_t>(input.StreamCount());
    std::vector<int> outIndex(streamCount, -1);
    std::vector<bool> started(streamCount, false);
    std::vector<bool> ended(streamCount, false);
    for (size_t k = 0; k < streams.size(); ++k) outIndex[streams[k]] = static_cast<int>(k);
    // Sound, records and rear pictures past the range's end wait here until the front
    // keyframe that ends the clip is known.
    std::vector<PacketPtr> pending;
    // The rear pictures end where the front ones do, whatever the rear camera's keyframes
    // (its own file is encoded apart): before the front keyframe that ends the clip, and never
    // past the front file's end (the next recording's pictures follow from there). Any
    // picture can end a stream, so the cut needs no rear keyframe; it goes by decoding order,
    // so every picture kept can be decoded.
    const int64_t frontFileEnd = StreamEnd(front);
    auto rearStop = [&](AVRational base) {
      const int64_t stop = std::min(cutEnd, frontFileEnd);
      return stop == INT64_MAX ? INT64_MAX : av_rescale_q(stop, frontBase, base);
    };

    auto write = [&](AVPacket* p) {
      const int s = p->stream_index;
      const AVRational base = input.Stream(s)->time_base;
      if (s == input.front) {
        frontEnd = std::max(frontEnd, p->pts + frontFrame);
        ++result_->videoFrames;
      }
      AVStream* outStream = run_.output.Context()->streams[outIndex[s]];
      const int64_t shift =
          av_rescale_q(offsetMs_, {1, 1000}, base) - av_rescale_q(cutStart, frontBase, base);
      p->pts += shift;
      if (p->dts != AV_NOPTS_VALUE) p->dts += shift;
      p->stream_index = outIndex[s];
      p->pos = -1;
      av_packet_rescale_ts(p, base, outStream->time_base);
      QString writeError;
      if (!run_.output.Write(p, &writeError))
        return Fail(ExportResult::Status::kWriteFailed, writeError);
      if (s == input.front && run_.progress) {
        const int64_t doneMs = offsetMs_ + av_rescale_q(frontEnd - cutStart, frontBase, {1, 1000});
        run_.progress(std::min(doneMs, run_.plan.DurationMs()), run_.plan.DurationMs());
      }
      return true;
    };
    auto flushPending = [&] {
      for (PacketPtr& p : pending) {
        const AVRational base = input.Stream(p->stream_index)->time_base;
        if (p->stream_index == input.rear) {
          if (DecodeTime(p.get()) >= rearStop(base)) continue;
        } else if (cutEnd != INT64_MAX && p->pts >= av_rescale_q(cutEnd, frontBase, base)) {
          continue;
        }
        if (!write(p.get())) return false;
      }
      pending.clear();
      return true;
    };

    PacketPtr packet(av_packet_alloc());
    int open = static_cast<int>(streams.size());
    while (open > 0) {
      if (run_.cancel.load())
        return Fail(ExportResult::Status::kCancelled, QStringLiteral("export cancelled"));
      const int read = input.ReadPacket(packet.get());
      if (read == AVERROR_EOF) break;
      if (read < 0)
        return Fail(ExportResult::Status::kReadFailed,
                    QStringLiteral("cannot read %1: %2")
                        .arg(QFileInfo(piece.path).fileName(), AvErrorText(read)));
      const int s = packet->stream_index;
      if (outIndex[s] < 0 || ended[s] || packet->pts == AV_NOPTS_VALUE) {
        av_packet_unref(packet.get());
        continue;
      }
      const AVRational base = input.Stream(s)->time_base;
      const bool key = packet->flags & AV_PKT_FLAG_KEY;
      const int64_t start = av_rescale_q(cutStart, frontBase, base);
      const int64_t to = toTs == INT64_MAX ? INT64_MAX : av_rescale_q(toTs, frontBase, base);
      bool keep = false;
      if (s == input.front || s == input.rear) {
        // A picture stream starts at a keyframe, so every copied picture can be decoded; the
        // front one ends before its first keyframe at or after the range's end. Half a frame
        // of slack lets the rear camera's keyframe match the front one's.
        const int64_t slack = av_rescale_q(frontFrame / 2, frontBase, base);
        if (!started[s] && key && packet->pts >= start - slack) started[s] = true;
        if (s == input.front && started[s] && key && packet->pts >= to) {
          ended[s] = true;
          --open;
          cutEnd = packet->pts;
          if (!flushPending()) return false;
        } else if (s == input.rear && started[s]) {
          if (DecodeTime(packet.get()) >= rearStop(base)) {
            ended[s] = true;
            --open;
          } else if (DecodeTime(packet.get()) >= to && cutEnd == INT64_MAX) {
            pending.emplace_back(av_packet_clone(packet.get()));
            av_packet_unref(packet.get());
            continue;
          }
        }
        keep = started[s] && !ended[s];
      } else if (packet->pts >= start) {
        const int64_t end = cutEnd == INT64_MAX ? INT64_MAX : av_rescale_q(cutEnd, frontBase, base);
        if (packet->pts >= end) {
          ended[s] = true;
          --open;
        } else if (packet->pts >= to && cutEnd == INT64_MAX) {
          pending.emplace_back(av_packet_clone(packet.get()));
        } else {
          keep = true;
        }
      }
      if (keep && !write(packet.get())) return false;
      av_packet_unref(packet.get());
    }
    if (!flushPending()) return false;

    written->path = piece.path;
    written->recordingStart = piece.recordingStart;
    written->fromMs = av_rescale_q(cutStart, frontBase, {1, 1000});
    written->toMs = av_rescale_q(frontEnd, frontBase, {1, 1000});
    offsetMs_ += written->toMs - written->fromMs;
    return true;
  }

  ExportRun& run_;
  ExportResult* result_;
  std::vector<ParametersPtr> firstParameters_;  // the first recording's streams
  int64_t offsetMs_ = 0;                        // clip time at which the current piece starts
};

}  // namespace

void WriteCopiedClip(ExportRun& run, ExportResult* result) { CopyWriter(run, result).Write(); }
