#include "playback/VideoChannel.h"

#include "playback/Demuxer.h"
#include "playback/NamedThread.h"
#include "playback/PictureFit.h"

namespace {
// Pictures decoded ahead of the clock: enough to absorb a slow frame, few enough that a
// 1080p stream holds little memory (ffplay keeps 3).
constexpr size_t kFramesAhead = 3;
// Decoder threads per video stream; two streams and the presenter share the cores.
constexpr int kDecoderThreads = 2;
// How far back a seek that overshot its target tries again, doubling each time.
constexpr int64_t kFirstBackoff = kTicksPerSecond;
constexpr int kMaxBackoffSteps = 4;

// The size a picture is converted to for a view of `target` size: as large as fits with the
// picture's own shape (the view puts black bars around it). Empty for an empty target.
QSize PictureSizeFor(const AVFrame* frame, QSize target) {
  return PictureFit::FittedSize(
      PictureFit::DisplayAspect(frame->width, frame->height, frame->sample_aspect_ratio.num,
                                frame->sample_aspect_ratio.den),
      target);
}
}  // namespace

VideoChannel::VideoChannel(Demuxer* demuxer, int streamIndex,
                           std::shared_ptr<VideoSurface> surface)
    : demuxer_(demuxer),
      streamIndex_(streamIndex),
      surface_(std::move(surface)),
      frames_(kFramesAhead) {
  if (!surface_) return;
  CodecContextPtr codec =
      Decoder::OpenCodec(demuxer->Format()->streams[streamIndex], kDecoderThreads);
  if (codec) decoder_ = std::make_unique<Decoder>(std::move(codec), &packets_);
}

VideoChannel::~VideoChannel() { Stop(); }

bool VideoChannel::UpdateActive() {
  const bool visible = decoder_ && surface_ && surface_->IsVisible();
  const bool was = active_.exchange(visible);
  return visible && !was;
}

void VideoChannel::StartDecoding() {
  if (decoder_) thread_ = NamedThread("rl-video", [this] { DecodeLoop(); });
}

void VideoChannel::Stop() {
  packets_.Abort();
  frames_.Abort();
  if (thread_.joinable()) thread_.join();
}

void VideoChannel::Redraw() {
  if (!surface_) return;
  if (surface_->WantsPlanes() && !planes_.IsNull()) {
    // The view applies the settings itself: the same planes with the new ones.
    planes_.brightness = brightness_;
    planes_.mirror = mirror_;
    surface_->SetPlanes(planes_);
    return;
  }
  FramePtr frame(av_frame_alloc());
  if (!frame || !frames_.RefShown(frame.get(), nullptr, nullptr)) return;
  if (surface_->WantsPlanes()) {
    ShowPlanes(frame.get());
    return;
  }
  planes_ = YuvPicture();
  const QSize size = PictureSizeFor(frame.get(), surface_->TargetSize());
  surface_->SetImage(
      converter_.Convert(frame.get(), size, brightness_, mirror_, surface_->AllocateImage(size)));
}

void VideoChannel::ShowPlanes(const AVFrame* frame) {
  planes_ = planeConverter_.Convert(frame);
  planes_.aspect = PictureFit::DisplayAspect(
      frame->width, frame->height, frame->sample_aspect_ratio.num, frame->sample_aspect_ratio.den);
  planes_.brightness = brightness_;
  planes_.mirror = mirror_;
  surface_->SetPlanes(planes_);
}

void VideoChannel::ShowNext() {
  int64_t pts = 0;
  int serial = 0;
  if (!frames_.PeekPending(0, &pts, &serial)) return;
  QueuedFrame prepared;
  frames_.ShowPending(&prepared);
  shownSerial_ = serial;
  shownPts_ = pts;
  planes_ = YuvPicture();
  if (surface_ && surface_->WantsPlanes()) {
    FramePtr frame(av_frame_alloc());
    if (frame && frames_.RefShown(frame.get(), nullptr, nullptr)) ShowPlanes(frame.get());
    return;
  }
  // The decoder thread converted it already unless the view or the settings changed since.
  if (!surface_ || prepared.image.isNull() || prepared.target != surface_->TargetSize() ||
      prepared.brightness != brightness_ || prepared.mirror != mirror_) {
    Redraw();
    return;
  }
  surface_->SetImage(std::move(prepared.image));
}

