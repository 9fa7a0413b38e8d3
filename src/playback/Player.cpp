#include "playback/Player.h"

#include <algorithm>

#include "playback/PlaybackEngine.h"
#include "playback/RecordingParser.h"
#include "playback/VideoSurface.h"

namespace {
// A running player never plays faster or slower than this, whatever rate it was given.
constexpr float kMinRate = 0.5f;
constexpr float kMaxRate = 2.0f;

bool SamePaths(const RecordingFiles& a, const RecordingFiles& b) {
  return std::equal(a.cameras.begin(), a.cameras.end(), b.cameras.begin(), b.cameras.end(),
                    [](const CameraFile& x, const CameraFile& y) { return x.path == y.path; });
}
}  // namespace

Player::Prepared::Prepared() = default;
Player::Prepared::~Prepared() = default;

MediaTime::Duration Player::Prepared::Duration() const {
  return MediaTime::Duration(engine_->DurationTicks());
}

MetadataReader* Player::Prepared::Metadata() const { return parser_.get(); }

Player::Player() = default;

Player::~Player() { Close(); }

void Player::SetViews(std::shared_ptr<VideoSurface> front, std::shared_ptr<VideoSurface> rear) {
  front_ = std::move(front);
  rear_ = std::move(rear);
}

Result Player::Open(const QString& path) {
  return Open(RecordingFiles{{CameraFile{path, QString()}}});
}

Result Player::Open(const RecordingFiles& files) {
  if (!front_) return Result::Failure(QStringLiteral("no video view to draw on"));
  if (files.cameras.empty() || files.MainPath().isEmpty()) {
    return Result::Failure(QStringLiteral("no file given"));
  }
  if (!Adopt(Prepare(MakeOpenRequest(files), nullptr))) {
    return Result::Failure(QStringLiteral("%1 cannot be played").arg(files.MainPath()));
  }
  return {};
}

Player::OpenRequest Player::MakeOpenRequest(const RecordingFiles& files) const {
  OpenRequest request;
  request.files = files;
  request.front = front_;
  request.rear = rear_;
  request.withSound = withSound_;
  if (engine_) request.sound = engine_->SoundOutput();
  return request;
}

std::unique_ptr<Player::Prepared> Player::Prepare(const OpenRequest& request,
                                                  std::shared_ptr<const std::atomic<bool>> cancel) {
  const RecordingFiles& files = request.files;
  if (!request.front || files.cameras.empty() || files.MainPath().isEmpty()) return nullptr;
  const bool single = files.SingleFile();
  std::unique_ptr<PlaybackEngine> engine;
  if (single) {
    engine = PlaybackEngine::Open(files.MainPath().toStdString(), cancel);
  } else {
    std::vector<std::string> paths;
    for (const CameraFile& camera : files.cameras) paths.push_back(camera.path.toStdString());
    engine = PlaybackEngine::OpenCameraFiles(paths, cancel);
  }
  if (!engine || (cancel && *cancel)) return nullptr;
  std::unique_ptr<Prepared> prepared(new Prepared);
  prepared->files_ = files;
  // The parser reads the metadata records with its own reader of the front file. A file it
  // cannot load (no video at all, for one) still plays; it then simply has no records.
  auto parser = std::make_unique<RecordingParser>();
  if (request.metadata && parser->Load(files.MainPath()) >= 0) {
    prepared->parser_ = std::move(parser);
  }
  // One file: one stream goes to the front view, two to front and rear; any other count is
  // shown nowhere. A file per camera: the front view shows the first, the rear view one of
  // the others. The sound plays only when the player sounds.
  const int streams = engine->VideoStreamCount();
  const int drawn = single ? (streams == 1 || streams == 2 ? streams : 0) : std::min(streams, 2);
  const bool withAudio = drawn > 0 && request.withSound && engine->HasAudioStream();
  int rearCamera = request.rearCamera;
  if (!request.rearCameraName.isEmpty() && !single) {
    const std::vector<int> cameraFiles = engine->CameraFileIndices();
    for (int camera = 1; camera < static_cast<int>(cameraFiles.size()); ++camera) {
      if (files.cameras[cameraFiles[camera]].name == request.rearCameraName) rearCamera = camera;
    }
  }
  prepared->rearCamera_ = rearCamera >= 1 && rearCamera < streams ? rearCamera : 1;
  engine->Prepare(drawn, request.front, drawn == 2 ? request.rear : nullptr, withAudio,
                  request.withSound, prepared->rearCamera_,
                  request.preroll ? request.sound : nullptr);
  if (request.preroll) engine->Preroll();
  prepared->engine_ = std::move(engine);
  return prepared;
}

bool Player::Adopt(std::unique_ptr<Prepared> prepared) {
  // Before the engine playing goes: a recording prepared on its sound device plays on it
  // with no stop between.
  if (prepared) prepared->engine_->TakeOverSound();
  Close();
  if (!prepared) return false;
  parser_ = std::move(prepared->parser_);
  files_ = prepared->files_;
  rearCamera_ = prepared->rearCamera_;
  videoStreams_ = prepared->engine_->VideoStreamCount();
  for (const int file : prepared->engine_->CameraFileIndices()) {
    cameraNames_.append(files_.cameras[file].name);
  }
  duration_ = MediaTime::Duration(prepared->engine_->DurationTicks());
  rate_ = 1.0f;  // every file starts at normal speed; the owner sets the rate it wants
  {
    std::lock_guard lock(engineMutex_);
    engine_ = std::move(prepared->engine_);
  }
  engine_->SetEndCallback(onEnd_);
  engine_->Start();
  engine_->SetRunning(false, rate_);
  state_ = State::kStopped;
  return true;
}

