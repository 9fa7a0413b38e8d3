// Writes one recording file with libavformat/libavcodec: H.264 video streams (libx264),
// optional AAC or PCM sound and the metadata track (see docs/recording-format.md).

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <QFile>
#include <QRegularExpression>

#include "cardgen/CardGen.h"
#include "cardgen/FramePainter.h"
#include "playback/FFmpegPtr.h"

namespace cardgen {
namespace {

using OutputPtr = OutputFormatContextPtr;

// The video side works in whole seconds and so does this rate: a second is exactly 22050 samples,
// which lets EncodeAudio find second boundaries with a plain remainder.
constexpr int kAudioRate = 22050;  // mono, as small cameras record
// Used when the encoder reports no frame size of its own, as PCM does; AAC dictates its size.
constexpr int kAudioFrame = 1024;  // samples per encoded frame
constexpr int kAudioBitRate = 64000;

// The buffer starts zeroed, so the text is terminated even if av_strerror has nothing to say about
// the code.
QString AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return QString::fromUtf8(text);
}

// Everything one output stream produced, in its encoder's time base.
struct StreamPackets {
  // Placeholder until the producer sets the real base as its first step. WriteFile needs it to
  // rescale the timestamps to the stream's base.
  AVRational timeBase{1, 1};
  // In the order the encoder gave them, which is decoding order. This vector owns the packets
  // until the file is finished.
  std::vector<PacketPtr> packets;
  // Empty means success. The producers return nothing, so this is how a failure in a worker thread
  // reaches WriteFile.
  QString error;
};

// Drains the encoder into out; returns false on an encoder error.
bool Drain(AVCodecContext* enc, StreamPackets* out) {
  // One input frame may yield no packet or several, so it keeps receiving until the encoder asks
  // for more input (EAGAIN) or has been flushed dry (EOF). Both are normal ends; the same function
  // therefore serves after each frame and after the final flush.
  for (;;) {
    PacketPtr pkt(av_packet_alloc());
    const int r = avcodec_receive_packet(enc, pkt.get());
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) {
      out->error = "encoder: " + AvError(r);
      return false;
    }
    out->packets.push_back(std::move(pkt));
  }
}

// Returns an opened encoder, or null with the reason in error. The encoder must be open before
// WriteFile copies its parameters into the stream, because the H.264 headers exist from then on.
CodecContextPtr OpenVideoEncoder(const VideoOptions& v, const RecordingOptions& o, QString* error) {
  const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
  if (codec == nullptr) {
    *error = "libx264 encoder not available";
    return nullptr;
  }
  CodecContextPtr enc(avcodec_alloc_context3(codec));
  enc->width = v.width;
  enc->height = v.height;
  enc->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one picture, so EncodeVideo can use the picture's index as its timestamp and read
  // the frame rate back from the denominator.
  enc->time_base = AVRational{1, v.fps};
  enc->framerate = AVRational{v.fps, 1};
  // A keyframe every second keeps seeks short.
  enc->gop_size = v.keyframeEvery > 0 ? v.keyframeEvery : v.fps;
  // With the minimum distance equal to the maximum, and scene-cut detection switched off below,
  // keyframes fall at fixed distances whatever the picture shows.
  enc->keyint_min = enc->gop_size;
  // B-frames make decoding order differ from display order, which is why packets are later
  // interleaved by dts and not by pts.
  enc->max_b_frames = o.bFrames ? 2 : 0;
  enc->thread_count = 1;  // one thread per encoder: identical bytes on every run
  // MP4 keeps the codec headers once in the sample description, so the encoder has to hand them
  // over as extradata and not repeat them in the packets.
  enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // Zero leaves the rate control at the encoder's own default.
  if (v.bitRateKbps > 0) enc->bit_rate = static_cast<int64_t>(v.bitRateKbps) * 1000;
  // Private options have to be set before avcodec_open2, which reads them.
  av_opt_set(enc->priv_data, "preset", o.x264Preset.c_str(), 0);
  av_opt_set(enc->priv_data, "x264-params", "scenecut=0", 0);
  const int r = avcodec_open2(enc.get(), codec, nullptr);
  if (r < 0) {
    *error = "cannot open libx264: " + AvError(r);
    return nullptr;
  }
  return enc;
}

