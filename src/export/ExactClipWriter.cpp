// The exact clip: every frame from the first at or after the range's start to the last
// before its end, decoded, laid out and overlaid by a libavfilter graph and encoded again.

#include <QFileInfo>
#include <array>
#include <optional>

#include "export/ExportMedia.h"
#include "export/OverlayText.h"
#include "playback/RecordingParser.h"
#include "playback/formats/TelemetryFormat.h"
#include "telemetry/MetadataTimeline.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace {

// x264 settings of the clip; docs/export.md says why.
constexpr const char* kX264Preset = "veryfast";
constexpr const char* kX264Crf = "20";
constexpr int kKeyframeSeconds = 2;
constexpr int64_t kAudioBitRatePerChannel = 64'000;
// Gaps and overlaps of the sound at a seam between two recordings larger than this are
// filled with silence or cut; smaller ones stay (they are below what anyone hears).
constexpr const char* kAudioGraph =
    "[ain]aresample=async=1:min_hard_comp=0.010:first_pts=0,aformat=sample_fmts=fltp[aout]";

enum Role { kFront = 0, kRear = 1 };
constexpr std::array<const char*, 2> kRoleNames{"front", "rear"};

struct Decoder {
  int index = -1;
  AVStream* stream = nullptr;
  CodecContextPtr context;
  bool reachedEnd = false;  // a frame at or after the piece's end came out
};

bool OpenDecoder(AVStream* stream, Decoder* decoder, QString* error) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  CodecContextPtr context(codec ? avcodec_alloc_context3(codec) : nullptr);
  if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
    *error = QStringLiteral("no decoder for a stream of the recording");
    return false;
  }
  context->thread_count = 0;  // as many as the machine has
  context->pkt_timebase = stream->time_base;
  if (avcodec_open2(context.get(), codec, nullptr) < 0) {
    *error = QStringLiteral("cannot open the decoder of a stream of the recording");
    return false;
  }
  decoder->index = stream->index;
  decoder->stream = stream;
  decoder->context = std::move(context);
  decoder->reachedEnd = false;
  return true;
}

AVRational FrameRate(const AVStream* s) {
  if (s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0) return s->avg_frame_rate;
  if (s->r_frame_rate.num > 0 && s->r_frame_rate.den > 0) return s->r_frame_rate;
  return AVRational{30, 1};
}

class ExactWriter {
 public:
  ExactWriter(ExportRun& run, ExportResult* result) : run_(run), result_(result) {}

