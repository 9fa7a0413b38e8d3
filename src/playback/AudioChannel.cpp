#include "playback/AudioChannel.h"

#include <algorithm>
#include <chrono>

#include "playback/Clock.h"
#include "playback/Demuxer.h"
#include "playback/NamedThread.h"

namespace {
// Without a device, sound is decoded up to this far ahead of the clock and then dropped.
constexpr int64_t kSilentLead = kTicksPerSecond / 5;
// Once that far ahead, the thread sleeps until only this much is left: it then decodes
// several blocks in one wake instead of sleeping once or twice for every block.
constexpr int64_t kSilentRefill = kTicksPerSecond / 10;
// The longest sleep before the clock is checked again; a seek, a pause, a new speed or the
// stop wake it sooner.
constexpr auto kPaceWait = std::chrono::milliseconds(250);

// The sample format of PCM that needs no decoder; none for layouts that do.
AVSampleFormat DirectPcmFormat(AVCodecID id) {
  switch (id) {
    case AV_CODEC_ID_PCM_U8:
      return AV_SAMPLE_FMT_U8;
    case AV_CODEC_ID_PCM_S16LE:
      return AV_SAMPLE_FMT_S16;
    case AV_CODEC_ID_PCM_S32LE:
      return AV_SAMPLE_FMT_S32;
    case AV_CODEC_ID_PCM_F32LE:
      return AV_SAMPLE_FMT_FLT;
    default:
      return AV_SAMPLE_FMT_NONE;
  }
}
}  // namespace

// Direct PCM is tested first, so it skips the decoder even where the library has one for it.
// Big-endian 16-bit PCM, for example, is not in the direct table and needs a decoder; a stream
// with no decoder either ends up dark.
AudioChannel::Path AudioChannel::PathFor(const AVCodecParameters* par) {
  if (DirectPcmFormat(par->codec_id) != AV_SAMPLE_FMT_NONE && par->ch_layout.nb_channels > 0) {
    return Path::kPcm;
  }
  return avcodec_find_decoder(par->codec_id) ? Path::kDecoder : Path::kDark;
}

AudioChannel::AudioChannel(Demuxer* demuxer, int streamIndex, Clock* clock,
                           std::shared_ptr<AudioOutput> output)
    : demuxer_(demuxer), streamIndex_(streamIndex), clock_(clock), output_(std::move(output)) {
  if (output_) {
    feed_ = std::make_shared<AudioFeed>(clock, output_->SampleRate());
    output_->Queue(feed_);
  }
  const AVStream* stream = demuxer->Format()->streams[streamIndex];
  path_ = PathFor(stream->codecpar);
  // Compressed sound is coded in whole frames; the last one is filled up past the end that
  // the container gives the stream.
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    endPts_ = demuxer->ToTicks(start + stream->duration, stream->time_base);
  }
  if (path_ == Path::kDecoder) {
    CodecContextPtr codec = Decoder::OpenCodec(stream, 1);
    if (codec) {
      decoder_ = std::make_unique<Decoder>(std::move(codec), &packets_);
    } else {
      path_ = Path::kDark;
    }
  }
}

AudioChannel::~AudioChannel() {
  Stop();
  if (output_) {
    // The clock goes with the engine; what the feed still holds may yet be heard.
    feed_->Detach();
    output_->Remove(feed_.get());
  }
  av_channel_layout_uninit(&swrInLayout_);
}

void AudioChannel::StartDecoding() {
  if (path_ == Path::kDecoder) thread_ = NamedThread("rl-audio", [this] { DecodeLoop(); });
  if (path_ == Path::kPcm) thread_ = NamedThread("rl-audio", [this] { PcmLoop(); });
}

// The flag is set under the mutex, so a wake that arrives between the pacing thread's look at the
// clock and its wait is not lost.
void AudioChannel::WakePacing() {
  std::lock_guard lock(paceMutex_);
  paceWoken_ = true;
  paceCond_.notify_all();
}

void AudioChannel::Stop() {
  abort_ = true;
  WakePacing();
  packets_.Abort();
  if (feed_) feed_->Abort();
  if (thread_.joinable()) thread_.join();
}

void AudioChannel::DecodeLoop() {
  const AVStream* stream = demuxer_->Format()->streams[streamIndex_];
  FramePtr frame(av_frame_alloc());
  for (;;) {
    int serial = 0;
    int64_t target = 0;
    const Decoder::Result result = decoder_->DecodeFrame(frame.get(), &serial, &target);
    if (result == Decoder::Result::kAborted) return;
    if (result == Decoder::Result::kEndOfStream) {
      EndOfStream(serial);
      continue;
    }
    const int64_t raw =
        frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    const int64_t pts = raw == AV_NOPTS_VALUE ? target : demuxer_->ToTicks(raw, stream->time_base);
    const bool ok =
        Deliver(frame->extended_data, frame->nb_samples, static_cast<AVSampleFormat>(frame->format),
                frame->ch_layout, frame->sample_rate, pts, serial, target);
    av_frame_unref(frame.get());
    if (!ok && abort_) return;
  }
}

