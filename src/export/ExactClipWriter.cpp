// The exact clip: every frame from the first at or after the range's start to the last
// before its end, decoded (ClipPieceReader), laid out and overlaid by a libavfilter graph
// (ClipFilterGraph) and encoded again (ClipEncoder).

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>

#include "export/ClipEncoder.h"
#include "export/ClipExporter.h"
#include "export/ClipFilterGraph.h"
#include "export/ClipPieceReader.h"
#include "export/ExportMedia.h"
#include "export/OverlayText.h"
#include "playback/RecordingParser.h"
#include "playback/formats/TelemetryFormat.h"
#include "telemetry/MetadataTimeline.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavutil/channel_layout.h>
}

namespace {

// Gaps and overlaps of the sound at a seam between two recordings larger than this are
// filled with silence or cut; smaller ones stay (they are below what anyone hears).
constexpr const char* kAudioGraph =
    "[ain]aresample=async=1:min_hard_comp=0.010:first_pts=0,aformat=sample_fmts=fltp[aout]";

constexpr std::array<const char*, 2> kCameraNames{"front", "rear"};

using Status = ExportResult::Status;

// ClipPieceReader drives the work: for each piece it hands decoded frames to TakePicture and
// TakeSound, which move their times onto the clip's timeline, push them into a filter graph and
// encode what comes out. The graphs and encoders are set up from the first piece and live on
// through the later ones, so a seam between recordings shows up merely as a new offset.
class ExactWriter : public ClipPieceReader::Receiver {
 public:
  ExactWriter(ExportRun& run, ExportResult* result) : run_(run), result_(result) {}

  void Write() {
    const ClipPlan& plan = run_.plan;
    // The planned range goes into the result before any work, so it is filled in for a failed
    // export as well.
    result_->pieces = plan.pieces;
    result_->fromMs = plan.fromMs;
    result_->toMs = plan.toMs;
    result_->wallFrom = plan.wallFrom;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
      if (!WritePiece(plan.pieces[i], i == 0)) return;
    }
    if (!Finish()) return;
    // This can be judged only after Finish, because frames still held by the graph are counted
    // while it drains.
    if (result_->videoFrames == 0) {
      Fail(Status::kBadInput, QStringLiteral("the range holds no video frame"));
      return;
    }
    result_->status = Status::kOk;
  }

  // Rescales the time since the piece's start to the time base the graph was built with and adds
  // the piece's offset. With both bases at 1/90000, a frame 3000 ticks into a piece that starts at
  // 900000 gets pts 903000.
  bool TakePicture(ClipCamera camera, AVFrame* frame, AVRational base, int64_t time,
                   int64_t sinceStart) override {
    const int64_t pts = av_rescale_q(sinceStart, base, source_[camera]) + offset_[camera];
    if (camera == main_) {
      mainEnd_ = std::max(mainEnd_, pts + frameDuration_[camera]);
      // The texts must be on the frame before it is pushed, since drawtext reads them from the
      // metadata inside the graph. The main camera's branch is the one that carries the drawtext
      // filters.
      if (run_.settings.overlay) SetOverlayTexts(frame, time, base);
    }
    frame->pts = pts;
    // The decoder's picture type would otherwise reach the encoder, which may take it as a demand
    // for that frame type.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    if (!pictures_.Push(input_[camera], frame))
      return Fail(
          Status::kBadInput,
          QStringLiteral("the pictures of %1 change size").arg(QFileInfo(piece_->path).fileName()));
    if (!DrainPictures()) return false;
    if (camera == main_ && run_.progress) {
      // The end of the last frame can lie past the planned range, so the reported time is capped
      // at the total.
      run_.progress(
          std::min(av_rescale_q(mainEnd_, source_[camera], {1, 1000}), run_.plan.DurationMs()),
          run_.plan.DurationMs());
    }
    return true;
  }

