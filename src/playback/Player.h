#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "library/RecordingFiles.h"
#include "playback/Camera.h"
#include "playback/MediaTime.h"
#include "playback/PresentStats.h"
#include "playback/Result.h"

class AudioOutput;
class MetadataReader;
class PlaybackEngine;
class RecordingParser;
class VideoSurface;

// The player of a window that shows video (the main window has one, the full-screen window
// another): it outlives every recording it plays, draws the front camera's picture on its
// front view and the rear camera's on its rear view, and plays the front file's sound when it
// is the player that sounds. A recording is one file holding every camera or a file per
// camera (RecordingFiles); with more than two cameras the rear view shows one of the others,
// chosen by SetRearCamera. Underneath, each open recording gets a PlaybackEngine of its own,
// and the parser (of the front file) whose metadata records the telemetry pass reads.
//
// Threads: every method is for the owner's (user-interface) thread, except Position and
// ShownPosition, which any thread may call. None of them waits for decoding: a seek or an
// open returns at once and the pictures follow.
class Player {
 public:
  enum class State {
    kNothingLoaded,  // no file open
    kStopped,        // open, at rest since the open or a stop
    kPaused,
    kRunning,
  };

  // What an open needs, taken on the owner's thread and handed to a worker.
  struct OpenRequest {
    RecordingFiles files;
    int rearCamera = 1;    // the camera the rear view shows, when several could be
    bool metadata = true;  // read the front file's metadata records (a parser)
    std::shared_ptr<VideoSurface> front;
    std::shared_ptr<VideoSurface> rear;
    bool withSound = false;
    // Start decoding as soon as it is prepared, so that its first pictures are ready when it
    // is adopted (a recording opened ahead, to follow the one playing without a gap).
    bool preroll = false;
    // When not empty: the rear view shows the camera of this name (CameraFile::name) instead,
    // when the recording has one that plays.
    QString rearCameraName;
    // The sound device of the recording playing when the request was made. A recording
    // opened ahead (preroll) queues its sound there, behind that recording's, and takes the
    // device over when adopted: its sound follows without a gap.
    std::shared_ptr<AudioOutput> sound;
  };

  // A file read and set up for playing by Prepare, not yet drawing on any view. Dropped
  // instead of adopted, it leaves the views as they are.
  class Prepared {
   public:
    ~Prepared();
    MediaTime::Duration Duration() const;
    // The file's metadata records; null when the parser could not load the file (it still
    // plays, with no records).
    MetadataReader* Metadata() const;

   private:
    friend class Player;
    Prepared();
    std::unique_ptr<PlaybackEngine> engine_;
    std::unique_ptr<RecordingParser> parser_;
    RecordingFiles files_;
    int rearCamera_ = 1;
  };

  Player();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The views the next open draws on; a null rear view leaves a rear stream undrawn.
  void SetViews(std::shared_ptr<VideoSurface> front, std::shared_ptr<VideoSurface> rear);
  // Whether the files opened from now on play their sound. Off by default: of two players
  // of one file (main and full screen) only one sounds, so nothing is heard twice.
  void SetWithSound(bool withSound) { withSound_ = withSound; }
  bool WithSound() const { return withSound_; }

  // Closes the file open so far and opens path, stopped at its first picture. Fails without
  // a front view or with an empty path (the file open so far stays), or for a file that
  // cannot be played (the player is then closed).
  Result Open(const QString& path);
  // The same for a recording of one or more files; a camera file that cannot be played
  // leaves that camera out, the front file failing fails the open.
  Result Open(const RecordingFiles& files);

  // Open in steps, for an open on a worker: the request is taken on the owner's thread,
  // Prepare runs on any thread (setting *cancel aborts its reading) and gives null where
  // Open fails; Adopt, back on the owner's thread, closes the file open before and starts
  // the prepared one. Adopting null only closes the player and gives false.
  OpenRequest MakeOpenRequest(const RecordingFiles& files) const;
  static std::unique_ptr<Prepared> Prepare(const OpenRequest& request,
                                           std::shared_ptr<const std::atomic<bool>> cancel);
  bool Adopt(std::unique_ptr<Prepared> prepared);
  // Releases the open file; the state becomes kNothingLoaded.
  void Close();

