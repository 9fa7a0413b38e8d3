/*
 * Wraps libavformat for both ends of an export: reading recordings and writing the MP4 clip. A
 * recording made of two files is presented as one input, with the second file's streams numbered
 * after the main file's and the packets of both merged by decoding time. Output follows a fixed
 * order: Create, AddStream for each stream, WriteHeader, Write for each packet, then Finish.
 * Failures come back as a false or negative return, with a message where the caller passes a
 * string for it.
 */
#include "export/ExportMedia.h"

#include <QFile>
#include <QFileInfo>

QString AvErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return QString::fromLocal8Bit(text);
}

bool FailExport(ExportResult* result, ExportResult::Status status, const QString& error) {
  result->status = status;
  result->error = error;
  return false;
}

bool OpenExportInput(const QString& path, ExportInput* input, QString* error, bool decodeProbe) {
  const QString name = QFileInfo(path).fileName();
  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) {
    *error = QStringLiteral("out of memory");
    return false;
  }
  // Without decoding, the packets are copied as the container holds them: its sample
  // tables give their times and keyframe flags, so no parser needs to look into them.
  if (!decodeProbe) raw->flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN;
  // On failure avformat_open_input frees the context itself.
  const int opened =
      avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr);
  if (opened < 0) {
    *error = QStringLiteral("cannot read %1: %2").arg(name, AvErrorText(opened));
    return false;
  }
  // Ownership passes to the input here, so the later failure returns need no cleanup of their own.
  input->format.reset(raw);
  if (const int info = decodeProbe ? avformat_find_stream_info(raw, nullptr) : 0; info < 0) {
    *error = QStringLiteral("cannot read %1: %2").arg(name, AvErrorText(info));
    return false;
  }
  for (unsigned i = 0; i < raw->nb_streams; ++i) {
    const AVStream* s = raw->streams[i];
    const AVCodecParameters* p = s->codecpar;
    // Cover images are also video streams and must not be taken for a camera. The first two real
    // ones become front and rear in file order; further ones are ignored.
    if (p->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
      if (input->front < 0)
        input->front = static_cast<int>(i);
      else if (input->rear < 0)
        input->rear = static_cast<int>(i);
    } else if (p->codec_type == AVMEDIA_TYPE_AUDIO && input->audio < 0) {
      input->audio = static_cast<int>(i);
    } else if (p->codec_type == AVMEDIA_TYPE_DATA && p->codec_id == AV_CODEC_ID_BIN_DATA &&
               input->records < 0) {
      input->records = static_cast<int>(i);
    }
  }
  if (input->front < 0) {
    *error = QStringLiteral("cannot read %1: it holds no video").arg(name);
    return false;
  }
  return true;
}

// Works on a separate input, so a failure leaves the caller's unchanged. If the main file has
// three streams and the picture is stream 0 of the rear file, the rear camera becomes stream 3.
bool AddRearCameraFile(const QString& path, ExportInput* input, bool decodeProbe) {
  ExportInput rear;
  QString ignored;
  if (!OpenExportInput(path, &rear, &ignored, decodeProbe)) return false;
  // The main file's own second picture stream, if any, gives way to the camera's file.
  input->rear = static_cast<int>(input->format->nb_streams) + rear.front;
  input->rearFile = std::move(rear.format);
  return true;
}

AVStream* ExportInput::Stream(int index) const {
  // Null for -1 lets callers pass the index of a stream that was not found. Indexes past the main
  // file's streams require rearFile.
  if (index < 0) return nullptr;
  const int inMain = static_cast<int>(format->nb_streams);
  return index < inMain ? format->streams[index] : rearFile->streams[index - inMain];
}

int ExportInput::StreamCount() const {
  return static_cast<int>(format->nb_streams) +
         (rearFile ? static_cast<int>(rearFile->nb_streams) : 0);
}

// Reads ahead one packet for the file unless one is already waiting. Reaching the end also returns
// 0; it shows in ended_ and in next_ staying empty.
int ExportInput::Fill(int file) {
  if (next_[file] || ended_[file]) return 0;
  PacketPtr packet(av_packet_alloc());
  if (!packet) return AVERROR(ENOMEM);
  const int read = av_read_frame(file == 0 ? format.get() : rearFile.get(), packet.get());
  if (read == AVERROR_EOF) {
    ended_[file] = true;
    return 0;
  }
  if (read < 0) return read;
  // Renumbered at once, so the time comparison and the caller can both pass the index to Stream().
  if (file == 1) packet->stream_index += static_cast<int>(format->nb_streams);
  next_[file] = std::move(packet);
  return 0;
}

