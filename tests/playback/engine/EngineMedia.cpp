/*
 * Builds options for short test recordings and remuxes a recording, without re-encoding, into an
 * MP4 that carries its first video stream twice. The remux creates all output streams before the
 * header, then routes each packet through a map from input stream to output indexes, and ends with
 * the trailer. Failures in setup or in the trailer come back as text.
 */
#include "EngineMedia.h"

#include <memory>
#include <vector>

#include "playback/FFmpegPtr.h"

namespace engine_media {

cardgen::RecordingOptions Options(int videos, cardgen::AudioKind audio, bool bFrames) {
  cardgen::RecordingOptions o;
  o.video = {{160, 96, kFps}, {128, 64, kFps}};
  // Cuts the two-entry list to the wanted count: 1 keeps only 160x96, while more than 2 would
  // append default-constructed entries.
  o.video.resize(static_cast<size_t>(videos));
  o.durationSec = kSeconds;
  o.audio = audio;
  o.bFrames = bFrames;
  return o;
}

QString AddVideoStreamCopy(const QString& source, const QString& target) {
  AVFormatContext* in = nullptr;
  if (avformat_open_input(&in, source.toUtf8().constData(), nullptr, nullptr) < 0) {
    return QStringLiteral("cannot open source");
  }
  FormatContextPtr inGuard(in);
  AVFormatContext* out = nullptr;
  if (avformat_alloc_output_context2(&out, nullptr, "mp4", target.toUtf8().constData()) < 0) {
    return QStringLiteral("no muxer");
  }
  OutputFormatContextPtr outGuard(out);
  // Output stream per input stream (audio and video only), plus a copy of the first video.
  std::vector<std::vector<int>> map(in->nb_streams);
  int firstVideo = -1;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVCodecParameters* par = in->streams[i]->codecpar;
    if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO) continue;
    if (par->codec_type == AVMEDIA_TYPE_VIDEO && firstVideo < 0) firstVideo = static_cast<int>(i);
  }
  if (firstVideo < 0) return QStringLiteral("no video");
  auto addStream = [&](unsigned i) -> bool {
    AVStream* st = avformat_new_stream(out, nullptr);
    if (!st || avcodec_parameters_copy(st->codecpar, in->streams[i]->codecpar) < 0) return false;
    // Zero lets the muxer pick a tag valid for MP4; the source container's tag might be refused.
    st->codecpar->codec_tag = 0;
    st->time_base = in->streams[i]->time_base;
    map[i].push_back(st->index);
    return true;
  };
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVMediaType type = in->streams[i]->codecpar->codec_type;
    if ((type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) && !addStream(i)) {
      return QStringLiteral("cannot add stream");
    }
  }
  // Added last, so the copy gets the highest index: inputs video, video, audio map to {0, 3}, {1},
  // {2}.
  if (!addStream(static_cast<unsigned>(firstVideo))) return QStringLiteral("cannot add copy");
  if (avio_open(&out->pb, target.toUtf8().constData(), AVIO_FLAG_WRITE) < 0) {
    return QStringLiteral("cannot create target");
  }
  if (avformat_write_header(out, nullptr) < 0) return QStringLiteral("cannot write header");
  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(in, packet) >= 0) {
    const int from = packet->stream_index;
    // Packets of streams that are neither audio nor video have an empty list and are dropped.
    for (int to : map[static_cast<size_t>(from)]) {
      AVPacket* copy = av_packet_clone(packet);
      copy->stream_index = to;
      // Writing the header may change an output time base, so it is read here: 512 at 1/15360
      // becomes 3000 at 1/90000.
      av_packet_rescale_ts(copy, in->streams[from]->time_base, out->streams[to]->time_base);
      copy->pos = -1;
      // The muxer takes over the packet's data reference, leaving only the emptied packet to free.
      av_interleaved_write_frame(out, copy);
      av_packet_free(&copy);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  if (av_write_trailer(out) < 0) return QStringLiteral("cannot finish");
  return {};
}

}  // namespace engine_media
