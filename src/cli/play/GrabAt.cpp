#include "GrabAt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <cmath>
#include <cstdio>

#include "playback/CDShowPlayer.h"
#include "playback/window/CNimVideoView.h"

namespace {
// Longest wait for the sought picture before giving up (a stream that never decodes).
constexpr int kSettleTimeoutMs = 20000;

void Fail(const QString& message) {
  std::fprintf(stderr, "roadlog-play: %s\n", qPrintable(message));
}
}  // namespace

QString RearPath(const QString& outPath) {
  const QFileInfo info(outPath);
  const QString suffix = info.suffix();
  if (suffix.isEmpty()) return outPath + QStringLiteral(".rear");
  return outPath.left(outPath.size() - suffix.size() - 1) + QStringLiteral(".rear.") + suffix;
}

int GrabAt(const QString& file, double seconds, const QString& outPath) {
  if (!std::isfinite(seconds) || seconds < 0) {
    Fail(QStringLiteral("bad time %1").arg(seconds));
    return 1;
  }
  CNimVideoView front(QStringLiteral("Video window 1"));
  CNimVideoView rear(QStringLiteral("Video window 2"));
  front.resize(320, 180);
  rear.resize(320, 180);
  front.show();
  rear.show();
  CDShowPlayer player;
  player.AttachWindows(rear.Surface(), front.Surface());
  if (!player.OpenFile(file)) {
    Fail(QStringLiteral("cannot open %1").arg(file));
    return 1;
  }
  player.SeekToMs(static_cast<int64_t>(std::llround(seconds * 1000.0)));
  QElapsedTimer timer;
  timer.start();
  while (!player.Graph()->IsPictureSettled()) {
    if (timer.elapsed() > kSettleTimeoutMs) {
      Fail(QStringLiteral("no picture at %1 s").arg(seconds));
      return 1;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  QImage image;
  if (!player.GrabFrame(0, &image) || !image.save(outPath)) {
    Fail(QStringLiteral("cannot save the front picture to %1").arg(outPath));
    return 1;
  }
  if (player.GetVideoStreamCount() > 1) {
    if (!player.GrabFrame(1, &image) || !image.save(RearPath(outPath))) {
      Fail(QStringLiteral("cannot save the rear picture to %1").arg(RearPath(outPath)));
      return 1;
    }
  }
  return 0;
}
