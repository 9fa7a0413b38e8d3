/*
 * Load reads the container's stream table once, noting the video streams, the first audio stream,
 * the first metadata track and the longest duration. The same demuxer then stays open, and
 * ReadMetadataRecord moves it forward one record per call until the end of the file.
 * RewindMetadata goes back by putting a freshly opened demuxer in its place. A failed Load leaves
 * the filter empty, since the previous file's state is cleared first.
 */
#include "playback/CStreamParseFilter.h"

#include <algorithm>
#include <cstring>

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

struct InputClose {
  // FFmpeg frees the context and nulls the pointer it is given; here that is the local copy c, so
  // the owning unique_ptr is not disturbed.
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputClose>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;

// A record longer than this is cut to it: the caller stores a terminating zero after it.
constexpr uint32_t kMaxRecordBytes = IStreamParseMetadata::kBufferSize - 1;
// The mov demuxer probes only the container; no codec parameters need decoding.
constexpr const char* kMovDemuxer = "mov";

bool IsMetadataStream(const AVStream* st) {
  return st->codecpar->codec_type == AVMEDIA_TYPE_DATA &&
         st->codecpar->codec_id == AV_CODEC_ID_BIN_DATA;
}

// FFmpeg numbers its PCM codecs in one block that starts the audio range and ends before the ADPCM
// ones, so a range test covers them.
bool IsPcm(AVCodecID id) { return id >= AV_CODEC_ID_FIRST_AUDIO && id < AV_CODEC_ID_ADPCM_IMA_QT; }

InputPtr OpenInput(const QByteArray& path) {
  AVFormatContext* raw = nullptr;
  const AVInputFormat* mov = av_find_input_format(kMovDemuxer);
  // With raw null the call allocates the context itself, and on failure it frees it again, so the
  // early return leaks nothing.
  if (avformat_open_input(&raw, path.constData(), mov, nullptr) < 0) return nullptr;
  return InputPtr(raw);
}

// Only the metadata samples are ever read through the parser's demuxer: the demuxer skips
// the samples of discarded streams without reading them.
void DiscardAllBut(AVFormatContext* ic, int keep) {
  for (unsigned i = 0; i < ic->nb_streams; ++i) {
    ic->streams[i]->discard = static_cast<int>(i) == keep ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  }
}

}  // namespace

struct CStreamParseFilter::Impl {
  QString path;
  InputPtr records;  // own demuxer for the metadata track; all other streams discarded
  PacketPtr packet{av_packet_alloc()};
  std::vector<VideoStream> video;
  AudioStream audio;
  // Stays -1 for a file without a metadata track.
  int metadataIndex = -1;
  int64_t durationMs = 0;
  // Clear leaves this alone, so a flag set before Load survives it.
  uint8_t openFlag = 0;
  // Also true from the start when there is no metadata track, so the first read reports the end at
  // once instead of running through the file.
  bool atEnd = false;

  void Clear() {
    records.reset();
    video.clear();
    audio = AudioStream{};
    metadataIndex = -1;
    durationMs = 0;
    atEnd = false;
    path.clear();
  }
};

CStreamParseFilter::CStreamParseFilter() : impl_(std::make_unique<Impl>()) {}
CStreamParseFilter::~CStreamParseFilter() = default;

int32_t CStreamParseFilter::Load(const QString& path) {
  impl_->Clear();
  InputPtr input = OpenInput(QFile::encodeName(path));
  if (!input) return kResultNotLoadable;

  for (unsigned i = 0; i < input->nb_streams; ++i) {
    AVStream* st = input->streams[i];
    const AVCodecParameters* par = st->codecpar;
    // Cover art is stored as a video stream too; counting it would let an audio file with a cover
    // pass as a recording.
    if (par->codec_type == AVMEDIA_TYPE_VIDEO &&
        (st->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0) {
      VideoStream v;
      v.index = static_cast<int>(i);
      v.width = par->width;
      v.height = par->height;
      // An unknown rate is 0/0 or similar, so the default of VideoStream is kept rather than
      // dividing by zero. 30000/1001 becomes about 29.97.
      if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0) {
        v.frameRate = av_q2d(st->avg_frame_rate);
      }
      impl_->video.push_back(v);
    } else if (par->codec_type == AVMEDIA_TYPE_AUDIO && impl_->audio.index < 0) {
      impl_->audio.index = static_cast<int>(i);
      impl_->audio.kind = IsPcm(par->codec_id) ? AudioKind::kPcm : AudioKind::kCompressed;
      impl_->audio.sampleRate = par->sample_rate;
      impl_->audio.channels = par->ch_layout.nb_channels;
    } else if (IsMetadataStream(st) && impl_->metadataIndex < 0) {
      impl_->metadataIndex = static_cast<int>(i);
    }
    if (st->duration > 0 && st->duration != AV_NOPTS_VALUE) {
      // Each stream counts in its own time base: 900000 units of 1/90000 s become 10000 ms. The
      // longest stream decides.
      impl_->durationMs = std::max(impl_->durationMs,
                                   av_rescale_q(st->duration, st->time_base, AVRational{1, 1000}));
    }
  }
  if (impl_->video.empty()) {
    impl_->Clear();
    return kResultNotLoadable;
  }
  // With an index of -1 no stream matches, so all of them are discarded.
  DiscardAllBut(input.get(), impl_->metadataIndex);
  impl_->records = std::move(input);
  impl_->atEnd = impl_->metadataIndex < 0;
  impl_->path = path;
  return 0;
}

