/*
 * Takes still pictures from the playback engine by opening the recording in a temporary player
 * with two surfaces that belong to no window. It seeks, then runs the event loop until the player
 * reports a settled picture or the time is up. The caller is blocked meanwhile.
 */
#include "FrameGrab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <memory>

#include "playback/Player.h"
#include "playback/VideoSurface.h"

bool GrabFramesAt(const RecordingFiles& recording, int second, int widthFront, int heightFront,
                  int widthRear, int heightRear, GrabbedFrames* frames, QString* error,
                  int timeoutMs) {
  auto front = std::make_shared<VideoSurface>();
  auto rear = std::make_shared<VideoSurface>();
  front->SetTargetSize(QSize(widthFront, heightFront));
  // A rear size of 0 falls back to the front size; the report passes 0 for a recording with one
  // camera.
  rear->SetTargetSize(
      QSize(widthRear > 0 ? widthRear : widthFront, heightRear > 0 ? heightRear : heightFront));
  front->SetVisible(true);
  rear->SetVisible(true);
  Player player;  // a player of its own: it plays no sound
  player.SetViews(front, rear);
  if (!player.Open(recording)) {
    *error = QStringLiteral("cannot play %1").arg(recording.MainPath());
    return false;
  }
  frames->videoStreams = player.VideoStreamCount();
  frames->durationMs = MediaTime::ToMs(player.Duration());
  // Widened to 64 bits before multiplying, as a large second times 1000 would overflow an int. A
  // second equal to the duration still passes: with 60000 ms, 60 is accepted and 61 refused.
  if (static_cast<qint64>(second) * 1000 > frames->durationMs) {
    *error = QStringLiteral("second %1 is beyond the end of the recording (%2 s)")
                 .arg(second)
                 .arg(frames->durationMs / 1000);
    return false;
  }
  // Playback is never started; the seek alone brings the pictures.
  player.Seek(MediaTime::OfSeconds(second));
  const QDeadlineTimer deadline(timeoutMs);
  while (!player.IsPictureSettled()) {
    if (deadline.hasExpired()) {
      *error = QStringLiteral("the picture at second %1 did not arrive in time").arg(second);
      return false;
    }
    // Events must keep running here, since this loop holds up the caller's own event loop; the
    // short sleep keeps it from spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  frames->front = player.Grab(Camera::kFront);
  if (frames->front.isNull()) {
    *error = QStringLiteral("no front picture at second %1").arg(second);
    return false;
  }
  // A missing rear picture leaves it null: the report then shows the front picture alone.
  if (frames->videoStreams > 1) frames->rear = player.Grab(Camera::kRear);
  player.Close();
  return true;
}
