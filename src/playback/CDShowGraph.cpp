/*
 * Opens a recording with a playback engine and a separate record parser, connects what the number
 * of video streams calls for, and keeps the play state. Prepare builds the engine and publishes
 * it, Start cues it and leaves the graph stopped, and Teardown releases both. Run, Pause and Stop
 * are refused until SetReady has stored a non-zero value; they then drive the engine's running
 * flag with the stored rate. Replacing the engine and reading positions share engineMutex_, while
 * the other controls rely on staying on the owner's thread.
 */
#include "playback/CDShowGraph.h"

#include <algorithm>

#include "playback/RecordingParser.h"
#include "playback/VideoSurface.h"
#include "playback/PlaybackEngine.h"

using namespace PlaybackResult;

namespace {
// The graph never plays faster or slower than this, whatever rate it was given.
constexpr float kMinRate = 0.5f;
constexpr float kMaxRate = 2.0f;
}  // namespace

CDShowGraph::CDShowGraph(int32_t mode, std::shared_ptr<VideoSurface> front,
                         std::shared_ptr<VideoSurface> rear)
    : mode_(mode), front_(std::move(front)), rear_(std::move(rear)) {}

CDShowGraph::~CDShowGraph() { Teardown(); }

int32_t CDShowGraph::Build(const QString& path) {
  const int32_t result = Prepare(path);
  if (result >= 0) Start();
  return result;
}

int32_t CDShowGraph::Prepare(const QString& path, std::shared_ptr<const std::atomic<bool>> cancel) {
  // A graph that already holds a file is emptied first, so the same object can be prepared again.
  if (engine_ || parser_) Teardown();
  path_ = path;
  std::unique_ptr<PlaybackEngine> engine = PlaybackEngine::Open(path.toStdString(), cancel);
  // A cancel that arrives after a successful open still counts: the local engine is destroyed and
  // engine_ stays null.
  if (!engine || (cancel && *cancel)) return kFail;
  // The parser reads the metadata records with its own reader of the same file. A file it
  // cannot load (no video at all, for one) still plays; it then simply has no records.
  auto parser = std::make_unique<RecordingParser>();
  parser->SetOpenFlag(openFlag_);
  if (parser->Load(path) >= 0) parser_ = std::move(parser);

  QStringList names{QStringLiteral("CLStreamParseFilter")};
  videoStreams_ = engine->VideoStreamCount();
  const bool twoStreams = videoStreams_ == 2;
  int channels = 0;
  bool withAudio = false;
  // Sound plays only in the graph whose records are read (the main window's); the
  // full-screen window's graph of the same file stays silent so nothing is heard twice.
  const bool soundAllowed = openFlag_ == 0;
  // With any other number, such as 0 or 3, channels stays 0, sound stays off and the parse filter
  // is the sole name listed.
  if (videoStreams_ == 1 || twoStreams) {
    channels = videoStreams_;
    withAudio = engine->HasAudioStream() && soundAllowed;
    if (withAudio) {
      // PCM needs no decoder, so just the renderer is named for it.
      if (engine->AudioPath() != AudioChannel::Path::kPcm) {
        names << (twoStreams ? QStringLiteral("CoreAAC Decoder") : QStringLiteral("COREAAC AUDIO"));
      }
      names << QStringLiteral("DirectSound Audio Renderer");
    }
    if (twoStreams) {
      names << QStringLiteral("FFDShow Decoder1") << QStringLiteral("FFDShow Decoder2")
            << QStringLiteral("Color Space Convertor 1")
            << QStringLiteral("Color Space Convertor 2") << QStringLiteral("Mixing Renderer9-1")
            << QStringLiteral("Mixing Renderer9-2");
    } else {
      names << QStringLiteral("FFDShow Decoder1") << QStringLiteral("Color Space Convertor 1")
            << QStringLiteral("Mixing Renderer9");
    }
  }
  // Two streams outside two-window mode still give two channels, but the rear one gets no surface.
  std::shared_ptr<VideoSurface> rear = mode_ == kModeTwoWindows ? rear_ : nullptr;
  engine->Prepare(channels, front_, twoStreams ? rear : nullptr, withAudio, soundAllowed);
  {
    // The engine is published after its own Prepare has finished, so another thread asking for the
    // position finds either no engine or a prepared one.
    std::lock_guard lock(engineMutex_);
    engine_ = std::move(engine);
  }
  filterNames_ = names;
  // Zero marks the duration as unknown, so the call below asks the new engine instead of keeping
  // the previous file's value.
  duration_ = 0;
  int64_t duration = 0;
  GetDuration(&duration);
  return kOk;
}

void CDShowGraph::Start() {
  if (!engine_) return;
  engine_->Start();
  StopWhenReady();
}

