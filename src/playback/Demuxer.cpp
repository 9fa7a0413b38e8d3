#include "playback/Demuxer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "playback/NamedThread.h"

namespace {
// ffplay's MAX_QUEUE_SIZE: past this many bytes queued in all, reading waits whatever the
// per-stream counts say.
constexpr int64_t kMaxQueuedBytes = 15 * 1024 * 1024;
// With its queues full, the reader sleeps until one runs low; at the end of the file, or
// with no stream read, until a seek, a stream read again or the stop. Each of those wakes
// it; it looks again this often all the same.
constexpr auto kDormantWait = std::chrono::milliseconds(250);
}  // namespace

std::unique_ptr<Demuxer> Demuxer::Open(const std::string& path,
                                       std::shared_ptr<const std::atomic<bool>> cancel) {
  // Only a regular file is read: opening a FIFO (or a device) named like a recording waits
  // in the system for a writer that never comes, before any interrupt callback can help.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::unique_ptr<Demuxer> demuxer(new Demuxer);
  demuxer->cancel_ = std::move(cancel);
  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) return nullptr;
  raw->interrupt_callback.callback = &Demuxer::Interrupt;
  raw->interrupt_callback.opaque = demuxer.get();
  if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return nullptr;
  demuxer->format_.reset(raw);
  // The container usually describes every stream; probe packets only when it does not.
  bool described = true;
  for (unsigned i = 0; i < raw->nb_streams; ++i) {
    const AVCodecParameters* par = raw->streams[i]->codecpar;
    if ((par->codec_type == AVMEDIA_TYPE_VIDEO && (par->width <= 0 || par->format < 0)) ||
        (par->codec_type == AVMEDIA_TYPE_AUDIO && par->sample_rate <= 0)) {
      described = false;
    }
  }
  if (!described && avformat_find_stream_info(raw, nullptr) < 0) return nullptr;
  for (unsigned i = 0; i < raw->nb_streams; ++i) raw->streams[i]->discard = AVDISCARD_ALL;
  return demuxer;
}

Demuxer::~Demuxer() { Stop(); }

int Demuxer::Interrupt(void* opaque) {
  const auto* demuxer = static_cast<const Demuxer*>(opaque);
  return demuxer->abort_ || (demuxer->cancel_ && *demuxer->cancel_) ? 1 : 0;
}

int64_t Demuxer::DurationTicks() const {
  if (format_->duration > 0) return av_rescale_q(format_->duration, AV_TIME_BASE_Q, kTickBase);
  int64_t longest = 0;
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    const AVStream* st = format_->streams[i];
    if (st->duration > 0)
      longest = std::max(longest, av_rescale_q(st->duration, st->time_base, kTickBase));
  }
  return longest;
}

int64_t Demuxer::ToTicks(int64_t pts, AVRational timeBase) const {
  const int64_t start = format_->start_time == AV_NOPTS_VALUE
                            ? 0
                            : av_rescale_q(format_->start_time, AV_TIME_BASE_Q, kTickBase);
  return av_rescale_q(pts, timeBase, kTickBase) - start;
}

void Demuxer::AddRoute(int streamIndex, PacketQueue* queue, const std::atomic<bool>* active) {
  routes_.push_back({streamIndex, queue, active});
  queue->SetLowWaterCallback([this] { Refill(); });
}

void Demuxer::SetFlushCallback(std::function<void(int)> callback) {
  onFlush_ = std::move(callback);
}

void Demuxer::SetSeekDoneCallback(std::function<void()> callback) {
  onSeekDone_ = std::move(callback);
}

void Demuxer::Start() {
  // Start like a seek to 0, so every stream begins on serial 1 with target 0.
  RequestSeek(0, 0);
  thread_ = NamedThread("rl-demux", [this] { Run(); });
}

void Demuxer::RequestSeek(int64_t target, int64_t seekPoint, int onlyIfSerial) {
  std::lock_guard lock(mutex_);
  if (onlyIfSerial >= 0 && (onlyIfSerial != serial_ || seekRequested_)) return;
  seekRequested_ = true;
  seekPending_ = true;
  seekTarget_ = target;
  seekPoint_ = std::min(seekPoint, target);
  cond_.notify_all();
}