void Player::Close() {
  std::unique_ptr<PlaybackEngine> engine;
  {
    std::lock_guard lock(engineMutex_);
    engine = std::move(engine_);
  }
  // Paused before it goes, so no sound runs on while the threads end.
  if (engine) engine->SetRunning(false, rate_);
  engine.reset();
  parser_.reset();
  state_ = State::kNothingLoaded;
  files_ = RecordingFiles();
  cameraNames_.clear();
  rearCamera_ = 1;
  videoStreams_ = 0;
  duration_ = MediaTime::Duration(0);
}

bool Player::DrawsRearCamera() const { return engine_ && engine_->HasVideoChannel(1); }

bool Player::PlaysSound() const { return engine_ && engine_->HasAudioChannel(); }

bool Player::Run() {
  if (!engine_ || (state_ != State::kPaused && state_ != State::kStopped)) return false;
  if (Position() == duration_) engine_->Seek(0);
  if (rate_ != 1.0f) rate_ = std::clamp(rate_, kMinRate, kMaxRate);
  engine_->SetRunning(true, rate_);
  state_ = State::kRunning;
  return true;
}

bool Player::Pause() {
  if (!engine_) return false;
  engine_->SetRunning(false, rate_);
  state_ = State::kPaused;
  return true;
}

bool Player::Stop() {
  if (state_ != State::kRunning && state_ != State::kPaused) return false;
  engine_->SetRunning(false, rate_);
  state_ = State::kStopped;
  return true;
}

MediaTime::Duration Player::Position() const {
  std::lock_guard lock(engineMutex_);
  return MediaTime::Duration(engine_ ? engine_->Position() : 0);
}

std::optional<MediaTime::Duration> Player::ShownPosition() const {
  std::lock_guard lock(engineMutex_);
  int64_t ticks = 0;
  if (!engine_ || !engine_->ShownPosition(&ticks)) return std::nullopt;
  return MediaTime::Duration(ticks);
}

MediaTime::Duration Player::FrameInterval() const {
  return MediaTime::Duration(engine_ ? engine_->FrameInterval() : 0);
}

bool Player::Seek(MediaTime::Duration position) {
  if (!engine_) return false;
  engine_->Seek(position.count());
  return true;
}

void Player::SetRate(float rate) {
  if (!engine_) {
    rate_ = rate;
    return;
  }
  // Paused and run again, so that a running player takes the new rate at once.
  const State before = state_;
  Pause();
  rate_ = rate;
  if (before == State::kRunning) Run();
}

void Player::SetBrightness(Camera camera, int offset) {
  if (engine_) engine_->SetBrightness(CameraIndex(camera), offset);
}

void Player::SetMirror(Camera camera, bool on) {
  if (engine_) engine_->SetMirror(CameraIndex(camera), on);
}

QImage Player::Grab(Camera camera) const {
  QImage image;
  if (!engine_ || !engine_->Grab(CameraIndex(camera), &image)) return QImage();
  return image;
}

void Player::Repaint() {
  if (engine_) engine_->Repaint();
}

MetadataReader* Player::Metadata() const { return parser_.get(); }

bool Player::IsPictureSettled() const { return !engine_ || engine_->IsSettled(); }

void Player::SetPictureSettledCallback(std::function<void()> callback) {
  if (engine_) engine_->SetSettledCallback(std::move(callback));
}

void Player::SetEndCallback(std::function<void()> callback) {
  onEnd_ = std::move(callback);
  if (engine_) engine_->SetEndCallback(onEnd_);
}

PresentStats Player::Statistics() const { return engine_ ? engine_->Stats() : PresentStats{}; }

std::optional<int> Player::RearCameraFor(int camera) const {
  if (!engine_ || files_.SingleFile() || videoStreams_ < 3) return std::nullopt;
  const int others = videoStreams_ - 1;
  return 1 + ((camera - 1) % others + others) % others;
}

bool Player::SetRearCamera(int camera) {
  const std::optional<int> target = RearCameraFor(camera);
  if (!target) return false;
  if (*target == rearCamera_) return true;
  return AdoptRearCamera(Prepare(*MakeRearCameraRequest(*target), nullptr));
}

std::optional<Player::OpenRequest> Player::MakeRearCameraRequest(int camera) const {
  const std::optional<int> target = RearCameraFor(camera);
  if (!target) return std::nullopt;
  // The engine reads only the cameras it shows, so the other camera comes with a new engine
  // at the same place; the files' indexes are read again, the metadata records are kept.
  OpenRequest request = MakeOpenRequest(files_);
  request.rearCamera = *target;
  request.metadata = false;
  request.sound = nullptr;  // the same recording again, on a device of its own
  return request;
}

bool Player::AdoptRearCamera(std::unique_ptr<Prepared> prepared) {
  if (!prepared || !engine_ || !SamePaths(prepared->files_, files_)) return false;
  // Taken now, not when the switch was asked for: the old engine played on meanwhile. At
  // rest, the moment of the picture on screen, so the new camera shows that same moment.
  const State state = state_;
  const std::optional<MediaTime::Duration> shown =
      state == State::kRunning || !IsPictureSettled() ? std::nullopt : ShownPosition();
  const MediaTime::Duration position = shown ? *shown : Position();
  const float rate = rate_;
  std::unique_ptr<RecordingParser> parser = std::move(parser_);
  Adopt(std::move(prepared));
  parser_ = std::move(parser);
  if (position.count() > 0) Seek(position);
  rate_ = rate;
  if (state == State::kRunning) Run();
  if (state == State::kPaused) Pause();
  return true;
}
