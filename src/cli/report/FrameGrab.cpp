#include "FrameGrab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <memory>

#include "playback/CDShowPlayer.h"
#include "playback/VideoSurface.h"

bool GrabFramesAt(const QString& recording, int second, int widthFront, int heightFront,
                  int widthRear, int heightRear, GrabbedFrames* frames, QString* error,
                  int timeoutMs) {
  auto front = std::make_shared<VideoSurface>();
  auto rear = std::make_shared<VideoSurface>();
  front->SetTargetSize(QSize(widthFront, heightFront));
  rear->SetTargetSize(
      QSize(widthRear > 0 ? widthRear : widthFront, heightRear > 0 ? heightRear : heightFront));
  front->SetVisible(true);
  rear->SetVisible(true);
  CDShowPlayer player;
  player.SetMetadataFlag(1);  // a player of its own: it plays no sound
  player.AttachWindows(rear, front);
  if (player.OpenFile(recording) != 1) {
    *error = QStringLiteral("cannot play %1").arg(recording);
    return false;
  }
  frames->videoStreams = player.GetVideoStreamCount();
  frames->durationMs = player.GetDurationMs();
  if (static_cast<qint64>(second) * 1000 > frames->durationMs) {
    *error = QStringLiteral("second %1 is beyond the end of the recording (%2 s)")
                 .arg(second)
                 .arg(frames->durationMs / 1000);
    return false;
  }
  player.SeekToMs(static_cast<int64_t>(second) * 1000);
  const QDeadlineTimer deadline(timeoutMs);
  while (!player.Graph()->IsPictureSettled()) {
    if (deadline.hasExpired()) {
      *error = QStringLiteral("the picture at second %1 did not arrive in time").arg(second);
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  if (player.GrabFrame(0, &frames->front) != 1) {
    *error = QStringLiteral("no front picture at second %1").arg(second);
    return false;
  }
  if (frames->videoStreams > 1 && player.GrabFrame(1, &frames->rear) != 1) {
    frames->rear = QImage();  // the report then shows the front picture alone
  }
  player.Close();
  return true;
}