void AudioChannel::PcmLoop() {
  const AVStream* stream = demuxer_->Format()->streams[streamIndex_];
  const AVCodecParameters* par = stream->codecpar;
  const AVSampleFormat format = DirectPcmFormat(par->codec_id);
  const int frameBytes = av_get_bytes_per_sample(format) * par->ch_layout.nb_channels;
  for (;;) {
    PacketPtr packet;
    int serial = 0;
    int64_t target = 0;
    if (!packets_.Get(&packet, &serial, &target)) return;
    if (!packet->data && serial == packets_.Serial()) EndOfStream(serial);
    if (serial != packets_.Serial() || !packet->data || frameBytes <= 0) continue;
    const int64_t pts =
        packet->pts == AV_NOPTS_VALUE ? target : demuxer_->ToTicks(packet->pts, stream->time_base);
    const uint8_t* data[1] = {packet->data};
    if (!Deliver(data, packet->size / frameBytes, format, par->ch_layout, par->sample_rate, pts,
                 serial, target) &&
        abort_) {
      return;
    }
  }
}

void AudioChannel::EndOfStream(int serial) {
  if (!feed_) return;
  if (swr_ && serial == swrSerial_) {
    const int rest = swr_get_out_samples(swr_.get(), 0);
    if (rest > 0) {
      converted_.resize(static_cast<size_t>(rest) * AudioOutput::kChannels);
      uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(converted_.data())};
      const int got = swr_convert(swr_.get(), outPlanes, rest, nullptr, 0);
      if (got > 0) feed_->Write(converted_.data(), static_cast<size_t>(got), endPts_, serial);
    }
  }
  feed_->EndOfStream(serial);
}

bool AudioChannel::Deliver(const uint8_t* const* data, int samples, AVSampleFormat format,
                           const AVChannelLayout& layout, int rate, int64_t pts, int serial,
                           int64_t target) {
  if (samples <= 0 || rate <= 0) return true;
  if (pts >= endPts_) return true;
  const int64_t beforeEnd = av_rescale(endPts_ - pts, rate, kTicksPerSecond);
  if (beforeEnd < samples) samples = static_cast<int>(beforeEnd);
  // Trim what lies before the seek target.
  int skip = 0;
  if (pts < target) {
    skip = static_cast<int>(av_rescale(target - pts, rate, kTicksPerSecond));
    if (skip >= samples) return true;
    pts = target;
  }
  const int outRate = feed_ ? feed_->SampleRate() : rate;
  if (serial != swrSerial_) {
    swr_.reset();
    swrSerial_ = serial;
  }
  if (!swr_ || format != swrInFormat_ || rate != swrInRate_ ||
      av_channel_layout_compare(&layout, &swrInLayout_) != 0) {
    AVChannelLayout in{};
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels <= 0) {
      av_channel_layout_default(&in, layout.nb_channels > 0 ? layout.nb_channels : 1);
    } else if (av_channel_layout_copy(&in, &layout) < 0) {
      return true;
    }
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    const int ret =
        swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, outRate, &in, format, rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    swr_.reset(raw);
    if (ret < 0 || swr_init(swr_.get()) < 0) {
      swr_.reset();
      return true;
    }
    av_channel_layout_uninit(&swrInLayout_);
    av_channel_layout_copy(&swrInLayout_, &layout);
    swrInFormat_ = format;
    swrInRate_ = rate;
  }
  const uint8_t* planes[AV_NUM_DATA_POINTERS] = {};
  const int bytesPerSample = av_get_bytes_per_sample(format);
  const bool planar = av_sample_fmt_is_planar(format);
  const int planeCount = planar ? layout.nb_channels : 1;
  for (int p = 0; p < planeCount && p < AV_NUM_DATA_POINTERS; ++p) {
    planes[p] =
        data[p] + static_cast<ptrdiff_t>(skip) * bytesPerSample * (planar ? 1 : layout.nb_channels);
  }
  const int inSamples = samples - skip;
  const int maxOut = swr_get_out_samples(swr_.get(), inSamples);
  if (maxOut <= 0) return true;
  converted_.resize(static_cast<size_t>(maxOut) * AudioOutput::kChannels);
  uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(converted_.data())};
  const int got = swr_convert(swr_.get(), outPlanes, maxOut, planes, inSamples);
  if (got <= 0) return true;

  if (feed_) return feed_->Write(converted_.data(), static_cast<size_t>(got), pts, serial);
  // No device: samples within the lead go at once; further ahead, wait until the clock is
  // near them (one sleep for the distance at normal speed), then let them go.
  if (pts - clock_->Get() <= kSilentLead) return !abort_;
  std::unique_lock lock(paceMutex_);
  while (!abort_ && serial == packets_.Serial()) {
    const int64_t ahead = pts - clock_->Get() - kSilentRefill;
    if (ahead <= 0) break;
    const auto wait =
        std::min(std::chrono::milliseconds(ahead / MediaTime::kTicksPerMs + 1), kPaceWait);
    paceCond_.wait_for(lock, wait, [this] { return paceWoken_ || abort_; });
    paceWoken_ = false;
  }
  return !abort_;
}
