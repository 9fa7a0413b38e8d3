/*
 * Decodes recordings with direct FFmpeg calls, either completely, completely with scaling to BGRA,
 * or just far enough to time the first frame or a given second. Input opens the file and its
 * decoders, and the functions feed it packets in file order. The two timing functions leave the
 * sound out and share DecodeUntil. A file that cannot be opened gives false or a time of 0.
 */
#include "ReferenceDecode.h"

#include <chrono>
#include <memory>

#include "playback/FFmpegPtr.h"

namespace reference {
namespace {
// The same threads per video decoder as the engine.
constexpr int kVideoThreads = 2;

// Owns the demuxer and one decoder slot per stream. Callers must test a slot for null, since
// streams that are unwanted, have no decoder or fail to open one leave it empty without making
// Open fail. The destructor also copes with a failed Open, as both FFmpeg calls accept null
// pointers.
struct Input {
  AVFormatContext* format = nullptr;
  std::vector<AVCodecContext*> codecs;  // per stream, null for unused streams
  ~Input() {
    for (AVCodecContext*& c : codecs) avcodec_free_context(&c);
    avformat_close_input(&format);
  }
  bool Open(const QString& path, bool withAudio) {
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0) return false;
    codecs.assign(format->nb_streams, nullptr);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
      const AVCodecParameters* par = format->streams[i]->codecpar;
      const bool video = par->codec_type == AVMEDIA_TYPE_VIDEO;
      if (!video && !(withAudio && par->codec_type == AVMEDIA_TYPE_AUDIO)) continue;
      const AVCodec* codec = avcodec_find_decoder(par->codec_id);
      if (!codec) continue;
      AVCodecContext* ctx = avcodec_alloc_context3(codec);
      avcodec_parameters_to_context(ctx, par);
      // Tells the decoder the unit of the packet timestamps it will receive.
      ctx->pkt_timebase = format->streams[i]->time_base;
      ctx->thread_count = video ? kVideoThreads : 1;
      if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        continue;
      }
      codecs[i] = ctx;
    }
    return true;
  }
};

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

