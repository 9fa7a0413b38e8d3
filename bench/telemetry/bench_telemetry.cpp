// Prints, as "name value unit" lines, what reading the telemetry of a recording costs next
// to decoding its pictures: a 60 s recording with 1920x1080 front and 1280x720 rear video at
// 30 fps, AAC sound, 10 G-sensor records and 1 GPS record a second.
//
//   bench_telemetry [RECORDING]   (without one, the recording is generated in a temp folder)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "cardgen/CardGen.h"
#include "playback/RecordingParser.h"
#include "playback/FFmpegPtr.h"
#include "telemetry/MetadataTimeline.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTelemetryRuns = 7;  // the pass is short: take the median of several

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Decodes every video frame of the file (all video streams, the decoders' default
// threading); returns the number of frames, -1 on failure.
int64_t DecodeAllVideo(const QString& path) {
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr) < 0) return -1;
  FormatContextPtr input(raw);
  if (avformat_find_stream_info(input.get(), nullptr) < 0) return -1;

  std::vector<CodecContextPtr> decoders(input->nb_streams);
  for (unsigned i = 0; i < input->nb_streams; ++i) {
    const AVCodecParameters* parameters = input->streams[i]->codecpar;
    if (parameters->codec_type != AVMEDIA_TYPE_VIDEO) {
      input->streams[i]->discard = AVDISCARD_ALL;
      continue;
    }
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) return -1;
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0) return -1;
    decoder->thread_count = 0;  // as many threads as the machine has
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return -1;
    decoders[i] = std::move(decoder);
  }

  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  int64_t frames = 0;
  auto drain = [&](AVCodecContext* decoder) {
    while (avcodec_receive_frame(decoder, frame.get()) == 0) {
      ++frames;
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(input.get(), packet.get()) >= 0) {
    AVCodecContext* decoder = decoders[packet->stream_index].get();
    if (decoder && avcodec_send_packet(decoder, packet.get()) >= 0) drain(decoder);
    av_packet_unref(packet.get());
  }
  for (CodecContextPtr& decoder : decoders) {
    if (!decoder) continue;
    avcodec_send_packet(decoder.get(), nullptr);
    drain(decoder.get());
  }
  return frames;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (path.isEmpty()) {
    const cardgen::RecordingOptions options = cardgen::BenchmarkRecordingOptions();
    path = dir.filePath(QStringLiteral("240315_142530_I2.mp4"));
    const auto start = Clock::now();
    QString error;
    if (!cardgen::WriteRecording(path, options, &error)) {
      std::fprintf(stderr, "bench_telemetry: cannot write the recording: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("card_build_time %.0f ms\n", MsSince(start));
  }

  std::vector<double> passMs;
  MetadataTimeline timeline;
  for (int run = 0; run < kTelemetryRuns; ++run) {
    RecordingParser parser;
    const auto loadStart = Clock::now();
    if (parser.Load(path) != 0) {
      std::fprintf(stderr, "bench_telemetry: cannot load %s\n", qPrintable(path));
      return 1;
    }
    const double loadMs = MsSince(loadStart);
    const auto start = Clock::now();
    timeline.ReadTelemetry(&parser, parser.DurationMs(), {});
    passMs.push_back(MsSince(start));
    if (run == 0) std::printf("parser_load_time %.2f ms\n", loadMs);
  }
  std::sort(passMs.begin(), passMs.end());
  const double telemetryMs = passMs[passMs.size() / 2];

  const auto decodeStart = Clock::now();
  const int64_t frames = DecodeAllVideo(path);
  const double decodeMs = MsSince(decodeStart);
  if (frames <= 0) {
    std::fprintf(stderr, "bench_telemetry: cannot decode %s\n", qPrintable(path));
    return 1;
  }

  std::printf("recording_duration %d s\n", timeline.Duration());
  std::printf("telemetry_distance %.1f m\n", timeline.DistanceMetres());
  std::printf("read_telemetry_time %.2f ms\n", telemetryMs);
  std::printf("video_frames_decoded %lld frames\n", static_cast<long long>(frames));
  std::printf("full_decode_time %.0f ms\n", decodeMs);
  std::printf("telemetry_to_decode_ratio %.3f %%\n", 100.0 * telemetryMs / decodeMs);
  return 0;
}