// Sensor-like noise on the luma plane, the same for the same frame number on every run.
void AddNoise(uint8_t* y, int stride, int width, int height, int amplitude, int frameNumber) {
  // The multiplication binds tighter than the xor, so the frame number is spread over the bits
  // before it is mixed in. Unsigned arithmetic makes the wrap-around well defined.
  uint32_t state = 0x9E3779B9u ^ static_cast<uint32_t>(frameNumber) * 2654435761u;
  // The count of distinct offsets: amplitude 3 gives 7 values, and subtracting the amplitude below
  // turns 0..6 into -3..3.
  const int span = 2 * amplitude + 1;
  for (int row = 0; row < height; ++row) {
    uint8_t* line = y + static_cast<ptrdiff_t>(row) * stride;
    for (int x = 0; x < width; ++x) {
      // The state runs on from pixel to pixel, so the pattern depends on the row-by-row visiting
      // order and on the picture's size. Changing either changes the output bytes.
      state = state * 1664525u + 1013904223u;
      // The upper half of the state is used because the low bits of such a generator repeat after
      // short periods.
      const int delta = static_cast<int>((state >> 16) % static_cast<uint32_t>(span)) - amplitude;
      line[x] = static_cast<uint8_t>(std::clamp(line[x] + delta, 0, 255));
    }
  }
}

// Runs on a worker thread. It touches its own encoder and its own StreamPackets and reads the
// shared options, so no lock is needed. It paints a picture, adds noise, sends it and drains the
// encoder, until the duration is filled.
void EncodeVideo(AVCodecContext* enc, const RecordingOptions& o, const QDateTime& start,
                 int cameraIndex, int noise, StreamPackets* out) {
  out->timeBase = enc->time_base;
  const FramePainter painter(enc->width, enc->height, cameraIndex);
  FramePtr frame(av_frame_alloc());
  frame->format = enc->pix_fmt;
  frame->width = enc->width;
  frame->height = enc->height;
  if (av_frame_get_buffer(frame.get(), 0) < 0) {
    out->error = "out of memory";
    return;
  }
  const int fps = enc->time_base.den;
  const int frames = o.durationSec * fps;
  // With driveFrameIndex the numbering continues across recordings: an offset of 4 s at 10 fps
  // starts this file at picture 40. Otherwise each file counts from 0.
  const int firstNumber = o.driveFrameIndex ? o.driveOffsetSec * fps : 0;
  for (int i = 0; i < frames; ++i) {
    // The same frame is reused for each picture, but the encoder may still hold a reference to the
    // last one. This call gives the frame a buffer of its own in that case; without it, painting
    // would alter a picture still waiting to be encoded.
    if (av_frame_make_writable(frame.get()) < 0) {
      out->error = "out of memory";
      return;
    }
    // Whole seconds by integer division: at 10 fps, pictures 20 to 29 show start + 2 s.
    const QTime t = start.addSecs(i / fps).time();
    painter.Paint(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
                  frame->data[2], frame->linesize[2], firstNumber + i, t.hour(), t.minute(),
                  t.second());
    // The noise is seeded with the index within this file, not with the number painted, so it
    // starts over in each recording.
    if (noise > 0) AddNoise(frame->data[0], frame->linesize[0], enc->width, enc->height, noise, i);
    frame->pts = i;
    if (avcodec_send_frame(enc, frame.get()) < 0 || !Drain(enc, out)) {
      // Drain leaves its own message; a refused frame leaves none, so a general one is filled in.
      if (out->error.isEmpty()) out->error = "video encoder failed";
      return;
    }
  }
  // A null frame marks the end of input and makes the encoder release the pictures it was holding
  // back. Without this flush the last packets would be missing.
  avcodec_send_frame(enc, nullptr);
  Drain(enc, out);
}