bool CStreamParseFilter::IsLoaded() const { return impl_->records != nullptr; }
QString CStreamParseFilter::Path() const { return impl_->path; }
const std::vector<CStreamParseFilter::VideoStream>& CStreamParseFilter::VideoStreams() const {
  return impl_->video;
}
const CStreamParseFilter::AudioStream& CStreamParseFilter::Audio() const { return impl_->audio; }
bool CStreamParseFilter::HasMetadataTrack() const { return impl_->metadataIndex >= 0; }
int64_t CStreamParseFilter::DurationMs() const { return impl_->durationMs; }

void CStreamParseFilter::RewindMetadata() {
  if (!impl_->records || impl_->metadataIndex < 0) return;
  // Opening the demuxer again is the simplest exact way back to the first record.
  InputPtr input = OpenInput(QFile::encodeName(impl_->path));
  // The old demuxer, its position and atEnd stay as they were if the file no longer opens or has
  // too few streams to hold the metadata index.
  if (!input || static_cast<int>(input->nb_streams) <= impl_->metadataIndex) return;
  DiscardAllBut(input.get(), impl_->metadataIndex);
  impl_->records = std::move(input);
  impl_->atEnd = false;
}

void CStreamParseFilter::SetOpenFlag(uint8_t flag) { impl_->openFlag = flag; }
uint8_t CStreamParseFilter::OpenFlag() const { return impl_->openFlag; }

int32_t CStreamParseFilter::ReadMetadataRecord(uint8_t* buffer, uint32_t* count,
                                               uint32_t* timeMs) {
  if (buffer == nullptr || count == nullptr || timeMs == nullptr) return kResultReadFailed;
  if (!impl_->records) return kResultNotLoaded;
  if (impl_->atEnd) return kResultEndOfFile;
  AVFormatContext* ic = impl_->records.get();
  AVPacket* pkt = impl_->packet.get();
  for (;;) {
    const int r = av_read_frame(ic, pkt);
    if (r == AVERROR_EOF) {
      impl_->atEnd = true;
      return kResultEndOfFile;
    }
    // atEnd is left false here, so a later call tries to read again.
    if (r < 0) return kResultReadFailed;
    // Discarding is a hint to the demuxer, so packets of other streams are still filtered out. The
    // one packet object is reused, and its data must be released before the next read.
    if (pkt->stream_index != impl_->metadataIndex) {
      av_packet_unref(pkt);
      continue;
    }
    const AVStream* st = ic->streams[pkt->stream_index];
    // The presentation time is preferred, then the decoding time; a record with neither is placed
    // at 0.
    int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
    if (ts == AV_NOPTS_VALUE) ts = 0;
    // 45000 units of 1/90000 s give 500 ms. Negative times become 0 because the result is
    // unsigned, and later ones are capped at UINT32_MAX.
    const int64_t ms = std::max<int64_t>(0, av_rescale_q(ts, st->time_base, AVRational{1, 1000}));
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(std::max(0, pkt->size)),
                                          kMaxRecordBytes);
    if (n > 0) std::memcpy(buffer, pkt->data, n);
    *count = n;
    *timeMs = static_cast<uint32_t>(std::min<int64_t>(ms, UINT32_MAX));
    // The bytes are already in the caller's buffer, so the packet can let go of them.
    av_packet_unref(pkt);
    return kResultOk;
  }
}