bool DecodeAll(const QString& path) {
  Input in;
  if (!in.Open(path, true)) return false;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // Takes out every frame that is ready after each packet, so the decoder has room for the next
  // one.
  auto drain = [&](AVCodecContext* ctx) {
    while (avcodec_receive_frame(ctx, frame) >= 0) av_frame_unref(frame);
  };
  while (av_read_frame(in.format, packet) >= 0) {
    AVCodecContext* ctx = in.codecs[static_cast<size_t>(packet->stream_index)];
    if (ctx && avcodec_send_packet(ctx, packet) >= 0) drain(ctx);
    av_packet_unref(packet);
  }
  for (AVCodecContext* ctx : in.codecs) {
    if (!ctx) continue;
    // A null packet marks the end of the stream, which makes the decoder hand over the frames it
    // still holds for reordering or threading.
    avcodec_send_packet(ctx, nullptr);
    drain(ctx);
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  return true;
}

bool DecodeAndConvert(const QString& path, const std::vector<std::pair<int, int>>& sizes) {
  Input in;
  if (!in.Open(path, true)) return false;
  // Output size per stream: the n-th video stream gets sizes[n].
  std::vector<int> slot(in.codecs.size(), -1);
  // Only video streams with an open decoder use up a size: video, audio, video with two sizes
  // gives slots {0, -1, 1}. Streams left at -1 are decoded but not scaled.
  for (size_t i = 0, n = 0; i < in.codecs.size(); ++i) {
    if (in.codecs[i] && in.codecs[i]->codec_type == AVMEDIA_TYPE_VIDEO && n < sizes.size()) {
      slot[i] = static_cast<int>(n++);
    }
  }
  std::vector<SwsPtr> scalers(sizes.size());
  std::vector<std::vector<uint8_t>> pixels(sizes.size());
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  auto drain = [&](size_t i) {
    AVCodecContext* ctx = in.codecs[i];
    while (avcodec_receive_frame(ctx, frame.get()) >= 0) {
      if (slot[i] >= 0) {
        const auto s = static_cast<size_t>(slot[i]);
        const auto [w, h] = sizes[s];
        // The call returns the same scaler while the parameters match, else frees it and makes a
        // new one. Ownership is therefore released to it and taken back from its result; keeping
        // the old pointer could free it twice.
        scalers[s].reset(sws_getCachedContext(scalers[s].release(), frame->width, frame->height,
                                              static_cast<AVPixelFormat>(frame->format), w, h,
                                              AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr,
                                              nullptr));
        // Four bytes per BGRA pixel: 1280x720 needs rows of 5120 bytes and 3686400 bytes in all.
        // The size is fixed per slot, so only the first frame allocates.
        pixels[s].resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        uint8_t* dst[1] = {pixels[s].data()};
        const int stride[1] = {w * 4};
        sws_scale(scalers[s].get(), frame->data, frame->linesize, 0, frame->height, dst, stride);
      }
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(in.format, packet.get()) >= 0) {
    const auto i = static_cast<size_t>(packet->stream_index);
    if (i < in.codecs.size() && in.codecs[i] &&
        avcodec_send_packet(in.codecs[i], packet.get()) >= 0)
      drain(i);
    av_packet_unref(packet.get());
  }
  for (size_t i = 0; i < in.codecs.size(); ++i) {
    if (!in.codecs[i]) continue;
    avcodec_send_packet(in.codecs[i], nullptr);
    drain(i);
  }
  return true;
}

namespace {
// Decodes until every video stream has given a frame at or after target (stream time base
// ticks of 100 ns); the format context is already positioned.
void DecodeUntil(Input& in, int64_t targetTicks) {
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int pending = 0;
  // Streams without a decoder count as done from the start, so pending covers just the open ones.
  std::vector<bool> done(in.codecs.size(), true);
  for (size_t i = 0; i < in.codecs.size(); ++i) {
    if (in.codecs[i]) {
      done[i] = false;
      ++pending;
    }
  }
  // Also stops at the end of the file, even if some stream never reached the target.
  while (pending > 0 && av_read_frame(in.format, packet) >= 0) {
    const auto i = static_cast<size_t>(packet->stream_index);
    AVCodecContext* ctx = in.codecs[i];
    if (ctx && !done[i] && avcodec_send_packet(ctx, packet) >= 0) {
      while (!done[i] && avcodec_receive_frame(ctx, frame) >= 0) {
        // Both sides of the comparison must be in ticks: 45000 at 1/90000 is half a second, or
        // 5000000 ticks.
        const int64_t t =
            av_rescale_q(frame->best_effort_timestamp, in.format->streams[i]->time_base, kTickBase);
        if (t >= targetTicks) {
          done[i] = true;
          --pending;
        }
        av_frame_unref(frame);
      }
    }
    av_packet_unref(packet);
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
}
}  // namespace

// The clock starts before Open, so the result, in seconds, includes reading the header and
// starting the decoders.
double OpenToFirstFrame(const QString& path) {
  const double start = Now();
  Input in;
  if (!in.Open(path, false)) return 0;
  DecodeUntil(in, 0);
  return Now() - start;
}

double DecodeToSecond(const QString& path, int second) {
  Input in;
  if (!in.Open(path, false)) return 0;
  // Started after Open, so only the seek and the decoding are timed.
  const double start = Now();
  const int64_t ts = static_cast<int64_t>(second) * AV_TIME_BASE;
  // With stream -1 the time is in microseconds, so second 20 is 20000000. Passing it as the upper
  // limit too makes the seek land at or before the target, and DecodeUntil decodes forward from
  // there.
  avformat_seek_file(in.format, -1, INT64_MIN, ts, ts, 0);
  for (AVCodecContext* ctx : in.codecs) {
    if (ctx) avcodec_flush_buffers(ctx);
  }
  DecodeUntil(in, MediaTime::FromSeconds(second));
  return Now() - start;
}

}  // namespace reference