// Expects a kind other than kNone, which WriteFile checks first: whatever is not AAC is opened as
// 16-bit PCM.
CodecContextPtr OpenAudioEncoder(AudioKind kind, QString* error) {
  const AVCodec* codec =
      avcodec_find_encoder(kind == AudioKind::kAac ? AV_CODEC_ID_AAC : AV_CODEC_ID_PCM_S16LE);
  if (codec == nullptr) {
    *error = "audio encoder not available";
    return nullptr;
  }
  CodecContextPtr enc(avcodec_alloc_context3(codec));
  enc->sample_rate = kAudioRate;
  av_channel_layout_default(&enc->ch_layout, 1);
  // FFmpeg's AAC encoder takes planar floats. With a single channel the one plane is data[0], so
  // EncodeAudio fills both formats through the same pointer.
  enc->sample_fmt = kind == AudioKind::kAac ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
  // One tick is one sample, so a frame's timestamp is the position of its first sample.
  enc->time_base = AVRational{1, kAudioRate};
  enc->bit_rate = kind == AudioKind::kAac ? kAudioBitRate : 0;
  enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int r = avcodec_open2(enc.get(), codec, nullptr);
  if (r < 0) {
    *error = "cannot open audio encoder: " + AvError(r);
    return nullptr;
  }
  return enc;
}

// Sound: a quiet 440 Hz hum with a 1 kHz beep during the first 100 ms of every second, so
// a listener (or a test) can tell where each second starts; or the drive's steady tone.
void EncodeAudio(AVCodecContext* enc, const RecordingOptions& o, StreamPackets* out) {
  const int durationSec = o.durationSec;
  // Widened to 64 bits before multiplying: at 22050 samples a second an int would overflow after
  // about 27 hours of drive.
  const int64_t driveStart = int64_t{o.driveOffsetSec} * kAudioRate;
  out->timeBase = enc->time_base;
  const int total = durationSec * kAudioRate;
  const int frameSize = enc->frame_size > 0 ? enc->frame_size : kAudioFrame;
  FramePtr frame(av_frame_alloc());
  for (int pos = 0; pos < total; pos += frameSize) {
    // The last frame is cut to what remains. Two seconds are 44100 samples: 43 frames of 1024 make
    // 44032, and the last one holds 68. The sound thus ends exactly with the video.
    const int n = std::min(frameSize, total - pos);
    frame->nb_samples = n;
    frame->format = enc->sample_fmt;
    frame->sample_rate = kAudioRate;
    av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout);
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
      out->error = "out of memory";
      return;
    }
    for (int i = 0; i < n; ++i) {
      const int s = pos + i;
      const double t = static_cast<double>(s) / kAudioRate;
      // True for samples 0 to 2204 of each second.
      const bool beep = (s % kAudioRate) < kAudioRate / 10;
      // The tone's phase counts whole samples from the drive's start (1000 Hz has no whole
      // number of periods in a sample, so the phase is taken modulo a second).
      const double toneT = static_cast<double>((driveStart + s) % kAudioRate) / kAudioRate;
      const double value = o.driveTone ? 0.3 * std::sin(2 * std::numbers::pi * 1000.0 * toneT)
                           : beep      ? 0.4 * std::sin(2 * std::numbers::pi * 1000.0 * t)
                                       : 0.1 * std::sin(2 * std::numbers::pi * 440.0 * t);
      if (enc->sample_fmt == AV_SAMPLE_FMT_FLTP) {
        reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(value);
      } else {
        // The loudest case, 0.4, peaks near 13106, well inside the 16-bit range.
        reinterpret_cast<int16_t*>(frame->data[0])[i] = static_cast<int16_t>(value * 32767);
      }
    }
    // Counted in samples, matching the encoder's time base.
    frame->pts = pos;
    if (avcodec_send_frame(enc, frame.get()) < 0 || !Drain(enc, out)) {
      if (out->error.isEmpty()) out->error = "audio encoder failed";
      return;
    }
    // Releases the buffer so that the next round allocates a fresh one while the encoder may still
    // hold this one. It also resets the frame's fields, which is why format, rate and layout are
    // set inside the loop.
    av_frame_unref(frame.get());
  }
  avcodec_send_frame(enc, nullptr);
  Drain(enc, out);
}

