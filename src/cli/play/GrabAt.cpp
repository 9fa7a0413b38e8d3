#include "GrabAt.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "playback/Player.h"
#include "playback/window/VideoView.h"

namespace {
// Longest wait for the sought picture before giving up (a stream that never decodes).
constexpr int kSettleTimeoutMs = 20000;

void Fail(const QString& message) {
  std::fprintf(stderr, "roadlog-play: %s\n", qPrintable(message));
}

// Waits, running the event loop, until the player's pictures have settled after the last
// seek, or until the timeout. True when they have.
bool WaitUntilSettled(Player& player, int timeoutMs) {
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  // The callback runs on a playback thread: it only posts the quit to this thread.
  player.SetPictureSettledCallback(
      [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
  timeout.start(timeoutMs);
  // A notice may belong to an earlier settling (the open's); the state says which.
  while (!player.IsPictureSettled() && timeout.isActive()) loop.exec();
  player.SetPictureSettledCallback(nullptr);
  return player.IsPictureSettled();
}

// Writes image in the format the path's extension names, PNG when it names none.
bool SavePicture(const QImage& image, const QString& path, QString* error) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  const QByteArray format =
      QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArrayLiteral("png");
  QImageWriter writer(path, format);
  if (writer.write(image)) return true;
  *error = writer.errorString();
  return false;
}

bool GrabAndSave(const Player& player, Camera camera, const QString& path, const QString& what,
                 const QString& when) {
  const QImage image = player.Grab(camera);
  if (image.isNull()) {
    Fail(QStringLiteral("nothing could be decoded at %1 s for the %2 picture").arg(when, what));
    return false;
  }
  QString error;
  if (!SavePicture(image, path, &error)) {
    Fail(QStringLiteral("cannot save the %1 picture to %2: %3").arg(what, path, error));
    return false;
  }
  return true;
}
}  // namespace

QString CameraStillPath(const QString& outPath, int camera) {
  if (camera == 0) return outPath;
  const QString tag =
      camera == 1 ? QStringLiteral("rear") : QStringLiteral("camera%1").arg(camera + 1);
  const QFileInfo info(outPath);
  const QString suffix = info.suffix();
  if (suffix.isEmpty()) return outPath + QLatin1Char('.') + tag;
  return outPath.left(outPath.size() - suffix.size() - 1) + QLatin1Char('.') + tag +
         QLatin1Char('.') + suffix;
}

int GrabAt(const RecordingFiles& files, double seconds, const QString& outPath) {
  const QString when = QString::number(seconds);
  if (!std::isfinite(seconds) || seconds < 0) {
    Fail(QStringLiteral("bad time %1: give the second as a number, 0 or more").arg(when));
    return 1;
  }
  VideoView front(QStringLiteral("Video window 1"));
  VideoView rear(QStringLiteral("Video window 2"));
  front.resize(320, 180);
  rear.resize(320, 180);
  front.show();
  rear.show();
  Player player;
  player.SetViews(front.Surface(), rear.Surface());
  if (!player.Open(files)) {
    Fail(QStringLiteral("cannot open %1").arg(files.MainPath()));
    return 1;
  }
  // Past the end is the last picture; clamping before the conversion also keeps a huge
  // second from overflowing into a negative (and so the first) position.
  const int64_t durationMs = MediaTime::ToMs(player.Duration());
  const double wantedMs = seconds * 1000.0;
  const MediaTime::Duration at = MediaTime::OfMs(
      wantedMs >= static_cast<double>(durationMs) ? durationMs : std::llround(wantedMs));
  // The rear view shows one camera after the front at a time: each further one is put on it
  // in turn, at the same second.
  const int cameras = player.VideoStreamCount();
  for (int camera = 1; camera < std::max(cameras, 2); ++camera) {
    if (camera >= 2) player.SetRearCamera(camera);
    player.Seek(at);
    if (!WaitUntilSettled(player, kSettleTimeoutMs)) {
      Fail(QStringLiteral("nothing could be decoded at %1 s: no picture after %2 s")
               .arg(when)
               .arg(kSettleTimeoutMs / 1000));
      return 1;
    }
    if (camera == 1 &&
        !GrabAndSave(player, Camera::kFront, outPath, QStringLiteral("front"), when)) {
      return 1;
    }
    const QString name = player.CameraNames().value(camera);
    if (camera < cameras && !GrabAndSave(player, Camera::kRear, CameraStillPath(outPath, camera),
                                         name.isEmpty() ? QStringLiteral("rear") : name, when)) {
      return 1;
    }
  }
  return 0;
}
