/*
 * Turns one piece of a clip into decoded pictures and sound for a Receiver. Open comes first and
 * fills the input; Read then opens a decoder per used stream, seeks, and sends each packet to the
 * decoder of its stream. Frames that come out go through Picture or Sound, which compare them with
 * the piece's range and pass on what lies inside. Reading ends once every used stream has reached
 * the range's end, at the end of the file, or when a step returns false.
 */
#include "export/ClipPieceReader.h"

#include <QFileInfo>
#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace {
using Status = ExportResult::Status;
}  // namespace

bool ClipPieceReader::Open() {
  QString error;
  if (!OpenExportInput(piece_.path, &input_, &error)) return Fail(Status::kReadFailed, error);
  // A rear file that cannot be read leaves the front camera alone, as the player does.
  if (!piece_.rearPath.isEmpty()) AddRearCameraFile(piece_.rearPath, &input_);
  return true;
}

// An unknown codec leaves the context null, so it fails on the same path as a failed allocation.
// The decoder's fields are filled only after the codec opens.
bool ClipPieceReader::OpenDecoder(int index, StreamDecoder* decoder) {
  AVStream* stream = input_.Stream(index);
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  CodecContextPtr context(codec ? avcodec_alloc_context3(codec) : nullptr);
  if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0)
    return Fail(Status::kReadFailed, QStringLiteral("no decoder for a stream of the recording"));
  context->thread_count = 0;  // as many as the machine has
  context->pkt_timebase = stream->time_base;
  if (avcodec_open2(context.get(), codec, nullptr) < 0)
    return Fail(Status::kReadFailed,
                QStringLiteral("cannot open the decoder of a stream of the recording"));
  decoder->index = index;
  decoder->stream = stream;
  decoder->context = std::move(context);
  decoder->reachedEnd = false;
  return true;
}

bool ClipPieceReader::Read(std::array<bool, 2> uses, const std::atomic<bool>& cancel,
                           Receiver& receiver) {
  std::array<StreamDecoder, 2> video;
  for (ClipCamera camera : {kFrontCamera, kRearCamera}) {
    if (!uses[camera]) continue;
    // A camera's index is not tested here as the sound's is below, so `uses` may only name cameras
    // that the opened input has.
    const int index = camera == kFrontCamera ? input_.front : input_.rear;
    if (!OpenDecoder(index, &video[camera])) return false;
  }
  StreamDecoder audio;
  if (input_.audio >= 0 && !OpenDecoder(input_.audio, &audio)) return false;
  // An unused decoder keeps index -1, which equals no stream, so its camera's packets are
  // discarded too.
  for (int index = 0; index < input_.StreamCount(); ++index) {
    if (index != video[kFrontCamera].index && index != video[kRearCamera].index &&
        index != audio.index)
      input_.Stream(index)->discard = AVDISCARD_ALL;
  }

  const QString name = QFileInfo(piece_.path).fileName();
  if (piece_.fromMs > 0) {
    // The target is in AV_TIME_BASE units: 2500 ms becomes 2500000.
    const int64_t target = av_rescale(piece_.fromMs, AV_TIME_BASE, 1000);
    // Seeks to the keyframe at or before the start; the frames before it are decoded and
    // dropped.
    if (input_.SeekToKeyframe(-1, target) < 0)
      return Fail(Status::kReadFailed, QStringLiteral("cannot seek in %1").arg(name));
  }

  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  auto allDone = [&] {
    for (ClipCamera camera : {kFrontCamera, kRearCamera})
      if (uses[camera] && !video[camera].reachedEnd) return false;
    return audio.index < 0 || audio.reachedEnd;
  };
  // Takes out all frames the decoder has ready. Any nonzero code just ends the loop; only a false
  // from Picture or Sound makes this fail. The one frame is reused, so a receiver that keeps it
  // needs its own reference.
  auto receive = [&](StreamDecoder& d) {
    while (avcodec_receive_frame(d.context.get(), frame.get()) == 0) {
      const bool ok =
          d.index == audio.index
              ? Sound(d, frame.get(), receiver)
              : Picture(d.index == video[kFrontCamera].index ? kFrontCamera : kRearCamera, d,
                        frame.get(), receiver);
      av_frame_unref(frame.get());
      if (!ok) return false;
    }
    return true;
  };
  StreamDecoder* byIndex[2] = {&video[kFrontCamera], &video[kRearCamera]};
  while (!allDone()) {
    if (cancel.load()) return Fail(Status::kCancelled, QStringLiteral("export cancelled"));
    const int read = input_.ReadPacket(packet.get());
    // Normal when the piece runs to the end of its recording: no later frame exists to set
    // reachedEnd.
    if (read == AVERROR_EOF) break;
    if (read < 0)
      return Fail(Status::kReadFailed,
                  QStringLiteral("cannot read %1: %2").arg(name, AvErrorText(read)));
    StreamDecoder* d = nullptr;
    for (StreamDecoder* v : byIndex)
      if (v->index == packet->stream_index) d = v;
    if (packet->stream_index == audio.index) d = &audio;
    // A damaged packet costs its frame, not the clip.
    if (d && avcodec_send_packet(d->context.get(), packet.get()) >= 0 && !receive(*d)) {
      av_packet_unref(packet.get());
      return false;
    }
    av_packet_unref(packet.get());
  }
  // A null packet makes a decoder give up the frames it still holds for reordering or threading;
  // without it the last pictures of a recording could be lost.
  for (StreamDecoder* d : {&video[kFrontCamera], &video[kRearCamera], &audio}) {
    if (d->index < 0) continue;
    avcodec_send_packet(d->context.get(), nullptr);
    if (!receive(*d)) return false;
  }
  return true;
}