void Demuxer::Wake() {
  std::lock_guard lock(mutex_);
  woken_ = true;
  cond_.notify_all();
}

void Demuxer::Refill() {
  std::lock_guard lock(mutex_);
  // Already told, or reading: the reader looks at the queues before it sleeps again.
  if (refill_) return;
  refill_ = true;
  cond_.notify_all();
}

void Demuxer::Stop() {
  {
    std::lock_guard lock(mutex_);
    abort_ = true;
    cond_.notify_all();
  }
  for (const Route& route : routes_) route.queue->Abort();
  if (thread_.joinable()) thread_.join();
  // The queues belong to the channels, which may go before this object.
  routes_.clear();
}

bool Demuxer::AnyRouteActive() const {
  return std::any_of(routes_.begin(), routes_.end(),
                     [](const Route& route) { return route.active->load(); });
}

bool Demuxer::QueuesFull() const {
  int64_t bytes = 0;
  bool allEnough = true;
  for (const Route& route : routes_) {
    bytes += route.queue->Bytes();
    if (*route.active && !route.queue->HasEnough()) allEnough = false;
  }
  return bytes > kMaxQueuedBytes || allEnough;
}

void Demuxer::DoSeek(int64_t target, int64_t seekPoint) {
  const int64_t start = format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
  const int64_t point = av_rescale_q(seekPoint, kTickBase, AV_TIME_BASE_Q) + start;
  // Any keyframe at or before the point will do; a failed seek leaves the read position
  // where it was and the decoders then skip to the target or stop at the end. A file not
  // read yet is read from its start as it is: a seek to 0 would pass over what comes before
  // the first picture, such as the compressed sound's first frame, which only primes the
  // decoder (without it the sound starts with a fade-in from silence).
  if (!atStart_ || seekPoint != 0) {
    avformat_seek_file(format_.get(), -1, INT64_MIN, point, point, 0);
    atStart_ = false;
  }
  int serial = 0;
  for (const Route& route : routes_) {
    route.queue->Flush(target);
    serial = route.queue->Serial();
  }
  {
    std::lock_guard lock(mutex_);
    serial_ = serial;
  }
  if (onFlush_) onFlush_(serial);
}

void Demuxer::Run() {
  PacketPtr packet(av_packet_alloc());
  bool endOfFile = false;
  while (!abort_) {
    {
      std::unique_lock lock(mutex_);
      if (seekRequested_) {
        const int64_t target = seekTarget_;
        const int64_t point = seekPoint_;
        seekRequested_ = false;
        lock.unlock();
        DoSeek(target, point);
        endOfFile = false;
        lock.lock();
        if (seekRequested_) continue;
        seekPending_ = false;
        lock.unlock();
        if (onSeekDone_) onSeekDone_();
        continue;
      }
      for (const Route& route : routes_) {
        format_->streams[route.streamIndex]->discard =
            *route.active ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
      }
      // A queue running low matters only while reading; the flags are cleared after each
      // look, so whatever happens after the look wakes the next sleep.
      woken_ = false;
      if (endOfFile || !AnyRouteActive()) {
        cond_.wait_for(lock, kDormantWait, [this] { return abort_ || seekRequested_ || woken_; });
        continue;
      }
      refill_ = false;
      if (QueuesFull()) {
        cond_.wait_for(lock, kDormantWait,
                       [this] { return abort_ || seekRequested_ || woken_ || refill_; });
        continue;
      }
    }

    const int ret = av_read_frame(format_.get(), packet.get());
    atStart_ = false;
    if (ret < 0) {
      // End of the file, or a file that stopped being readable (a pulled card): either way
      // the decoders drain what they have and the picture stays on the last frame.
      if (abort_) break;
      for (const Route& route : routes_) {
        if (*route.active) route.queue->PutDrain();
      }
      endOfFile = true;
      continue;
    }
    const Route* target = nullptr;
    for (const Route& route : routes_) {
      if (route.streamIndex == packet->stream_index && *route.active) target = &route;
    }
    if (target) {
      packet->time_base = format_->streams[packet->stream_index]->time_base;
      PacketPtr moved(av_packet_alloc());
      if (moved) {
        av_packet_move_ref(moved.get(), packet.get());
        target->queue->Put(std::move(moved));
      }
    }
    av_packet_unref(packet.get());
  }
}