  bool IsLoaded() const { return engine_ != nullptr; }
  State CurrentState() const { return state_; }
  // The front file's path, and all the files of the recording.
  QString Path() const { return files_.cameras.empty() ? QString() : files_.MainPath(); }
  const RecordingFiles& Files() const { return files_; }
  // The cameras that can be shown: the file's video streams, or the camera files that hold
  // video (a junk or missing camera file is not counted).
  int VideoStreamCount() const { return videoStreams_; }
  // The camera on the rear view (0 front, 1 the first other; >= 1), and the camera name of
  // each playable camera (empty names for one file holding every camera).
  int RearCamera() const { return rearCamera_; }
  // Whether a camera is drawn on the rear view (a one-file recording of three streams shows
  // none).
  bool DrawsRearCamera() const;
  QStringList CameraNames() const { return cameraNames_; }
  // The camera a request for camera on the rear view comes to: among the cameras after the
  // front one, wrapping around; none when there is no other camera to show (one file, fewer
  // than three cameras, nothing loaded).
  std::optional<int> RearCameraFor(int camera) const;
  // Chooses the camera the rear view shows (RearCameraFor); the recording is opened again,
  // here on the owner's thread, at the same position and state. False when there is no other
  // camera to show or its files could not be opened again (the camera shown so far stays).
  bool SetRearCamera(int camera);
  // The same in steps, for a worker: the request prepares the open files again with camera
  // on the rear view (RearCameraFor) without reading the metadata records again; none when
  // there is no other camera to show. Prepare it on any thread; AdoptRearCamera, back on the
  // owner's thread, puts it in place of the open engine at the position, state and rate the
  // player has then, keeping the metadata records. The pictures on screen stay until the new
  // engine draws its own. False, dropping it, for null or when the player no longer plays
  // those files.
  std::optional<OpenRequest> MakeRearCameraRequest(int camera) const;
  bool AdoptRearCamera(std::unique_ptr<Prepared> prepared);
  // Whether the open file's sound goes to the sound output.
  bool PlaysSound() const;

  // Run from stopped or paused (a file resting at its end starts again from 0); false when
  // nothing is loaded or it already runs.
  bool Run();
  // Pause from any loaded state; false when nothing is loaded.
  bool Pause();
  // Stop from running or paused; false otherwise.
  bool Stop();

  // Any thread. The clock's position; 0 when nothing is loaded.
  MediaTime::Duration Position() const;
  // Any thread. The time of the picture on screen; none when no picture is drawn (no file,
  // hidden views, nothing shown yet).
  std::optional<MediaTime::Duration> ShownPosition() const;
  MediaTime::Duration Duration() const { return duration_; }
  // One frame of the front stream; zero when nothing is loaded.
  MediaTime::Duration FrameInterval() const;
  // Exact seek: the picture shown afterwards is the first frame at or after the position
  // (within the file). The state does not change. False when nothing is loaded.
  bool Seek(MediaTime::Duration position);

  // Stores the rate; a running player takes it at once. Running, it plays within 0.5 .. 2.0
  // and the stored rate is brought within them.
  void SetRate(float rate);
  float Rate() const { return rate_; }

  // offset -150..150 added to the camera's luma.
  void SetBrightness(Camera camera, int offset);
  // Left-right mirroring of the camera's picture.
  void SetMirror(Camera camera, bool on);
  // The camera's picture on screen at its own size, 32 bits per pixel; a null image when
  // there is none (no such stream or view, nothing shown yet).
  QImage Grab(Camera camera) const;
  void Repaint();

  // The parser's record reader for the telemetry pass; null when nothing is loaded.
  MetadataReader* Metadata() const;
  // True once the last seek (or the open) has its pictures on screen; true when nothing is
  // loaded.
  bool IsPictureSettled() const;
  // callback runs on a playback thread each time the open file's pictures settle (after the
  // open and after each seek; it may come just after a newer seek began, so a waiter checks
  // IsPictureSettled again). Needs a loaded file and lasts until it is closed or the
  // callback replaced; setting it waits for a call in progress. Hand the news to the window
  // with a queued call.
  void SetPictureSettledCallback(std::function<void()> callback);
  // Pictures shown, shown late and dropped since the open.
  PresentStats Statistics() const;
  // callback runs on a playback thread when a running file reaches its end (its last picture
  // has had its time on screen), once until the next seek; for every file opened from now
  // on, until replaced. Hand the news to the window with a queued call.
  void SetEndCallback(std::function<void()> callback);

 private:
  std::shared_ptr<VideoSurface> front_;
  std::shared_ptr<VideoSurface> rear_;
  bool withSound_ = false;
  mutable std::mutex engineMutex_;  // guards engine_ against Position from other threads
  std::unique_ptr<PlaybackEngine> engine_;
  std::unique_ptr<RecordingParser> parser_;
  std::function<void()> onEnd_;
  State state_ = State::kNothingLoaded;
  RecordingFiles files_;
  QStringList cameraNames_;
  int rearCamera_ = 1;
  int videoStreams_ = 0;
  MediaTime::Duration duration_{0};
  float rate_ = 1.0f;
};