bool VideoChannel::Grab(QImage* image) const {
  FramePtr frame(av_frame_alloc());
  if (!frame || !frames_.RefShown(frame.get(), nullptr, nullptr)) return false;
  PictureConverter converter;
  *image = converter.Convert(frame.get(), QSize(), brightness_, mirror_);
  return !image->isNull();
}

void VideoChannel::DecodeLoop() {
  const AVStream* stream = demuxer_->Format()->streams[streamIndex_];
  PictureConverter converter;
  FramePtr frame(av_frame_alloc());
  FramePtr lastSkipped(av_frame_alloc());
  int64_t lastSkippedPts = 0;
  bool haveSkipped = false;
  int currentSerial = -1;
  bool firstOfSerial = true;
  bool pushedOfSerial = false;
  int backoffSteps = 0;
  int64_t lastTarget = -1;
  int abandonedSerial = -1;  // a serial whose frames came too late and will be read again
  for (;;) {
    int serial = 0;
    int64_t target = 0;
    const Decoder::Result result = decoder_->DecodeFrame(frame.get(), &serial, &target);
    if (result == Decoder::Result::kAborted) return;
    if (serial != currentSerial) {
      currentSerial = serial;
      firstOfSerial = true;
      pushedOfSerial = false;
      haveSkipped = false;
      if (target != lastTarget) backoffSteps = 0;
      lastTarget = target;
    }
    if (result == Decoder::Result::kEndOfStream) {
      // A seek past the last picture shows the last picture.
      if (serial != abandonedSerial && !pushedOfSerial && haveSkipped) {
        frames_.Push({FramePtr(av_frame_clone(lastSkipped.get())),
                      lastSkippedPts,
                      serial,
                      {},
                      0,
                      false,
                      {}});
        pushedOfSerial = true;
      }
      finishedSerial_ = serial;
      if (onPicture_) onPicture_();
      continue;
    }
    const int64_t raw =
        frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    const int64_t pts = raw == AV_NOPTS_VALUE ? 0 : demuxer_->ToTicks(raw, stream->time_base);
    if (firstOfSerial) {
      firstOfSerial = false;
      // The file was entered after the target (a keyframe index that points too late):
      // read again from further back, as long as there is further back to go.
      if (pts > target && target > 0 && backoffSteps < kMaxBackoffSteps) {
        const int64_t point = target - (kFirstBackoff << backoffSteps);
        ++backoffSteps;
        demuxer_->RequestSeek(target, point < 0 ? 0 : point, serial);
        abandonedSerial = serial;
      }
    }
    if (serial == abandonedSerial) {
      av_frame_unref(frame.get());
      continue;
    }
    if (pts < target) {
      av_frame_unref(lastSkipped.get());
      av_frame_move_ref(lastSkipped.get(), frame.get());
      lastSkippedPts = pts;
      haveSkipped = true;
      continue;
    }
    FramePtr queued(av_frame_alloc());
    if (!queued) return;
    av_frame_move_ref(queued.get(), frame.get());
    // Converting here spreads the work over the decoder threads; the presenter then only
    // hands the picture to the view when it is due.
    QueuedFrame item{std::move(queued),     pts, serial, {}, brightness_, mirror_,
                     surface_->TargetSize()};
    // A view that paints planes converts on the graphics processor: nothing to do here.
    const QSize size = PictureSizeFor(item.frame.get(), item.target);
    // Written straight into a buffer the view offers (one the display reads in place) if any.
    if (!size.isEmpty() && !surface_->WantsPlanes()) {
      item.image = converter.Convert(item.frame.get(), size, item.brightness, item.mirror,
                                     surface_->AllocateImage(size));
    }
    bool wasEmpty = false;
    if (!frames_.Push(std::move(item), &wasEmpty)) return;
    if ((wasEmpty || !pushedOfSerial) && onPicture_) onPicture_();
    pushedOfSerial = true;
  }
}
