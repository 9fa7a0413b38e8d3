/*
 * Wraps an FFmpeg filter graph with several inputs and one output, for pictures or for sound.
 * Build creates the sources and the sink, then links them through the description by their names;
 * after that, frames go in with Push and come out with Pull. The functions at the end turn a
 * stream's properties into the argument text that a source needs.
 */
#include "export/ClipFilterGraph.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
}

// On failure the error text may be empty, namely when a source or the sink cannot be created, so
// callers must go by the return value. A second call replaces the earlier graph.
bool ClipFilterGraph::Build(Media media, const std::vector<Input>& inputs, const char* outputName,
                            const QByteArray& description, QString* error) {
  const bool pictures = media == Media::kPictures;
  const AVFilter* sourceFilter = avfilter_get_by_name(pictures ? "buffer" : "abuffer");
  const AVFilter* sinkFilter = avfilter_get_by_name(pictures ? "buffersink" : "abuffersink");
  // These pointers belong to the graph, so they are dropped before the reset frees it.
  sources_.clear();
  sink_ = nullptr;
  graph_.reset(avfilter_graph_alloc());
  if (!graph_) {
    *error = QStringLiteral("out of memory");
    return false;
  }
  // The sources are the description's open outputs, the sink its open input.
  FilterInOutPtr outputs;
  // Links are put at the front of the list, which reverses it; that does no harm, as the parser
  // matches them by name. sources_ keeps the order of inputs, which is what Push counts by.
  for (const Input& input : inputs) {
    AVFilterContext* source = nullptr;
    if (avfilter_graph_create_filter(&source, sourceFilter, input.name, input.args.constData(),
                                     nullptr, graph_.get()) < 0) {
      error->clear();
      return false;
    }
    sources_.push_back(source);
    AVFilterInOut* link = avfilter_inout_alloc();
    link->name = av_strdup(input.name);
    link->filter_ctx = source;
    link->pad_idx = 0;
    // The old list is released before the reset below, which would otherwise free it.
    link->next = outputs.release();
    outputs.reset(link);
  }
  if (avfilter_graph_create_filter(&sink_, sinkFilter, outputName, nullptr, nullptr, graph_.get()) <
      0) {
    error->clear();
    return false;
  }
  FilterInOutPtr sinkLink(avfilter_inout_alloc());
  sinkLink->name = av_strdup(outputName);
  sinkLink->filter_ctx = sink_;
  sinkLink->pad_idx = 0;
  sinkLink->next = nullptr;
  // The parser takes over both lists and changes the pointers, so the owners let go first.
  // Whatever remains unlinked is freed below, whether or not parsing worked.
  AVFilterInOut* in = sinkLink.release();
  AVFilterInOut* out = outputs.release();
  const int parsed =
      avfilter_graph_parse_ptr(graph_.get(), description.constData(), &in, &out, nullptr);
  avfilter_inout_free(&in);
  avfilter_inout_free(&out);
  // Size, format and time base of the sink are settled only by this step.
  const int configured = parsed < 0 ? parsed : avfilter_graph_config(graph_.get(), nullptr);
  if (configured < 0) {
    *error = AvErrorText(configured);
    return false;
  }
  return true;
}

// input is the position in the list given to Build. A null frame marks the end of that input. The
// flag leaves the caller's frame intact; without it the source would take over its data and reset
// it.
bool ClipFilterGraph::Push(int input, AVFrame* frame) {
  return av_buffersrc_add_frame_flags(sources_[input], frame,
                                      frame ? AV_BUFFERSRC_FLAG_KEEP_REF : 0) >= 0;
}

// False covers "needs more input" and "finished" as well as an error. The caller unreferences the
// frame after use.
bool ClipFilterGraph::Pull(AVFrame* frame) { return av_buffersink_get_frame(sink_, frame) >= 0; }

// Prefers the average rate, then the stream's base rate, and falls back to 30 when neither is
// known, so the result is always positive.
AVRational StreamFrameRate(const AVStream* s) {
  if (s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0) return s->avg_frame_rate;
  if (s->r_frame_rate.num > 0 && s->r_frame_rate.den > 0) return s->r_frame_rate;
  return AVRational{30, 1};
}

QByteArray PictureInputArgs(const AVStream* s) {
  AVRational aspect = s->codecpar->sample_aspect_ratio;
  // An unknown aspect is stored as 0/1 and is taken as square pixels.
  if (aspect.num <= 0 || aspect.den <= 0) aspect = {1, 1};
  const AVRational rate = StreamFrameRate(s);
  return QStringLiteral(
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
}

// Some streams give only a number of channels; the default layout supplies a named one, such as
// stereo for 2. The caller owns the layout written to channels and releases it.
QByteArray SoundInputArgs(const AVCodecParameters* p, AVChannelLayout* channels) {
  if (p->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(channels, p->ch_layout.nb_channels);
  else
    av_channel_layout_copy(channels, &p->ch_layout);
  char layout[64] = {};
  av_channel_layout_describe(channels, layout, sizeof layout);
  // The sample rate fills both places of %1, so timestamps count samples:
  // "time_base=1/48000:sample_rate=48000".
  return QStringLiteral("time_base=1/%1:sample_rate=%1:sample_fmt=%2:channel_layout=%3")
      .arg(p->sample_rate)
      .arg(QString::fromLatin1(av_get_sample_fmt_name(static_cast<AVSampleFormat>(p->format))),
           QString::fromLatin1(layout))
      .toLatin1();
}