bool ClipPieceReader::Picture(ClipCamera camera, StreamDecoder& d, AVFrame* frame,
                              Receiver& receiver) {
  const int64_t ts = frame->best_effort_timestamp;
  if (ts == AV_NOPTS_VALUE) return true;
  const AVRational base = d.stream->time_base;
  // Rounding both bounds up keeps the range half-open. With a 1/12800 time base, 1001 ms is
  // 12812.8 and becomes 12813, so a picture at 12812 is still before the start.
  const int64_t fromTs = av_rescale_q_rnd(piece_.fromMs, {1, 1000}, base, AV_ROUND_UP);
  const int64_t toTs = av_rescale_q_rnd(piece_.toMs, {1, 1000}, base, AV_ROUND_UP);
  if (ts >= toTs) {
    d.reachedEnd = true;
    return true;
  }
  // Pictures between the keyframe and the start were needed only to decode later ones.
  if (ts < fromTs) return true;
  return receiver.TakePicture(camera, frame, base, ts, ts - fromTs);
}

bool ClipPieceReader::Sound(StreamDecoder& d, AVFrame* frame, Receiver& receiver) {
  const int64_t ts = frame->best_effort_timestamp;
  if (ts == AV_NOPTS_VALUE) return true;
  const int rate = frame->sample_rate;
  // From here on positions are counted in samples. At 48000 Hz with a start of 1010 ms, fromS is
  // 48480; a frame of 1024 samples at 48128 loses its first 352, and 672 go out with sinceStart 0.
  const int64_t first = av_rescale_q(ts, d.stream->time_base, {1, rate});
  const int64_t fromS = av_rescale(piece_.fromMs, rate, 1000);
  const int64_t toS = av_rescale(piece_.toMs, rate, 1000);
  const int64_t begin = std::max(first, fromS);
  const int64_t end = std::min(first + frame->nb_samples, toS);
  // Set before the empty check, so a frame wholly past the range also ends the sound.
  if (first + frame->nb_samples >= toS) d.reachedEnd = true;
  if (end <= begin) return true;
  if (begin == first && end == first + frame->nb_samples)
    return receiver.TakeSound(frame, begin - fromS);
  FramePtr trimmed(av_frame_alloc());
  trimmed->format = frame->format;
  trimmed->sample_rate = rate;
  av_channel_layout_copy(&trimmed->ch_layout, &frame->ch_layout);
  trimmed->nb_samples = static_cast<int>(end - begin);
  // The buffer is sized from the format, channel layout and sample count, so these must be set
  // first.
  if (av_frame_get_buffer(trimmed.get(), 0) < 0)
    return Fail(Status::kWriteFailed, QStringLiteral("out of memory"));
  av_samples_copy(trimmed->extended_data, frame->extended_data, 0, static_cast<int>(begin - first),
                  trimmed->nb_samples, frame->ch_layout.nb_channels,
                  static_cast<AVSampleFormat>(frame->format));
  return receiver.TakeSound(trimmed.get(), begin - fromS);
}
