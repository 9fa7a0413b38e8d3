// Opening a PlaybackEngine: the files of a recording probed, its cameras and sound found.
#include <algorithm>
#include <mutex>

#include "playback/PlaybackEngine.h"

namespace {
void QuietLog() {
  // The viewer reports failures through its results, never on the console.
  static std::once_flag quietLog;
  std::call_once(quietLog, [] { av_log_set_level(AV_LOG_QUIET); });
}

// FFmpeg also lists embedded cover art as a video stream. It is a single still image, so it must
// not count as a camera.
bool IsPicture(const AVStream* st) {
  return st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
         !(st->disposition & AV_DISPOSITION_ATTACHED_PIC);
}
bool HasPicture(const AVFormatContext* format) {
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    if (IsPicture(format->streams[i])) return true;
  }
  return false;
}
}  // namespace

// A source's number is its place in call order, so the front file must be added first: only source
// 0 is searched for sound, and the first camera found becomes camera 0.
void PlaybackEngine::AddSource(std::unique_ptr<Demuxer> demuxer, int fileIndex,
                               bool everyVideoStream) {
  const int source = static_cast<int>(sources_.size());
  const AVFormatContext* format = demuxer->Format();
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* st = format->streams[i];
    if (IsPicture(st)) {
      videoStreams_.push_back({source, static_cast<int>(i)});
      // With one file per camera, further video streams in the same file are not cameras of their
      // own.
      if (!everyVideoStream) break;
    }
  }
  for (unsigned i = 0; source == 0 && i < format->nb_streams; ++i) {
    if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
      audioStream_ = static_cast<int>(i);
      break;
    }
  }
  // The longest file sets the duration: files of 60 s and 58 s give 60 s.
  duration_ = std::max(duration_, demuxer->DurationTicks());
  auto added = std::make_unique<Source>();
  added->demuxer = std::move(demuxer);
  added->fileIndex = fileIndex;
  sources_.push_back(std::move(added));
}

std::unique_ptr<PlaybackEngine> PlaybackEngine::Open(
    const std::string& path, std::shared_ptr<const std::atomic<bool>> cancel) {
  QuietLog();
  std::unique_ptr<Demuxer> demuxer = Demuxer::Open(path, std::move(cancel));
  if (!demuxer) return nullptr;
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<PlaybackEngine> engine(new PlaybackEngine);
  engine->AddSource(std::move(demuxer), 0, true);
  engine->SetFrameIntervalFromFront();
  return engine;
}

std::unique_ptr<PlaybackEngine> PlaybackEngine::OpenCameraFiles(
    const std::vector<std::string>& paths, std::shared_ptr<const std::atomic<bool>> cancel) {
  QuietLog();
  if (paths.empty()) return nullptr;
  // cancel is passed as a copy, not moved, because the loop below still needs it.
  std::unique_ptr<Demuxer> front = Demuxer::Open(paths.front(), cancel);
  if (!front) return nullptr;
  std::unique_ptr<PlaybackEngine> engine(new PlaybackEngine);
  engine->AddSource(std::move(front), 0, false);
  for (size_t i = 1; i < paths.size(); ++i) {
    std::unique_ptr<Demuxer> other = Demuxer::Open(paths[i], cancel);
    // A cancel during any later file drops the whole engine, rather than returning one that lacks
    // cameras.
    if (cancel && *cancel) return nullptr;
    // A file that is no media, or media without a picture, adds no camera.
    if (other && HasPicture(other->Format())) {
      // The index in paths is kept because left-out files shift the source numbers: if paths[1] is
      // skipped, paths[2] becomes source 1 with fileIndex 2.
      engine->AddSource(std::move(other), static_cast<int>(i), false);
    }
  }
  engine->SetFrameIntervalFromFront();
  return engine;
}

void PlaybackEngine::SetFrameIntervalFromFront() {
  if (videoStreams_.empty()) return;
  const CameraStream& front = videoStreams_.front();
  const AVRational rate =
      sources_[front.source]->demuxer->Format()->streams[front.stream]->avg_frame_rate;
  // The inverted rate is one frame's length in seconds: 25/1 becomes 1/25 s, or 400000 ticks of
  // 100 ns. An unknown rate has a zero part and keeps the 30 fps default.
  if (rate.num > 0 && rate.den > 0) frameInterval_ = av_rescale_q(1, av_inv_q(rate), kTickBase);
}

std::vector<int> PlaybackEngine::CameraFileIndices() const {
  std::vector<int> files;
  for (const CameraStream& camera : videoStreams_)
    files.push_back(sources_[camera.source]->fileIndex);
  return files;
}
