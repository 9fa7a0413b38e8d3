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
  input->format.reset(raw);
  if (const int info = decodeProbe ? avformat_find_stream_info(raw, nullptr) : 0; info < 0) {
    *error = QStringLiteral("cannot read %1: %2").arg(name, AvErrorText(info));
    return false;
  }
  for (unsigned i = 0; i < raw->nb_streams; ++i) {
    const AVStream* s = raw->streams[i];
    const AVCodecParameters* p = s->codecpar;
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

ExportOutput::~ExportOutput() {
  if (!format_) return;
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
  const int closed = avio_closep(&format_->pb);
  if (result >= 0 && closed < 0) result = closed;
  if (result < 0) {
    *error = QStringLiteral("cannot write the clip: %1").arg(AvErrorText(result));
    return false;
  }
  return true;
}