  // The reader counts sound in samples, hence the base of one over the sample rate. Only the time
  // is set here; gaps and overlaps that result at a seam are evened out by aresample in the graph.
  bool TakeSound(AVFrame* frame, int64_t sinceStart) override {
    frame->pts = av_rescale_q(sinceStart, {1, frame->sample_rate}, soundSource_) + soundOffset_;
    if (!sound_.Push(0, frame))
      return Fail(Status::kBadInput, QStringLiteral("the sound changes format"));
    return DrainSound();
  }

 private:
  bool Fail(Status status, const QString& error) { return FailExport(result_, status, error); }

  // Opens one recording, checks it against the first, loads its telemetry, pumps its frames
  // through the graphs and then moves the offsets on. Setup has to wait for the opened reader
  // because it needs the stream parameters.
  bool WritePiece(const ClipPiece& piece, bool first) {
    ClipPieceReader reader(piece, result_);
    if (!reader.Open()) return false;
    const ExportInput& input = reader.Input();
    if (first && !Setup(input)) return false;
    // The graphs and encoders are fixed by the first piece, so a later one must have a rear camera
    // if the layout uses it, and sound exactly when the first had it. The numerator of
    // soundSource_ stays 0 until SetupSound runs and so tells whether the clip has sound. A rear
    // camera that the layout leaves out does not matter.
    if ((uses_[kRearCamera] && input.rear < 0) || (input.audio < 0) != (soundSource_.num == 0))
      return Fail(Status::kReadFailed,
                  QStringLiteral("%1 holds other streams than the recording before it")
                      .arg(QFileInfo(piece.path).fileName()));

    // Telemetry is looked up by the second within its own recording, so the timeline of the
    // previous piece must not stay.
    timeline_.reset();
    if (run_.settings.overlay) {
      RecordingParser parser;
      timeline_.emplace();
      if (parser.Load(piece.path) == 0)
        timeline_->ReadFrom(OpenTelemetryReader(piece.path, &parser).get(), parser.DurationMs(),
                            {});
      else
        timeline_->ReadTelemetry(nullptr, 0, {});
    }
    // Must be set before Read, whose callbacks take the file name and the recording's start time
    // from it.
    piece_ = &piece;
    if (!reader.Read(uses_, run_.cancel, *this)) return false;

    // The next recording continues where this one's pictures ended.
    for (ClipCamera camera : {kFrontCamera, kRearCamera}) {
      // Both cameras and the sound restart from the main camera's end, whatever length their own
      // streams had, so differences do not add up over the pieces. If the main pictures end at
      // 5400000 in 1/90000, which is 60 s, sound at 48000 Hz continues at 2880000.
      if (uses_[camera]) offset_[camera] = av_rescale_q(mainEnd_, source_[main_], source_[camera]);
    }
    if (soundSource_.num) soundOffset_ = av_rescale_q(mainEnd_, source_[main_], soundSource_);
    return true;
  }

  // Lays out the first piece's cameras, sets up both graphs and encoders and starts the file.
  bool Setup(const ExportInput& input) {
    uses_ = {false, false};
    const AVStream* front = input.Stream(input.front);
    const AVStream* rear = input.Stream(input.rear);
    OverlayFont font;
    font.file = run_.settings.fontFile.isEmpty() ? DefaultOverlayFont() : run_.settings.fontFile;
    // Checked ahead of the graph so that the message names the font instead of reporting a general
    // filter failure.
    if (run_.settings.overlay && !QFileInfo(font.file).isFile())
      return Fail(Status::kBadInput,
                  QStringLiteral("the overlay font %1 is missing").arg(font.file));
    std::optional<PictureSize> rearSize;
    if (rear) rearSize = PictureSize{rear->codecpar->width, rear->codecpar->height};
    layout_ = PlanLayout(run_.settings.layout, {front->codecpar->width, front->codecpar->height},
                         rearSize, run_.settings.overlay, font);
    if (!layout_.error.isEmpty()) return Fail(Status::kBadInput, layout_.error);
    // Taken from the planned layout and not from the settings: pip without a rear picture falls
    // back to the front camera alone.
    uses_ = {layout_.usesFront, layout_.usesRear};
    main_ = layout_.usesFront ? kFrontCamera : kRearCamera;
    result_->layout = layout_.layout;

    if (!SetupPictures(front, rear)) return false;
    if (input.audio >= 0 && !SetupSound(input.Stream(input.audio))) return false;
    QString error;
    // The muxer needs its streams before the header is written, so both encoders are opened on the
    // output first.
    if (!run_.output.WriteHeader(&error)) return Fail(Status::kWriteFailed, error);
    return true;
  }

