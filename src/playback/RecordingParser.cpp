#include "playback/RecordingParser.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "playback/FFmpegPtr.h"

namespace {

using InputPtr = FormatContextPtr;

// A record longer than this is cut to it: the caller stores a terminating zero after it.
constexpr uint32_t kMaxRecordBytes = MetadataReader::kBufferSize - 1;
// Recordings are ISO base media files; naming the demuxer skips content probing.
constexpr const char* kMovDemuxer = "mov";

bool IsMetadataStream(const AVStream* st) {
  return st->codecpar->codec_type == AVMEDIA_TYPE_DATA &&
         st->codecpar->codec_id == AV_CODEC_ID_BIN_DATA;
}

// Every PCM codec id lies in the first block of audio ids, before the ADPCM codecs.
bool IsPcm(AVCodecID id) { return id >= AV_CODEC_ID_FIRST_AUDIO && id < AV_CODEC_ID_ADPCM_IMA_QT; }

InputPtr OpenInput(const QByteArray& path) {
  AVFormatContext* raw = nullptr;
  const AVInputFormat* mov = av_find_input_format(kMovDemuxer);
  if (avformat_open_input(&raw, path.constData(), mov, nullptr) < 0) return nullptr;
  return InputPtr(raw);
}

}  // namespace

struct RecordingParser::Impl {
  // Where one record lies in the file, from the metadata track's sample table.
  struct Entry {
    int64_t pos = 0;
    int64_t size = 0;
    uint32_t timeMs = 0;
  };

  QString path;
  QFile file;  // unbuffered: each record is read with exactly its own bytes
  std::vector<VideoStream> video;
  AudioStream audio;
  std::vector<Entry> entries;
  size_t next = 0;
  int metadataIndex = -1;
  int64_t durationMs = 0;

  void Clear() {
    file.close();
    video.clear();
    audio = AudioStream{};
    entries.clear();
    next = 0;
    metadataIndex = -1;
    durationMs = 0;
    path.clear();
  }

  void ReadStreams(AVFormatContext* ic) {
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
      AVStream* st = ic->streams[i];
      const AVCodecParameters* par = st->codecpar;
      if (par->codec_type == AVMEDIA_TYPE_VIDEO &&
          (st->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0) {
        VideoStream v;
        v.index = static_cast<int>(i);
        v.width = par->width;
        v.height = par->height;
        if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0) {
          v.frameRate = av_q2d(st->avg_frame_rate);
        }
        video.push_back(v);
      } else if (par->codec_type == AVMEDIA_TYPE_AUDIO && audio.index < 0) {
        audio.index = static_cast<int>(i);
        audio.kind = IsPcm(par->codec_id) ? AudioKind::kPcm : AudioKind::kCompressed;
        audio.sampleRate = par->sample_rate;
        audio.channels = par->ch_layout.nb_channels;
      } else if (IsMetadataStream(st) && metadataIndex < 0) {
        metadataIndex = static_cast<int>(i);
      }
      const bool media =
          par->codec_type == AVMEDIA_TYPE_VIDEO || par->codec_type == AVMEDIA_TYPE_AUDIO;
      if (media && st->duration > 0 && st->duration != AV_NOPTS_VALUE) {
        durationMs =
            std::max(durationMs, av_rescale_q(st->duration, st->time_base, AVRational{1, 1000}));
      }
    }
  }

  // The records' places and times, in time order, straight from the sample table: reading
  // them later touches no other stream's data.
  void ReadEntries(AVFormatContext* ic) {
    if (metadataIndex < 0) return;
    AVStream* st = ic->streams[metadataIndex];
    const int n = avformat_index_get_entries_count(st);
    entries.reserve(static_cast<size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
      const AVIndexEntry* e = avformat_index_get_entry(st, i);
      if (e == nullptr || (e->flags & AVINDEX_DISCARD_FRAME) != 0) continue;
      const int64_t ms = e->timestamp == AV_NOPTS_VALUE
                             ? 0
                             : av_rescale_q(e->timestamp, st->time_base, AVRational{1, 1000});
      Entry entry;
      entry.pos = e->pos;
      entry.size = e->size;
      entry.timeMs =
          static_cast<uint32_t>(std::clamp<int64_t>(ms, 0, std::numeric_limits<uint32_t>::max()));
      entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.timeMs < b.timeMs; });
  }
};

RecordingParser::RecordingParser() : impl_(std::make_unique<Impl>()) {}
RecordingParser::~RecordingParser() = default;

int32_t RecordingParser::Load(const QString& path) {
  impl_->Clear();
  // Only a regular file is read: opening a FIFO (or a device) named like a recording would
  // wait for a writer for ever.
  if (!QFileInfo(path).isFile()) return kResultNotLoadable;
  {
    InputPtr input = OpenInput(QFile::encodeName(path));
    if (!input) return kResultNotLoadable;
    impl_->ReadStreams(input.get());
    impl_->ReadEntries(input.get());
  }
  impl_->file.setFileName(path);
  if (impl_->video.empty() || !impl_->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    impl_->Clear();
    return kResultNotLoadable;
  }
  impl_->path = path;
  return 0;
}

bool RecordingParser::IsLoaded() const { return impl_->file.isOpen(); }
QString RecordingParser::Path() const { return impl_->path; }
const std::vector<RecordingParser::VideoStream>& RecordingParser::VideoStreams() const {
  return impl_->video;
}
const RecordingParser::AudioStream& RecordingParser::Audio() const { return impl_->audio; }
bool RecordingParser::HasMetadataTrack() const { return impl_->metadataIndex >= 0; }
int64_t RecordingParser::DurationMs() const { return impl_->durationMs; }
void RecordingParser::RewindMetadata() { impl_->next = 0; }

int32_t RecordingParser::ReadMetadataRecord(uint8_t* buffer, uint32_t* count, uint32_t* timeMs) {
  if (buffer == nullptr || count == nullptr || timeMs == nullptr) return kResultReadFailed;
  if (!impl_->file.isOpen()) return kResultNotLoaded;
  if (impl_->next >= impl_->entries.size()) return kResultEndOfFile;
  // A record that cannot be read (a file cut short) is skipped: the next call goes on with
  // the following one, so a caller that calls again always reaches the end.
  const Impl::Entry& e = impl_->entries[impl_->next++];
  const int64_t want = std::clamp<int64_t>(e.size, 0, kMaxRecordBytes);
  if (e.pos < 0 || !impl_->file.seek(e.pos)) return kResultReadFailed;
  const int64_t got = impl_->file.read(reinterpret_cast<char*>(buffer), want);
  if (got != want) return kResultReadFailed;
  *count = static_cast<uint32_t>(got);
  *timeMs = e.timeMs;
  return kResultOk;
}
