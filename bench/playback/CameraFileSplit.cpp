/*
 * Turns one recording with two video streams into two MP4 files by copying packets, without
 * decoding them. SplitCameraFiles picks the streams and runs CopyStreams twice over the same open
 * input, so each pass has to seek back to the start before reading. Errors travel as text, and an
 * empty string means success.
 */
#include "CameraFileSplit.h"

#include <QFile>
#include <vector>

#include "playback/FFmpegPtr.h"

namespace {

// Copies the chosen streams of `in` (in order) into a new MP4 file at path.
QString CopyStreams(AVFormatContext* in, const std::vector<int>& streams, const QString& path) {
  AVFormatContext* raw = nullptr;
  if (avformat_alloc_output_context2(&raw, nullptr, "mp4", QFile::encodeName(path).constData()) <
      0) {
    return QStringLiteral("no MP4 writer");
  }
  OutputFormatContextPtr out(raw);
  // Maps an input stream index to its output index, -1 for streams to skip: choosing streams 0 and
  // 2 of three gives {0, -1, 1}.
  std::vector<int> target(in->nb_streams, -1);
  for (int index : streams) {
    AVStream* st = avformat_new_stream(raw, nullptr);
    if (!st || avcodec_parameters_copy(st->codecpar, in->streams[index]->codecpar) < 0) {
      return QStringLiteral("cannot add a stream");
    }
    // The source container's tag may not suit MP4; zero lets the muxer choose its own.
    st->codecpar->codec_tag = 0;
    st->time_base = in->streams[index]->time_base;
    st->avg_frame_rate = in->streams[index]->avg_frame_rate;
    target[index] = st->index;
  }
  if (avio_open(&raw->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE) < 0) {
    return QStringLiteral("cannot create %1").arg(path);
  }
  if (avformat_write_header(raw, nullptr) < 0) return QStringLiteral("cannot start %1").arg(path);
  if (av_seek_frame(in, -1, 0, AVSEEK_FLAG_BACKWARD) < 0) return QStringLiteral("cannot rewind");
  PacketPtr packet(av_packet_alloc());
  while (av_read_frame(in, packet.get()) >= 0) {
    const int from = packet->stream_index;
    if (target[from] >= 0) {
      packet->stream_index = target[from];
      // Writing the header may have changed the output time base, so it is read only now; for
      // example, 3000 at 1/90000 becomes 512 at 1/15360.
      av_packet_rescale_ts(packet.get(), in->streams[from]->time_base,
                           raw->streams[target[from]]->time_base);
      packet->pos = -1;
      if (av_interleaved_write_frame(raw, packet.get()) < 0) {
        return QStringLiteral("cannot write %1").arg(path);
      }
    }
    // Releases skipped packets; a written one is already blank, because the interleaving writer
    // took over its reference.
    av_packet_unref(packet.get());
  }
  return av_write_trailer(raw) < 0 ? QStringLiteral("cannot finish %1").arg(path) : QString();
}

}  // namespace

QString SplitCameraFiles(const QString& source, const QString& frontPath, const QString& rearPath) {
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, QFile::encodeName(source).constData(), nullptr, nullptr) < 0) {
    return QStringLiteral("cannot open %1").arg(source);
  }
  FormatContextPtr in(raw);
  std::vector<int> video;
  int audio = -1;
  for (unsigned i = 0; i < raw->nb_streams; ++i) {
    const AVMediaType type = raw->streams[i]->codecpar->codec_type;
    if (type == AVMEDIA_TYPE_VIDEO) video.push_back(static_cast<int>(i));
    if (type == AVMEDIA_TYPE_AUDIO && audio < 0) audio = static_cast<int>(i);
  }
  if (video.size() != 2) return QStringLiteral("%1 does not hold two cameras").arg(source);
  std::vector<int> front{video[0]};
  if (audio >= 0) front.push_back(audio);
  // A failure here returns before the rear file is started.
  if (QString error = CopyStreams(raw, front, frontPath); !error.isEmpty()) return error;
  return CopyStreams(raw, {video[1]}, rearPath);
}