// Wraps telemetry records as packets so that WriteFile can treat them like encoder output. Record
// times are milliseconds from the start of the file.
void RecordsToPackets(const std::vector<Record>& records, int durationMs, StreamPackets* out) {
  out->timeBase = AVRational{1, 1000};
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    PacketPtr pkt(av_packet_alloc());
    if (av_new_packet(pkt.get(), static_cast<int>(r.bytes.size())) < 0) {
      out->error = "out of memory";
      return;
    }
    std::copy(r.bytes.begin(), r.bytes.end(), pkt->data);
    pkt->pts = pkt->dts = r.timeMs;
    // A record lasts until the next one, and the last until the end of the recording. Records at
    // 0, 100 and 1900 ms in a 2000 ms file last 100, 1800 and 100 ms. The floor of 1 ms covers
    // records that share a time or lie at the very end.
    const int64_t end = i + 1 < records.size() ? records[i + 1].timeMs
                                               : std::max<int64_t>(durationMs, r.timeMs + 1);
    pkt->duration = std::max<int64_t>(1, end - r.timeMs);
    // No record depends on an earlier one for decoding, so each is marked as a point to seek to.
    pkt->flags |= AV_PKT_FLAG_KEY;
    out->packets.push_back(std::move(pkt));
  }
}

}  // namespace

