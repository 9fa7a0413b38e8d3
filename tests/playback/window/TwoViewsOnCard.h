#pragma once

#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "ControllerCard.h"
#include "SelectAndWait.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"

// Two video views side by side in one window, the front one on the path a test looks at,
// showing a generated one-recording card paused at second 1 with one camera mirrored.
struct TwoViewsOnCard {
  QTemporaryDir dir;
  QWidget owner;
  VideoView* front = nullptr;
  VideoView* rear = nullptr;
  PlaybackController controller;

  // Shows the window, opens the card and seeks; false when a step fails.
  bool Open(VideoPath frontPath, QSize viewSize, Camera mirroredCamera) {
    const QString folder = dir.filePath(QStringLiteral("card/"));
    const RecordingTable table = controller_card::WriteCard(folder, 1, 2, 2, controller_card::kFps);
    if (table.size() != 1) return false;
    owner.resize(2 * viewSize.width() + 20, viewSize.height() + 20);
    front = new VideoView(QStringLiteral("Video window 1"), frontPath, &owner);
    rear = new VideoView(QStringLiteral("Video window 2"), VideoPath::kSoftware, &owner);
    front->setGeometry(QRect(QPoint(0, 0), viewSize));
    rear->setGeometry(QRect(QPoint(viewSize.width() + 10, 0), viewSize));
    controller.AttachMainWindows(rear->Surface(), front->Surface());
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner)) return false;
    controller.SetRecordings(folder, table);
    if (!controller_card::SelectAndWait(controller, 0)) return false;
    controller.Pause();
    controller.SeekToSecond(1);
    controller.SetMirror(mirroredCamera, true);
    return true;
  }
};
