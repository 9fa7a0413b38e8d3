/*
 * Reads a video or audio file back through FFmpeg and returns its decoded grey pictures, its
 * picture times in seconds or the length of its sound. Each public function opens the file and a
 * decoder for one stream, then passes a callback to the shared decode loop, which collects the
 * result frame by frame. When opening fails, the lists come back empty and the sound length is -1.
 */
#include "ClipFrames.h"

#include <QFile>

#include "playback/FFmpegPtr.h"

namespace clip_frames {
namespace {

// Opens the file and a decoder for its stream of `type` number `ordinal`.
bool Open(const QString& path, AVMediaType type, int ordinal, FormatContextPtr* format,
          CodecContextPtr* decoder, int* index) {
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
    return false;
  // Handed to the caller's pointer at once, so the failure returns below need no cleanup of their
  // own.
  format->reset(raw);
  if (avformat_find_stream_info(raw, nullptr) < 0) return false;
  *index = -1;
  // Counts only streams of the wanted type: with video, audio, video, ordinal 1 gives index 2.
  for (unsigned i = 0, seen = 0; i < raw->nb_streams; ++i) {
    if (raw->streams[i]->codecpar->codec_type != type) continue;
    if (static_cast<int>(seen++) == ordinal) *index = static_cast<int>(i);
  }
  if (*index < 0) return false;
  const AVCodecParameters* p = raw->streams[*index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(p->codec_id);
  decoder->reset(avcodec_alloc_context3(codec));
  return *decoder && avcodec_parameters_to_context(decoder->get(), p) >= 0 &&
         avcodec_open2(decoder->get(), codec, nullptr) >= 0;
}

// Feeds every packet of the stream to the decoder and hands each frame to `use`.
template <typename Use>
void DecodeAll(AVFormatContext* format, AVCodecContext* decoder, int index, Use use) {
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  auto drain = [&] {
    while (avcodec_receive_frame(decoder, frame.get()) == 0) {
      use(frame.get());
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(format, packet.get()) >= 0) {
    if (packet->stream_index == index && avcodec_send_packet(decoder, packet.get()) >= 0) drain();
    // Packets of other streams hold references too, so this runs for them as well.
    av_packet_unref(packet.get());
  }
  // A null packet starts the flush; without it, frames the decoder still holds back would be
  // missing at the end.
  avcodec_send_packet(decoder, nullptr);
  drain();
}

}  // namespace

std::vector<QImage> DecodeVideo(const QString& path, int ordinal) {
  FormatContextPtr format;
  CodecContextPtr decoder;
  int index = -1;
  std::vector<QImage> frames;
  if (!Open(path, AVMEDIA_TYPE_VIDEO, ordinal, &format, &decoder, &index)) return frames;
  DecodeAll(format.get(), decoder.get(), index, [&](const AVFrame* f) {
    // The luma plane is the grey picture.
    QImage image(f->width, f->height, QImage::Format_Grayscale8);
    // Copied row by row because linesize may include padding beyond the width.
    for (int y = 0; y < f->height; ++y)
      memcpy(image.scanLine(y), f->data[0] + static_cast<ptrdiff_t>(y) * f->linesize[0], f->width);
    frames.push_back(image);
  });
  return frames;
}

std::vector<double> VideoTimes(const QString& path, int ordinal) {
  FormatContextPtr format;
  CodecContextPtr decoder;
  int index = -1;
  std::vector<double> times;
  if (!Open(path, AVMEDIA_TYPE_VIDEO, ordinal, &format, &decoder, &index)) return times;
  const AVRational base = format->streams[index]->time_base;
  // Timestamps count in time base units: 4000 at 1/10000 is 0.4 s.
  DecodeAll(format.get(), decoder.get(), index, [&](const AVFrame* f) {
    times.push_back(static_cast<double>(f->best_effort_timestamp) * av_q2d(base));
  });
  return times;
}

double SoundSeconds(const QString& path) {
  FormatContextPtr format;
  CodecContextPtr decoder;
  int index = -1;
  if (!Open(path, AVMEDIA_TYPE_AUDIO, 0, &format, &decoder, &index)) return -1;
  int64_t samples = 0;
  int rate = 0;
  DecodeAll(format.get(), decoder.get(), index, [&](const AVFrame* f) {
    // nb_samples is per channel, so stereo does not double the length.
    samples += f->nb_samples;
    rate = f->sample_rate;
  });
  return rate > 0 ? static_cast<double>(samples) / rate : -1;
}

}  // namespace clip_frames
