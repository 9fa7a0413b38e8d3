#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "playback/Camera.h"
#include "playback/MediaTime.h"
#include "playback/Player.h"
#include "playback/RecordingOpenJob.h"

class VideoSurface;

// The two players of the viewer driven as one: the main window's (which sounds) and the
// full-screen window's (silent, decoding nothing while hidden). Every run, pause, seek, rate
// and picture setting goes to the main player first and then to the full-screen one; nothing
// else ties their clocks together. Holds the picture settings (brightness, mirroring) and
// gives them to every recording either player opens.
// User-interface thread only.
class PlaybackTransport {
 public:
  // Video surfaces of each player's views; before the first recording is opened.
  void AttachMain(std::shared_ptr<VideoSurface> front, std::shared_ptr<VideoSurface> rear);
  void AttachFullScreen(std::shared_ptr<VideoSurface> front, std::shared_ptr<VideoSurface> rear);
  bool HasFullScreen() const { return fullAttached_; }

  Player& Main() { return main_; }
  Player& FullScreen() { return full_; }
  const Player& Main() const { return main_; }

  // What each player needs to open the recording's files on a worker: with the camera last
  // put on the rear view by a switch, when the recording has a camera of that name.
  void AddOpenRequests(const RecordingFiles& files, RecordingOpenJob& job) const;
  // Starts what was opened in both players (a full-screen open that failed only leaves that
  // window without a picture), at rate, with the picture settings.
  void Adopt(OpenedRecording& opened, float rate);

  // A file is loaded in the main player (whatever its state).
  bool HasRecording() const { return main_.IsLoaded(); }
  // The main player is running or paused.
  bool IsOpen() const;
  int VideoStreamCount() const { return main_.VideoStreamCount(); }

  void Run();
  void Pause();
  void Seek(MediaTime::Duration position);
  // The last position sought, while its picture may still be coming.
  MediaTime::Duration LastSeek() const { return lastSeek_; }
  // One frame back (-1) or forward (+1) from the main player's picture: the target, or none
  // unless the main player is paused.
  std::optional<MediaTime::Duration> FrameStepTarget(int direction) const;
  void SetRate(float rate);

  // Brightness setting 0..100, applied to every picture of both players.
  void SetBrightness(int brightness);
  int Brightness() const { return brightness_; }
  void SetMirror(Camera camera, bool on);
  bool Mirror(Camera camera) const { return camera == Camera::kRear ? mirrorRear_ : mirrorFront_; }
  // The switch of both players' rear views to camera (Player::RearCameraFor) in steps: the
  // job that opens their files again with it, for a worker (RecordingOpener); none when the
  // main player has no other camera to show. AdoptRearCamera: each player takes what the
  // job prepared at its own position and state, with the picture settings; false when the
  // main player no longer plays those files. The camera taken is kept, by its name, for the
  // recordings opened from then on (the next file of a drive goes on with the same camera).
  std::optional<RecordingOpenJob> RearCameraJob(int camera) const;
  bool AdoptRearCamera(OpenedRecording& opened);
  // Mirroring sent to both players without changing the setting (a one-stream recording's
  // rear camera, which the player ignores).
  void SendMirror(Camera camera, bool on);

  // The main player's position in whole seconds (0 without a file).
  int CurrentSecond() const;
  // The second of the picture on screen, the main window's or, while that is hidden, the
  // full-screen window's (the clock's when no picture is drawn); -1 while a seek's picture
  // is still coming.
  int ShownSecond() const;

 private:
  void ApplyPicture(Player& player) const;

  Player main_;
  Player full_;
  bool fullAttached_ = false;
  QString rearCameraName_;  // the camera a switch last put on the rear view; empty: none
  MediaTime::Duration lastSeek_{0};
  int brightness_ = 50;
  bool mirrorFront_ = false;
  bool mirrorRear_ = false;
};