  bool SetupPictures(const AVStream* front, const AVStream* rear) {
    std::vector<ClipFilterGraph::Input> inputs;
    // The graph is given just the inputs its description names. The order fixes their numbers:
    // with both cameras rear is 0 and front 1, while a single camera is 0, which is why input_
    // records them.
    for (ClipCamera camera : {kRearCamera, kFrontCamera}) {
      if (!uses_[camera]) continue;
      const AVStream* s = camera == kFrontCamera ? front : rear;
      source_[camera] = s->time_base;
      // One frame's length in stream ticks: 30000/1001 frames per second in a base of 1/90000
      // gives 3003.
      frameDuration_[camera] = av_rescale_q(1, av_inv_q(StreamFrameRate(s)), s->time_base);
      input_[camera] = static_cast<int>(inputs.size());
      inputs.push_back({kCameraNames[camera], PictureInputArgs(s)});
    }
    QString error;
    if (!pictures_.Build(ClipFilterGraph::Media::kPictures, inputs, "out", layout_.graph.toUtf8(),
                         &error))
      return Fail(Status::kBadInput, FilterFailure(QStringLiteral("picture"), error));
    if (!pictureEncoder_.OpenPictures(pictures_.Output(),
                                      StreamFrameRate(main_ == kFrontCamera ? front : rear),
                                      run_.output, result_))
      return false;
    result_->width = pictureEncoder_.Context()->width;
    result_->height = pictureEncoder_.Context()->height;
    return true;
  }

  bool SetupSound(const AVStream* s) {
    const AVCodecParameters* p = s->codecpar;
    soundSource_ = {1, p->sample_rate};
    AVChannelLayout channels{};
    const QByteArray args = SoundInputArgs(p, &channels);
    QString error;
    const bool built =
        sound_.Build(ClipFilterGraph::Media::kSound, {{"ain", args}}, "aout", kAudioGraph, &error);
    const bool opened =
        built && soundEncoder_.OpenSound(p->sample_rate, channels, run_.output, result_);
    // The layout is released before either result is looked at, so the failure paths free it too.
    av_channel_layout_uninit(&channels);
    if (!built) return Fail(Status::kBadInput, FilterFailure(QStringLiteral("sound"), error));
    if (!opened) return false;
    // Encoders with a fixed frame size need sound in blocks of exactly that many samples, whereas
    // the resampler puts out frames of varying length.
    av_buffersink_set_frame_size(sound_.Output(), soundEncoder_.Context()->frame_size);
    result_->audio = true;
    return true;
  }

  static QString FilterFailure(const QString& what, const QString& detail) {
    const QString text = QStringLiteral("cannot set up the %1 filters").arg(what);
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
  }

  // `ts` counts from the start of the recording, not of the cut, and is rounded down to a whole
  // second: 225000 in 1/90000 is 2.5 s and reads entry 2. Times at or below zero use entry 0; past
  // the last fix the defaults stay. Speeds is read with an index checked against GpsFixes, so both
  // lists must be equally long.
  void SetOverlayTexts(AVFrame* frame, int64_t ts, AVRational base) {
    const int64_t second = ts <= 0 ? 0 : av_rescale_q_rnd(ts, base, {1, 1}, AV_ROUND_DOWN);
    GpsFix fix;
    int speed = 0;
    if (timeline_ && second >= 0 && second < static_cast<int64_t>(timeline_->GpsFixes().size())) {
      fix = timeline_->GpsFixes()[second];
      speed = timeline_->Speeds()[second];
    }
    const OverlayTexts texts =
        FormatOverlayTexts(piece_->recordingStart.addSecs(second), fix, speed, run_.settings.unit);
    av_dict_set(&frame->metadata, kOverlayTimeKey, texts.time.toUtf8().constData(), 0);
    av_dict_set(&frame->metadata, kOverlaySpeedKey, texts.speed.toUtf8().constData(), 0);
    av_dict_set(&frame->metadata, kOverlayPositionKey, texts.position.toUtf8().constData(), 0);
  }