namespace {

// Works in a fixed order: check the options, declare the streams, write the header, encode
// everything into memory, then interleave, write and close the file. On failure it returns false
// with a message and may leave a partial file, which WriteRecording removes.
bool WriteFile(const QString& path, const RecordingOptions& o, QString* err) {
  // The encoders report statistics at the information level; a generator stays quiet
  // unless something fails (a program that asked for more keeps its own level).
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    if (av_log_get_level() == AV_LOG_INFO) av_log_set_level(AV_LOG_ERROR);
  });
  // Two is also the length of kCameraNames, which is indexed by video stream below.
  if (o.video.empty() || o.video.size() > 2 || o.durationSec <= 0) {
    *err = "need 1 or 2 video streams and a positive duration";
    return false;
  }
  for (const VideoOptions& v : o.video) {
    // 4:2:0 chroma planes have half the width and height, hence the even sizes. A frame rate of at
    // least 1 also keeps the time base and the division by fps valid.
    if (v.width < 32 || v.height < 32 || v.width % 2 != 0 || v.height % 2 != 0 || v.fps < 1 ||
        v.fps > 120) {
      *err = "video size must be even and at least 32x32, frame rate 1..120";
      return false;
    }
  }
  const QDateTime start =
      o.start.isValid() ? o.start : QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);

  // 16-bit PCM has no sample entry in libavformat's ISO MP4 writer; such files are written
  // in the QuickTime flavour of the same box structure (see docs/recording-format.md).
  const char* format = o.audio == AudioKind::kPcm ? "mov" : "mp4";
  const QByteArray pathBytes = path.toUtf8();
  AVFormatContext* raw = nullptr;
  int r = avformat_alloc_output_context2(&raw, nullptr, format, pathBytes.constData());
  if (r < 0 || raw == nullptr) {
    *err = "cannot create the muxer: " + AvError(r);
    return false;
  }
  // From here on the smart pointer owns the muxer context, so the early returns below need no
  // cleanup of their own.
  OutputPtr oc(raw);
  // Stored in the container in UTC, so a reader can learn the start from a file whose name carries
  // no date.
  av_dict_set(&oc->metadata, "creation_time",
              start.toUTC().toString(Qt::ISODate).toUtf8().constData(), 0);

  std::vector<CodecContextPtr> videoEncoders;
  std::vector<AVStream*> streams;
  static const char* const kCameraNames[2] = {"Front camera", "Rear camera"};
  // The streams are created in the order video, sound, telemetry. The results in produced use the
  // same indexes, so a new kind of stream has to be added at the same place in both.
  for (size_t i = 0; i < o.video.size(); ++i) {
    CodecContextPtr enc = OpenVideoEncoder(o.video[i], o, err);
    if (!enc) return false;
    AVStream* st = avformat_new_stream(oc.get(), nullptr);
    avcodec_parameters_from_context(st->codecpar, enc.get());
    // A wish, not a fact: the muxer may choose another base when the header is written.
    st->time_base = enc->time_base;
    st->avg_frame_rate = enc->framerate;
    av_dict_set(&st->metadata, "handler_name", kCameraNames[i], 0);
    videoEncoders.push_back(std::move(enc));
    streams.push_back(st);
  }
  CodecContextPtr audioEncoder;
  if (o.audio != AudioKind::kNone) {
    audioEncoder = OpenAudioEncoder(o.audio, err);
    if (!audioEncoder) return false;
    AVStream* st = avformat_new_stream(oc.get(), nullptr);
    avcodec_parameters_from_context(st->codecpar, audioEncoder.get());
    st->time_base = audioEncoder->time_base;
    av_dict_set(&st->metadata, "handler_name", "Sound", 0);
    streams.push_back(st);
  }
  const bool sidecar =
      o.layout == TelemetryLayout::kNmeaSidecar || o.layout == TelemetryLayout::kGpxSidecar;
  // These four layouts get no track here; AddOtherLayout stores their telemetry once the file is
  // complete.
  const bool metadataTrack = o.metadataTrack && !sidecar && o.layout != TelemetryLayout::kFreeGps &&
                             o.layout != TelemetryLayout::kNmeaBox;
  if (metadataTrack && o.layout == TelemetryLayout::kNmeaText) {
    // A timed-text track whose samples are NMEA sentences (2-byte length, then the text).
    AVStream* st = avformat_new_stream(oc.get(), nullptr);
    // No encoder stands behind the telemetry streams, so the codec parameters are filled in by
    // hand.
    st->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
    st->codecpar->codec_id = AV_CODEC_ID_MOV_TEXT;
    st->time_base = AVRational{1, 1000};
    av_dict_set(&st->metadata, "handler_name", "NMEA", 0);
    streams.push_back(st);
  } else if (metadataTrack) {
    AVStream* st = avformat_new_stream(oc.get(), nullptr);
    st->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    st->codecpar->codec_id = AV_CODEC_ID_BIN_DATA;
    st->codecpar->codec_tag = MKTAG('g', 'p', 'm', 'd');  // the QuickTime flavour needs it named
    st->time_base = AVRational{1, 1000};
    av_dict_set(&st->metadata, "handler_name",
                o.layout == TelemetryLayout::kGpmf ? "Camera MET" : "Recorder metadata", 0);
    streams.push_back(st);
  }

  r = avio_open(&oc->pb, pathBytes.constData(), AVIO_FLAG_WRITE);
  if (r < 0) {
    *err = "cannot write " + path + ": " + AvError(r);
    return false;
  }
  AVDictionary* muxerOptions = nullptr;
  // Moves the index in front of the media data, which the muxer does in a second pass when the
  // trailer is written.
  if (o.indexFirst) av_dict_set(&muxerOptions, "movflags", "+faststart", 0);
  // All streams must exist by now, and their final time bases are known only after this call.
  r = avformat_write_header(oc.get(), &muxerOptions);
  // The muxer takes out the options it recognised; what is left still belongs to the caller.
  av_dict_free(&muxerOptions);
  if (r < 0) {
    *err = "cannot write the file header: " + AvError(r);
    return false;
  }

  // Encode: each video stream on its own thread (single-threaded encoders keep the output
  // identical from run to run), sound and records on this one.
  std::vector<StreamPackets> produced(streams.size());
  // Each worker writes to its own element of produced, whose size is fixed beforehand. Growing
  // that vector while they run would leave their pointers dangling.
  std::vector<std::thread> workers;
  for (size_t i = 0; i < videoEncoders.size(); ++i) {
    // std::thread copies its arguments, so the shared ones are passed by std::cref. They outlive
    // the threads because of the join below.
    workers.emplace_back(EncodeVideo, videoEncoders[i].get(), std::cref(o), std::cref(start),
                         o.firstCamera + static_cast<int>(i), o.video[i].noise, &produced[i]);
  }
  // The first slot after the videos. With two cameras and sound, slot 2 is the sound and 3 the
  // telemetry; without sound the telemetry moves up to 2.
  size_t next = videoEncoders.size();
  if (audioEncoder) EncodeAudio(audioEncoder.get(), o, &produced[next++]);
  if (metadataTrack) {
    RecordsToPackets(o.layout == TelemetryLayout::kGpmf       ? MakeGpmfPayloads(o)
                     : o.layout == TelemetryLayout::kCamm     ? MakeCammSamples(o)
                     : o.layout == TelemetryLayout::kNmeaText ? MakeNmeaTextSamples(o)
                                                              : MakeRecords(o),
                     o.durationSec * 1000, &produced[next]);
  }
  // Must come before the results are read and before any return: destroying a thread that has not
  // been joined ends the program.
  for (std::thread& w : workers) w.join();
  for (const StreamPackets& p : produced) {
    if (!p.error.isEmpty()) {
      *err = p.error;
      return false;
    }
  }

  // Interleave by decoding time (ties: file order), then write.
  struct Item {
    // Borrowed from produced, which has to stay alive and unchanged until the last packet is
    // written.
    AVPacket* pkt;
    size_t stream;
    double time;
  };
  std::vector<Item> items;
  for (size_t s = 0; s < produced.size(); ++s) {
    for (PacketPtr& p : produced[s].packets) {
      // Converts pts, dts and duration to the base the muxer settled on. If that is 1/10240,
      // picture 5 of a 10 fps stream gets timestamp 5120.
      av_packet_rescale_ts(p.get(), produced[s].timeBase, streams[s]->time_base);
      p->stream_index = static_cast<int>(s);
      // Seconds are used for sorting because ticks of streams with different bases cannot be
      // compared.
      items.push_back(
          Item{p.get(), s, static_cast<double>(p->dts) * av_q2d(streams[s]->time_base)});
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.time < b.time || (a.time == b.time && a.stream < b.stream);
  });
  for (const Item& item : items) {
    // The muxer takes over the packet's data and leaves the packet blank, so the owner in produced
    // later frees just the empty shell.
    r = av_interleaved_write_frame(oc.get(), item.pkt);
    if (r < 0) {
      *err = "cannot write a packet: " + AvError(r);
      return false;
    }
  }
  // Flushes packets still queued in the muxer and writes the index, without which players cannot
  // open the file.
  r = av_write_trailer(oc.get());
  if (r < 0) {
    *err = "cannot finish the file: " + AvError(r);
    return false;
  }
  return true;
}

}  // namespace

