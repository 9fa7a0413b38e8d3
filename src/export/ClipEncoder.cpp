/*
 * Turns raw frames into packets and hands them to the output file. One of the two open calls comes
 * first: it sets up and opens the codec context, then adds the stream that describes it. After
 * that, Encode takes frames one at a time and writes whatever the encoder has ready, and a last
 * call with a null frame brings out what it still holds. The stream belongs to the output, so the
 * output has to outlive the encoding.
 */
#include "export/ClipEncoder.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavutil/channel_layout.h>
}

namespace {

// x264 settings of the clip; docs/export.md says why.
constexpr const char* kX264Preset = "veryfast";
constexpr const char* kX264Crf = "20";
constexpr int kKeyframeSeconds = 2;
// Stereo sound thus gets 128 kbit/s.
constexpr int64_t kAudioBitRatePerChannel = 64'000;

using Status = ExportResult::Status;

}  // namespace

bool ClipEncoder::OpenPictures(AVFilterContext* pictures, AVRational frameRate,
                               ExportOutput& output, ExportResult* result) {
  // Looked up by name, because the preset and crf options below are those of x264 and another
  // H.264 encoder might not know them.
  const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
  if (!codec)
    return FailExport(result, Status::kBadInput,
                      QStringLiteral("this FFmpeg has no libx264 encoder"));
  context_.reset(avcodec_alloc_context3(codec));
  AVCodecContext* c = context_.get();
  // Size, format and time base are read from the sink, so the filter graph must be configured
  // before this call.
  c->width = av_buffersink_get_w(pictures);
  c->height = av_buffersink_get_h(pictures);
  c->pix_fmt = static_cast<AVPixelFormat>(av_buffersink_get_format(pictures));
  c->time_base = av_buffersink_get_time_base(pictures);
  c->framerate = frameRate;
  c->sample_aspect_ratio = {1, 1};
  // Longest distance between keyframes in frames, rounded: 29.97 frames per second give 59.94 +
  // 0.5, cut to 60.
  c->gop_size = static_cast<int>(av_q2d(c->framerate) * kKeyframeSeconds + 0.5);
  // Containers such as MP4 keep the codec headers in the file header, not in the packets. The flag
  // only works when set before avcodec_open2.
  if (output.Context()->oformat->flags & AVFMT_GLOBALHEADER)
    c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "preset", kX264Preset, 0);
  av_dict_set(&options, "crf", kX264Crf, 0);
  const int opened = avcodec_open2(c, codec, &options);
  // Freed before the result is checked, so the failing path releases it too.
  av_dict_free(&options);
  if (opened < 0)
    return FailExport(
        result, Status::kBadInput,
        QStringLiteral("cannot start the video encoder: %1").arg(AvErrorText(opened)));
  // Only after opening, when the context holds the codec headers that are copied into the stream.
  if (!AddStream(output, result)) return false;
  stream_->avg_frame_rate = c->framerate;
  return true;
}

bool ClipEncoder::OpenSound(int sampleRate, const AVChannelLayout& channels, ExportOutput& output,
                            ExportResult* result) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
  // A missing codec ends up as a null context, so the one check below covers both cases.
  context_.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
  if (!context_)
    return FailExport(result, Status::kBadInput, QStringLiteral("cannot start the sound encoder"));
  AVCodecContext* c = context_.get();
  c->sample_rate = sampleRate;
  av_channel_layout_copy(&c->ch_layout, &channels);
  // Planar float is the format FFmpeg's own AAC encoder takes, so the frames have to arrive in it.
  c->sample_fmt = AV_SAMPLE_FMT_FLTP;
  c->bit_rate = kAudioBitRatePerChannel * c->ch_layout.nb_channels;
  // Timestamps count samples: at 48000 Hz, one second is 48000.
  c->time_base = {1, sampleRate};
  if (output.Context()->oformat->flags & AVFMT_GLOBALHEADER)
    c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(c, codec, nullptr) < 0)
    return FailExport(result, Status::kBadInput, QStringLiteral("cannot start the sound encoder"));
  return AddStream(output, result);
}

bool ClipEncoder::AddStream(ExportOutput& output, ExportResult* result) {
  stream_ = output.AddStream();
  if (!stream_ || avcodec_parameters_from_context(stream_->codecpar, context_.get()) < 0)
    return FailExport(result, Status::kWriteFailed, QStringLiteral("out of memory"));
  // Only a proposal: the muxer may pick another time base when it writes the header.
  stream_->time_base = context_->time_base;
  return true;
}

// A frame may yield no packet or several, as the encoder looks ahead. The loop ends when the
// encoder wants more input or, after a null frame, is empty; no frame can follow the null one.
bool ClipEncoder::Encode(AVFrame* frame, ExportOutput& output, ExportResult* result) {
  AVCodecContext* encoder = context_.get();
  if (avcodec_send_frame(encoder, frame) < 0)
    return FailExport(result, Status::kWriteFailed, QStringLiteral("the encoder refused a frame"));
  PacketPtr packet(av_packet_alloc());
  QString error;
  while (avcodec_receive_packet(encoder, packet.get()) == 0) {
    packet->stream_index = stream_->index;
    // The stream's time base may differ from the encoder's: timestamp 3 at 1/30 becomes 1536 at
    // 1/15360.
    av_packet_rescale_ts(packet.get(), encoder->time_base, stream_->time_base);
    if (!output.Write(packet.get(), &error)) return FailExport(result, Status::kWriteFailed, error);
  }
  return true;
}