  void Write() {
    const ClipPlan& plan = run_.plan;
    result_->pieces = plan.pieces;
    result_->fromMs = plan.fromMs;
    result_->toMs = plan.toMs;
    result_->wallFrom = plan.wallFrom;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
      if (!WritePiece(plan.pieces[i], i == 0)) return;
    }
    if (!Finish()) return;
    if (result_->videoFrames == 0) {
      Fail(ExportResult::Status::kBadInput, QStringLiteral("the range holds no video frame"));
      return;
    }
    result_->status = ExportResult::Status::kOk;
  }

 private:
  bool Fail(ExportResult::Status status, const QString& error) {
    result_->status = status;
    result_->error = error;
    return false;
  }

  bool WritePiece(const ClipPiece& piece, bool first) {
    ExportInput input;
    QString error;
    if (!OpenExportInput(piece.path, &input, &error))
      return Fail(ExportResult::Status::kReadFailed, error);
    if (first && !Setup(input)) return false;
    if ((uses_[kRear] && input.rear < 0) || (input.audio < 0) != (audioSource_.num == 0))
      return Fail(ExportResult::Status::kReadFailed,
                  QStringLiteral("%1 holds other streams than the recording before it")
                      .arg(QFileInfo(piece.path).fileName()));

    std::array<Decoder, 2> video;
    for (int role : {kFront, kRear}) {
      if (!uses_[role]) continue;
      if (!OpenDecoder(input.Stream(role == kFront ? input.front : input.rear), &video[role],
                       &error))
        return Fail(ExportResult::Status::kReadFailed, error);
    }
    Decoder audio;
    if (input.audio >= 0 && !OpenDecoder(input.Stream(input.audio), &audio, &error))
      return Fail(ExportResult::Status::kReadFailed, error);
    for (unsigned i = 0; i < input.format->nb_streams; ++i) {
      const int index = static_cast<int>(i);
      if (index != video[kFront].index && index != video[kRear].index && index != audio.index)
        input.format->streams[i]->discard = AVDISCARD_ALL;
    }

    timeline_.reset();
    if (run_.settings.overlay) {
      RecordingParser parser;
      timeline_.emplace();
      if (parser.Load(piece.path) == 0)
        timeline_->ReadFrom(OpenTelemetryReader(piece.path, &parser).get(), parser.DurationMs(),
                            {});
      else
        timeline_->ReadTelemetry(nullptr, 0, {});
    }
    piece_ = &piece;

    if (piece.fromMs > 0) {
      const int64_t target = av_rescale(piece.fromMs, AV_TIME_BASE, 1000);
      // Seeks to the keyframe at or before the start; the frames before it are decoded and
      // dropped below.
      if (avformat_seek_file(input.format.get(), -1, INT64_MIN, target, target, 0) < 0)
        return Fail(ExportResult::Status::kReadFailed,
                    QStringLiteral("cannot seek in %1").arg(QFileInfo(piece.path).fileName()));
    }

    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    auto allDone = [&] {
      for (int role : {kFront, kRear})
        if (uses_[role] && !video[role].reachedEnd) return false;
      return audio.index < 0 || audio.reachedEnd;
    };
    auto receive = [&](Decoder& d) {
      while (avcodec_receive_frame(d.context.get(), frame.get()) == 0) {
        const bool ok =
            d.index == audio.index
                ? AudioFrame(d, frame.get())
                : VideoFrame(d.index == video[kFront].index ? kFront : kRear, d, frame.get());
        av_frame_unref(frame.get());
        if (!ok) return false;
      }
      return true;
    };
    Decoder* byIndex[2] = {&video[kFront], &video[kRear]};
    while (!allDone()) {
      if (run_.cancel.load())
        return Fail(ExportResult::Status::kCancelled, QStringLiteral("export cancelled"));
      const int read = av_read_frame(input.format.get(), packet.get());
      if (read == AVERROR_EOF) break;
      if (read < 0)
        return Fail(ExportResult::Status::kReadFailed,
                    QStringLiteral("cannot read %1: %2")
                        .arg(QFileInfo(piece.path).fileName(), AvErrorText(read)));
      Decoder* d = nullptr;
      for (Decoder* v : byIndex)
        if (v->index == packet->stream_index) d = v;
      if (packet->stream_index == audio.index) d = &audio;
      // A damaged packet costs its frame, not the clip.
      if (d && avcodec_send_packet(d->context.get(), packet.get()) >= 0 && !receive(*d)) {
        av_packet_unref(packet.get());
        return false;
      }
      av_packet_unref(packet.get());
    }
    for (Decoder* d : {&video[kFront], &video[kRear], &audio}) {
      if (d->index < 0) continue;
      avcodec_send_packet(d->context.get(), nullptr);
      if (!receive(*d)) return false;
    }

    // The next recording continues where this one's pictures ended.
    for (int role : {kFront, kRear}) {
      if (uses_[role]) offset_[role] = av_rescale_q(mainEnd_, source_[main_], source_[role]);
    }
    if (audioSource_.num) audioOffset_ = av_rescale_q(mainEnd_, source_[main_], audioSource_);
    return true;
  }

  bool Setup(const ExportInput& input) {
    uses_ = {false, false};
    QString error;
    const AVStream* front = input.Stream(input.front);
    const AVStream* rear = input.Stream(input.rear);
    OverlayFont font;
    font.file = run_.settings.fontFile.isEmpty() ? DefaultOverlayFont() : run_.settings.fontFile;
    if (run_.settings.overlay && !QFileInfo(font.file).isFile())
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("the overlay font %1 is missing").arg(font.file));
    std::optional<PictureSize> rearSize;
    if (rear) rearSize = PictureSize{rear->codecpar->width, rear->codecpar->height};
    layout_ = PlanLayout(run_.settings.layout, {front->codecpar->width, front->codecpar->height},
                         rearSize, run_.settings.overlay, font);
    if (!layout_.error.isEmpty()) return Fail(ExportResult::Status::kBadInput, layout_.error);
    uses_ = {layout_.usesFront, layout_.usesRear};
    main_ = layout_.usesFront ? kFront : kRear;
    result_->layout = layout_.layout;

    graph_.reset(avfilter_graph_alloc());
    if (!graph_) return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("out of memory"));
    FilterInOutPtr outputs;
    for (int role : {kRear, kFront}) {
      if (!uses_[role]) continue;
      const AVStream* s = role == kFront ? front : rear;
      source_[role] = s->time_base;
      AVRational aspect = s->codecpar->sample_aspect_ratio;
      if (aspect.num <= 0 || aspect.den <= 0) aspect = {1, 1};
      const AVRational rate = FrameRate(s);
      frameDuration_[role] = av_rescale_q(1, av_inv_q(rate), s->time_base);
      const QByteArray args =
          QStringLiteral(
              "video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7:frame_rate=%8/%9")
              .arg(s->codecpar->width)
              .arg(s->codecpar->height)
              .arg(s->codecpar->format)
              .arg(s->time_base.num)
              .arg(s->time_base.den)
              .arg(aspect.num)
              .arg(aspect.den)
              .arg(rate.num)
              .arg(rate.den)
              .toLatin1();
      if (avfilter_graph_create_filter(&sources_[role], avfilter_get_by_name("buffer"),
                                       kRoleNames[role], args.constData(), nullptr,
                                       graph_.get()) < 0)
        return Fail(ExportResult::Status::kBadInput,
                    QStringLiteral("cannot set up the picture filters"));
      AVFilterInOut* link = avfilter_inout_alloc();
      link->name = av_strdup(kRoleNames[role]);
      link->filter_ctx = sources_[role];
      link->pad_idx = 0;
      link->next = outputs.release();
      outputs.reset(link);
    }
    if (avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr,
                                     nullptr, graph_.get()) < 0)
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("cannot set up the picture filters"));
    FilterInOutPtr inputs(avfilter_inout_alloc());
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink_;
    inputs->pad_idx = 0;
    inputs->next = nullptr;
    AVFilterInOut* in = inputs.release();
    AVFilterInOut* out = outputs.release();
    const int parsed = avfilter_graph_parse_ptr(graph_.get(), layout_.graph.toUtf8().constData(),
                                                &in, &out, nullptr);
    avfilter_inout_free(&in);
    avfilter_inout_free(&out);
    if (parsed < 0 || avfilter_graph_config(graph_.get(), nullptr) < 0)
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("cannot set up the picture filters: %1").arg(AvErrorText(parsed)));

    if (!OpenVideoEncoder(input.Stream(main_ == kFront ? input.front : input.rear))) return false;
    if (input.audio >= 0 && !SetupAudio(input.Stream(input.audio))) return false;
    if (!run_.output.WriteHeader(&error)) return Fail(ExportResult::Status::kWriteFailed, error);
    return true;
  }

  bool OpenVideoEncoder(const AVStream* main) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("this FFmpeg has no libx264 encoder"));
    videoEncoder_.reset(avcodec_alloc_context3(codec));
    AVCodecContext* c = videoEncoder_.get();
    c->width = av_buffersink_get_w(sink_);
    c->height = av_buffersink_get_h(sink_);
    c->pix_fmt = static_cast<AVPixelFormat>(av_buffersink_get_format(sink_));
    c->time_base = av_buffersink_get_time_base(sink_);
    c->framerate = FrameRate(main);
    c->sample_aspect_ratio = {1, 1};
    c->gop_size = static_cast<int>(av_q2d(c->framerate) * kKeyframeSeconds + 0.5);
    if (run_.output.Context()->oformat->flags & AVFMT_GLOBALHEADER)
      c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", kX264Preset, 0);
    av_dict_set(&options, "crf", kX264Crf, 0);
    const int opened = avcodec_open2(c, codec, &options);
    av_dict_free(&options);
    if (opened < 0)
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("cannot start the video encoder: %1").arg(AvErrorText(opened)));
    videoStream_ = run_.output.AddStream();
    if (!videoStream_ || avcodec_parameters_from_context(videoStream_->codecpar, c) < 0)
      return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("out of memory"));
    videoStream_->time_base = c->time_base;
    videoStream_->avg_frame_rate = c->framerate;
    result_->width = c->width;
    result_->height = c->height;
    return true;
  }

  bool SetupAudio(const AVStream* s) {
    const AVCodecParameters* p = s->codecpar;
    audioSource_ = {1, p->sample_rate};
    audioGraph_.reset(avfilter_graph_alloc());
    char layout[64] = {};
    AVChannelLayout channels{};
    if (p->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&channels, p->ch_layout.nb_channels);
    else
      av_channel_layout_copy(&channels, &p->ch_layout);
    av_channel_layout_describe(&channels, layout, sizeof layout);
    const QByteArray args =
        QStringLiteral("time_base=1/%1:sample_rate=%1:sample_fmt=%2:channel_layout=%3")
            .arg(p->sample_rate)
            .arg(
                QString::fromLatin1(av_get_sample_fmt_name(static_cast<AVSampleFormat>(p->format))),
                QString::fromLatin1(layout))
            .toLatin1();
    auto fail = [&] {
      av_channel_layout_uninit(&channels);
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("cannot set up the sound filters"));
    };
    if (avfilter_graph_create_filter(&audioSourceFilter_, avfilter_get_by_name("abuffer"), "ain",
                                     args.constData(), nullptr, audioGraph_.get()) < 0 ||
        avfilter_graph_create_filter(&audioSink_, avfilter_get_by_name("abuffersink"), "aout",
                                     nullptr, nullptr, audioGraph_.get()) < 0)
      return fail();
    AVFilterInOut* out = avfilter_inout_alloc();
    out->name = av_strdup("ain");
    out->filter_ctx = audioSourceFilter_;
    AVFilterInOut* in = avfilter_inout_alloc();
    in->name = av_strdup("aout");
    in->filter_ctx = audioSink_;
    const int parsed = avfilter_graph_parse_ptr(audioGraph_.get(), kAudioGraph, &in, &out, nullptr);
    avfilter_inout_free(&in);
    avfilter_inout_free(&out);
    if (parsed < 0 || avfilter_graph_config(audioGraph_.get(), nullptr) < 0) return fail();

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    audioEncoder_.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!audioEncoder_) return fail();
    AVCodecContext* c = audioEncoder_.get();
    c->sample_rate = p->sample_rate;
    av_channel_layout_copy(&c->ch_layout, &channels);
    av_channel_layout_uninit(&channels);
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->bit_rate = kAudioBitRatePerChannel * c->ch_layout.nb_channels;
    c->time_base = {1, p->sample_rate};
    if (run_.output.Context()->oformat->flags & AVFMT_GLOBALHEADER)
      c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0)
      return Fail(ExportResult::Status::kBadInput,
                  QStringLiteral("cannot start the sound encoder"));
    av_buffersink_set_frame_size(audioSink_, c->frame_size);
    audioStream_ = run_.output.AddStream();
    if (!audioStream_ || avcodec_parameters_from_context(audioStream_->codecpar, c) < 0)
      return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("out of memory"));
    audioStream_->time_base = c->time_base;
    result_->audio = true;
    return true;
  }

  void SetOverlayTexts(AVFrame* frame, int64_t ts, AVRational base) {
    const int64_t second = ts <= 0 ? 0 : av_rescale_q_rnd(ts, base, {1, 1}, AV_ROUND_DOWN);
    GpsFix fix;
    int speed = 0;
    if (timeline_ && second >= 0 && second < static_cast<int64_t>(timeline_->GpsFixes().size())) {
      fix = timeline_->GpsFixes()[second];
      speed = timeline_->Speeds()[second];
    }
    const OverlayTexts texts =
        FormatOverlayTexts(piece_->recordingStart.addSecs(second), fix, speed);
    av_dict_set(&frame->metadata, kOverlayTimeKey, texts.time.toUtf8().constData(), 0);
    av_dict_set(&frame->metadata, kOverlaySpeedKey, texts.speed.toUtf8().constData(), 0);
    av_dict_set(&frame->metadata, kOverlayPositionKey, texts.position.toUtf8().constData(), 0);
  }

  bool VideoFrame(int role, Decoder& d, AVFrame* frame) {
    const int64_t ts = frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) return true;
    const AVRational base = d.stream->time_base;
    const int64_t fromTs = av_rescale_q_rnd(piece_->fromMs, {1, 1000}, base, AV_ROUND_UP);
    const int64_t toTs = av_rescale_q_rnd(piece_->toMs, {1, 1000}, base, AV_ROUND_UP);
    if (ts >= toTs) {
      d.reachedEnd = true;
      return true;
    }
    if (ts < fromTs) return true;
    const int64_t pts = av_rescale_q(ts - fromTs, base, source_[role]) + offset_[role];
    if (role == main_) {
      mainEnd_ = std::max(mainEnd_, pts + frameDuration_[role]);
      if (run_.settings.overlay) SetOverlayTexts(frame, ts, base);
    }
    frame->pts = pts;
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    if (av_buffersrc_add_frame_flags(sources_[role], frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
      return Fail(
          ExportResult::Status::kBadInput,
          QStringLiteral("the pictures of %1 change size").arg(QFileInfo(piece_->path).fileName()));
    if (!DrainVideo()) return false;
    if (role == main_ && run_.progress) {
      run_.progress(
          std::min(av_rescale_q(mainEnd_, source_[role], {1, 1000}), run_.plan.DurationMs()),
          run_.plan.DurationMs());
    }
    return true;
  }

  bool AudioFrame(Decoder& d, AVFrame* frame) {
    const int64_t ts = frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) return true;
    const int rate = frame->sample_rate;
    const int64_t first = av_rescale_q(ts, d.stream->time_base, {1, rate});
    const int64_t fromS = av_rescale(piece_->fromMs, rate, 1000);
    const int64_t toS = av_rescale(piece_->toMs, rate, 1000);
    const int64_t begin = std::max(first, fromS);
    const int64_t end = std::min(first + frame->nb_samples, toS);
    if (first + frame->nb_samples >= toS) d.reachedEnd = true;
    if (end <= begin) return true;
    AVFrame* part = frame;
    FramePtr trimmed;
    if (begin != first || end != first + frame->nb_samples) {
      trimmed.reset(av_frame_alloc());
      trimmed->format = frame->format;
      trimmed->sample_rate = rate;
      av_channel_layout_copy(&trimmed->ch_layout, &frame->ch_layout);
      trimmed->nb_samples = static_cast<int>(end - begin);
      if (av_frame_get_buffer(trimmed.get(), 0) < 0)
        return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("out of memory"));
      av_samples_copy(trimmed->extended_data, frame->extended_data, 0,
                      static_cast<int>(begin - first), trimmed->nb_samples,
                      frame->ch_layout.nb_channels, static_cast<AVSampleFormat>(frame->format));
      part = trimmed.get();
    }
    part->pts = av_rescale_q(begin - fromS, {1, rate}, audioSource_) + audioOffset_;
    if (av_buffersrc_add_frame_flags(audioSourceFilter_, part, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
      return Fail(ExportResult::Status::kBadInput, QStringLiteral("the sound changes format"));
    return DrainAudio();
  }

  bool DrainVideo() {
    FramePtr out(av_frame_alloc());
    while (av_buffersink_get_frame(sink_, out.get()) >= 0) {
      out->pict_type = AV_PICTURE_TYPE_NONE;
      ++result_->videoFrames;
      const bool ok = Encode(videoEncoder_.get(), videoStream_, out.get());
      av_frame_unref(out.get());
      if (!ok) return false;
    }
    return true;
  }

  bool DrainAudio() {
    FramePtr out(av_frame_alloc());
    while (av_buffersink_get_frame(audioSink_, out.get()) >= 0) {
      const bool ok = Encode(audioEncoder_.get(), audioStream_, out.get());
      av_frame_unref(out.get());
      if (!ok) return false;
    }
    return true;
  }

  // frame == nullptr drains the encoder.
  bool Encode(AVCodecContext* encoder, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(encoder, frame) < 0)
      return Fail(ExportResult::Status::kWriteFailed,
                  QStringLiteral("the encoder refused a frame"));
    PacketPtr packet(av_packet_alloc());
    QString error;
    while (avcodec_receive_packet(encoder, packet.get()) == 0) {
      packet->stream_index = stream->index;
      av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
      if (!run_.output.Write(packet.get(), &error))
        return Fail(ExportResult::Status::kWriteFailed, error);
    }
    return true;
  }

  bool Finish() {
    for (int role : {kFront, kRear}) {
      if (uses_[role] && av_buffersrc_add_frame_flags(sources_[role], nullptr, 0) < 0)
        return Fail(ExportResult::Status::kWriteFailed, QStringLiteral("cannot end the pictures"));
    }
    if (!DrainVideo() || !Encode(videoEncoder_.get(), videoStream_, nullptr)) return false;
    if (audioEncoder_) {
      if (av_buffersrc_add_frame_flags(audioSourceFilter_, nullptr, 0) < 0 || !DrainAudio() ||
          !Encode(audioEncoder_.get(), audioStream_, nullptr))
        return false;
    }
    if (run_.cancel.load())
      return Fail(ExportResult::Status::kCancelled, QStringLiteral("export cancelled"));
    QString error;
    if (!run_.output.Finish(&error)) return Fail(ExportResult::Status::kWriteFailed, error);
    return true;
  }

  ExportRun& run_;
  ExportResult* result_;
  LayoutGraph layout_;
  std::array<bool, 2> uses_{false, false};
  int main_ = kFront;
  std::array<AVRational, 2> source_{AVRational{1, 1}, AVRational{1, 1}};  // graph input bases
  std::array<int64_t, 2> offset_{0, 0};  // where the current piece starts, per input
  std::array<int64_t, 2> frameDuration_{1, 1};
  int64_t mainEnd_ = 0;  // end of the last main picture written, in source_[main_]
  AVRational audioSource_{0, 1};
  int64_t audioOffset_ = 0;
  const ClipPiece* piece_ = nullptr;
  std::optional<MetadataTimeline> timeline_;

  FilterGraphPtr graph_;
  std::array<AVFilterContext*, 2> sources_{nullptr, nullptr};
  AVFilterContext* sink_ = nullptr;
  FilterGraphPtr audioGraph_;
  AVFilterContext* audioSourceFilter_ = nullptr;
  AVFilterContext* audioSink_ = nullptr;
  CodecContextPtr videoEncoder_;
  CodecContextPtr audioEncoder_;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
};

}  // namespace

void WriteExactClip(ExportRun& run, ExportResult* result) { ExactWriter(run, result).Write(); }