void CDShowGraph::Teardown() {
  state_ = kStopped;
  std::unique_ptr<PlaybackEngine> engine;
  {
    std::lock_guard lock(engineMutex_);
    // Taking the pointer under the lock waits for a position query in progress. The engine is
    // destroyed after the lock is released, so later queries see null at once and need not wait
    // for it.
    engine = std::move(engine_);
  }
  engine.reset();
  parser_.reset();
  filterNames_.clear();
}

// Accepted from paused or stopped; a graph already running reports a wrong state.
int32_t CDShowGraph::Run() {
  if (!ready_) return kNotReady;
  if (state_ != kPaused && state_ != kStopped) return kWrongState;
  if (!engine_) return kNoGraph;
  int64_t position = 0;
  int64_t duration = 0;
  GetCurrentPosition(&position);
  GetDuration(&duration);
  // Running from the very end starts over; from anywhere else playing goes on where it was.
  if (position == duration) engine_->Seek(0);
  // The limited rate is written back, so after storing 4.0 Rate() returns 2.0 once Run has been
  // called.
  if (rate_ != 1.0f) rate_ = std::max(std::min(rate_, kMaxRate), kMinRate);
  engine_->SetRunning(true, rate_);
  state_ = kRunning;
  return kOk;
}

// Unlike Stop, this accepts any state, and without an engine it reports success and leaves the
// state alone.
int32_t CDShowGraph::Pause() {
  if (!ready_) return kNotReady;
  if (!engine_) return kOk;
  engine_->SetRunning(false, rate_);
  state_ = kPaused;
  return kOk;
}

// The engine is halted just as in Pause and is not rewound, so a later Run continues from the same
// position. The two differ in the state they record.
int32_t CDShowGraph::Stop() {
  if (!ready_) return kNotReady;
  if (state_ != kRunning && state_ != kPaused) return kWrongState;
  if (engine_) engine_->SetRunning(false, rate_);
  state_ = kStopped;
  return kOk;
}

// Skips the ready check because Start calls it to cue a new build, possibly before SetReady.
int32_t CDShowGraph::StopWhenReady() {
  if (engine_) engine_->SetRunning(false, rate_);
  state_ = kStopped;
  built_ = 1;
  return kOk;
}

// Without an engine this returns kOk and leaves *position unwritten, so callers should initialise
// it, as Run does.
int32_t CDShowGraph::GetCurrentPosition(int64_t* position) const {
  std::lock_guard lock(engineMutex_);
  if (!engine_) return kOk;
  *position = engine_->Position();
  return kOk;
}

bool CDShowGraph::GetShownPosition(int64_t* position) const {
  std::lock_guard lock(engineMutex_);
  return engine_ && engine_->ShownPosition(position);
}

int32_t CDShowGraph::GetDuration(int64_t* duration) {
  if (!engine_) return kOk;
  // A duration of 0 is asked for again on the next call; any other value is kept until the next
  // Prepare.
  if (duration_ == 0) duration_ = engine_->DurationTicks();
  *duration = duration_;
  return kOk;
}

int64_t CDShowGraph::FrameInterval() const {
  std::lock_guard lock(engineMutex_);
  return engine_ ? engine_->FrameInterval() : 0;
}

int32_t CDShowGraph::SeekTo(int64_t position) {
  if (!engine_) return kNoGraph;
  engine_->Seek(position);
  return kOk;
}

void CDShowGraph::SetBrightness(int channel, int offset) {
  // Channels 1 and 2 become the engine's 0 and 1; other numbers are ignored. GrabFrame, by
  // contrast, already counts from 0.
  if (engine_ && (channel == 1 || channel == 2)) engine_->SetBrightness(channel - 1, offset);
}

void CDShowGraph::SetMirror(int channel, bool on) {
  if (engine_ && (channel == 1 || channel == 2)) engine_->SetMirror(channel - 1, on);
}

int32_t CDShowGraph::GrabFrame(int channel, QImage* image) {
  if (!engine_ || !image) return 0;
  // The rear picture can be grabbed in two-window mode alone, the mode in which Prepare passes on
  // a rear surface.
  if (channel == 1 && mode_ != kModeTwoWindows) return 0;
  if (channel != 0 && channel != 1) return 0;
  return engine_->Grab(channel, image) ? 1 : 0;
}

void CDShowGraph::RepaintVideo() {
  if (engine_ && mode_ >= 1) engine_->Repaint();
}

MetadataReader* CDShowGraph::Metadata() { return parser_.get(); }

QStringList CDShowGraph::FilterNames() const { return filterNames_; }

// No engine counts as settled, so a caller waiting for the picture does not wait for a file that
// is not there.
bool CDShowGraph::IsPictureSettled() const { return !engine_ || engine_->IsSettled(); }

void CDShowGraph::SetPictureSettledCallback(std::function<void()> callback) {
  if (engine_) engine_->SetSettledCallback(std::move(callback));
}

PresentStats CDShowGraph::Statistics() const { return engine_ ? engine_->Stats() : PresentStats{}; }