  // One push can yield no frame or several, as a layout with two cameras needs pictures from both
  // inputs, so this pulls until the graph has nothing ready.
  bool DrainPictures() {
    FramePtr out(av_frame_alloc());
    while (pictures_.Pull(out.get())) {
      out->pict_type = AV_PICTURE_TYPE_NONE;
      // Counts frames leaving the graph, so a front and rear pair joined into one picture counts
      // once.
      ++result_->videoFrames;
      const bool ok = pictureEncoder_.Encode(out.get(), run_.output, result_);
      av_frame_unref(out.get());
      if (!ok) return false;
    }
    return true;
  }

  bool DrainSound() {
    FramePtr out(av_frame_alloc());
    while (sound_.Pull(out.get())) {
      const bool ok = soundEncoder_.Encode(out.get(), run_.output, result_);
      av_frame_unref(out.get());
      if (!ok) return false;
    }
    return true;
  }

  // Flushes from front to back: end the graph's inputs, drain it, flush the encoder with a null
  // frame, and write the trailer last, when no more packets can come.
  bool Finish() {
    // Each used input has to be ended, or a filter joining two cameras would keep waiting for the
    // other one.
    for (ClipCamera camera : {kFrontCamera, kRearCamera}) {
      if (uses_[camera] && !pictures_.Push(input_[camera], nullptr))
        return Fail(Status::kWriteFailed, QStringLiteral("cannot end the pictures"));
    }
    if (!DrainPictures() || !pictureEncoder_.Encode(nullptr, run_.output, result_)) return false;
    if (soundEncoder_.IsOpen()) {
      if (!sound_.Push(0, nullptr) || !DrainSound() ||
          !soundEncoder_.Encode(nullptr, run_.output, result_))
        return false;
    }
    // Checked before the trailer, so a cancelled export is not completed as a playable clip.
    if (run_.cancel.load()) return Fail(Status::kCancelled, QStringLiteral("export cancelled"));
    QString error;
    if (!run_.output.Finish(&error)) return Fail(Status::kWriteFailed, error);
    return true;
  }

  ExportRun& run_;
  ExportResult* result_;
  LayoutGraph layout_;
  std::array<bool, 2> uses_{false, false};
  ClipCamera main_ = kFrontCamera;
  std::array<int, 2> input_{0, 0};  // each camera's input of the pictures' graph
  std::array<AVRational, 2> source_{AVRational{1, 1}, AVRational{1, 1}};  // graph input bases
  std::array<int64_t, 2> offset_{0, 0};  // where the current piece starts, per input
  std::array<int64_t, 2> frameDuration_{1, 1};
  int64_t mainEnd_ = 0;  // end of the last main picture written, in source_[main_]
  // A numerator of 0 means the clip has no sound.
  AVRational soundSource_{0, 1};
  int64_t soundOffset_ = 0;
  // Points into the plan's pieces, which must outlive the writer.
  const ClipPiece* piece_ = nullptr;
  std::optional<MetadataTimeline> timeline_;

  ClipFilterGraph pictures_;
  ClipFilterGraph sound_;
  ClipEncoder pictureEncoder_;
  ClipEncoder soundEncoder_;
};

}  // namespace

void WriteExactClip(ExportRun& run, ExportResult* result) { ExactWriter(run, result).Write(); }