RecordingOptions BenchmarkRecordingOptions() {
  RecordingOptions o;
  // Width, height and frame rate per camera; over 60 s this makes 1800 pictures for each.
  o.video = {{1920, 1080, 30}, {1280, 720, 30}};
  o.durationSec = 60;
  o.audio = AudioKind::kAac;
  o.gsensorPerSecond = 10;
  return o;
}

namespace {

// Telemetry that other cameras keep outside a metadata track: boxes added to the written
// file, or a track file beside it with the same base name.
bool AddOtherLayout(const QString& path, const RecordingOptions& options, QString* err) {
  // Called after WriteFile has closed its work on the file. The first three layouts are already
  // complete by then; the two sidecar layouts leave the switch and are written below.
  switch (options.layout) {
    case TelemetryLayout::kRecorder:
    case TelemetryLayout::kGpmf:
    case TelemetryLayout::kNmeaText:
      return true;
    case TelemetryLayout::kCamm:
      return MarkCammTrack(path, err);
    case TelemetryLayout::kFreeGps:
      return AddFreeGps(path, options, err);
    case TelemetryLayout::kNmeaBox:
      return AddNmeaBox(path, options, err);
    case TelemetryLayout::kNmeaSidecar:
    case TelemetryLayout::kGpxSidecar:
      break;
  }
  const bool nmea = options.layout == TelemetryLayout::kNmeaSidecar;
  QString sidecar = path;
  // Replaces the last extension and ignores dots in folder names: trip.v2/clip.mp4 becomes
  // trip.v2/clip.nmea.
  sidecar.replace(QRegularExpression(QStringLiteral("\\.[^./]*$")),
                  nmea ? QStringLiteral(".nmea") : QStringLiteral(".gpx"));
  QFile file(sidecar);
  // The flush is part of the test because a full disk may show up only when buffered bytes are
  // really written.
  if (file.open(QIODevice::WriteOnly) &&
      file.write(nmea ? MakeNmeaSidecar(options) : MakeGpxSidecar(options)) >= 0 && file.flush())
    return true;
  *err = QStringLiteral("cannot write ") + sidecar;
  return false;
}

}  // namespace

bool WriteRecording(const QString& path, const RecordingOptions& options, QString* error) {
  // Stands in when the caller passes no error pointer, so the helpers can write through err
  // without checking it.
  QString localError;
  QString* err = error != nullptr ? error : &localError;
  // The order matters: the second step works on the finished file and is skipped if the first one
  // failed.
  if (WriteFile(path, options, err) && AddOtherLayout(path, options, err)) return true;
  QFile::remove(path);  // no half-written recording is left behind
  return false;
}

}  // namespace cardgen