int ExportInput::ReadPacket(AVPacket* packet) {
  if (!rearFile) return av_read_frame(format.get(), packet);
  for (int file : {0, 1}) {
    if (const int error = Fill(file); error < 0) return error;
  }
  // The earlier of the two files' next packets, by decoding time.
  const auto time = [this](const PacketPtr& p) {
    // Packets without any time sort first, so they cannot hold up their file. On equal times the
    // main file goes first.
    const int64_t ts = p->dts != AV_NOPTS_VALUE ? p->dts : p->pts;
    return ts == AV_NOPTS_VALUE
               ? INT64_MIN
               : av_rescale_q(ts, Stream(p->stream_index)->time_base, AV_TIME_BASE_Q);
  };
  int file = -1;
  if (next_[0] && next_[1]) {
    file = time(next_[1]) < time(next_[0]) ? 1 : 0;
  } else if (next_[0] || next_[1]) {
    file = next_[0] ? 0 : 1;
  }
  if (file < 0) return AVERROR_EOF;
  // Moving overwrites the target without releasing it, so the caller must pass a blank packet.
  av_packet_move_ref(packet, next_[file].get());
  next_[file].reset();
  return 0;
}

int ExportInput::SeekToKeyframe(int stream, int64_t timestamp) {
  // The upper bound equals the target, which rules out landing on a later keyframe.
  const int sought = avformat_seek_file(format.get(), stream, INT64_MIN, timestamp, timestamp, 0);
  if (sought < 0 || !rearFile) return sought;
  // Packets read ahead belong to the old position, and a file that had ended can deliver again
  // after the seek.
  for (int file : {0, 1}) {
    next_[file].reset();
    ended_[file] = false;
  }
  // The files may use different time bases, so the rear one is sought in microseconds: 180000 in
  // 1/90000 becomes 2000000.
  const int64_t us =
      stream < 0 ? timestamp : av_rescale_q(timestamp, Stream(stream)->time_base, AV_TIME_BASE_Q);
  return avformat_seek_file(rearFile.get(), -1, INT64_MIN, us, us, 0);
}

ExportOutput::~ExportOutput() {
  if (!format_) return;
  // After Finish the file is already closed and pb is null, leaving just the context to free.
  if (format_->pb) avio_closep(&format_->pb);
  avformat_free_context(format_);
}

bool ExportOutput::Create(const QString& path, bool indexFirst, QString* error) {
  indexFirst_ = indexFirst;
  // The path is kept: moving the index to the front reopens the file by it.
  const int made =
      avformat_alloc_output_context2(&format_, nullptr, "mp4", QFile::encodeName(path).constData());
  if (made < 0 || !format_) {
    *error = QStringLiteral("cannot start the MP4 file: %1").arg(AvErrorText(made));
    return false;
  }
  const int opened = avio_open(&format_->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE);
  if (opened < 0) {
    *error = QStringLiteral("cannot write %1: %2").arg(path, AvErrorText(opened));
    return false;
  }
  return true;
}

AVStream* ExportOutput::AddStream() { return avformat_new_stream(format_, nullptr); }

bool ExportOutput::WriteHeader(QString* error) {
  AVDictionary* options = nullptr;
  // The index goes before the media data, so a clip starts playing at once when it is
  // streamed or opened from a web page.
  if (indexFirst_) av_dict_set(&options, "movflags", "+faststart", 0);
  const int written = avformat_write_header(format_, &options);
  av_dict_free(&options);
  if (written < 0) {
    *error = QStringLiteral("cannot write the clip: %1").arg(AvErrorText(written));
    return false;
  }
  return true;
}

bool ExportOutput::Write(AVPacket* packet, QString* error) {
  const int written =
      interleave_ ? av_interleaved_write_frame(format_, packet) : av_write_frame(format_, packet);
  // Output is buffered, so a failed disk write may appear in pb while the muxer call itself
  // succeeds. That error is preferred in the message.
  const int ioError = format_->pb ? format_->pb->error : 0;
  if (written < 0 || ioError < 0) {
    *error = QStringLiteral("cannot write the clip: %1")
                 .arg(AvErrorText(ioError < 0 ? ioError : written));
    return false;
  }
  return true;
}

bool ExportOutput::Finish(QString* error) {
  int result = av_write_trailer(format_);
  if (result >= 0 && format_->pb->error < 0) result = format_->pb->error;
  // Closed even when the trailer failed. Closing flushes the last bytes and can fail itself, but
  // the earliest error is the one reported.
  const int closed = avio_closep(&format_->pb);
  if (result >= 0 && closed < 0) result = closed;
  if (result < 0) {
    *error = QStringLiteral("cannot write the clip: %1").arg(AvErrorText(result));
    return false;
  }
  return true;
}
