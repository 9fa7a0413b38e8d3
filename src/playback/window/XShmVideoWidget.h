#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "playback/SharedImagePool.h"

class VideoSurface;
struct xcb_connection_t;

// Shows a video surface's pictures on an X window of its own with the MIT-SHM extension:
// the server reads each picture from shared memory, where the engine's converter wrote it,
// so neither a copy into the window's backing store nor a paint through it is made. The
// picture keeps its shape, centred with black bars around it. A picture from elsewhere, or
// of another size than the window's fitted picture (while a resize waits for the engine), is
// scaled into a spare shared buffer first. A buffer goes back to the pool only after the
// server has read it (a round trip behind the put, collected at the next put). Qt paints
// nothing here; a grab of the widget still gets the picture.
// User-interface thread only.
class XShmVideoWidget : public QWidget {
  Q_OBJECT

 public:
  // Whether video views should try this: the X11 platform, and ROADLOG_VIDEO_OUTPUT not
  // "backingstore".
  static bool Wanted();
  // A widget for the surface, or null when the display offers no usable MIT-SHM (a remote
  // display, a server without the extension, an unusual pixel format). failed is called
  // later, queued, if the server refuses a buffer; the owner then paints another way.
  static XShmVideoWidget* Create(std::shared_ptr<VideoSurface> surface,
                                 std::function<void()> failed, QWidget* parent);
  ~XShmVideoWidget() override;

  QPaintEngine* paintEngine() const override { return nullptr; }
  // The buffers the engine's converter should write pictures into.
  const std::shared_ptr<SharedImagePool>& Pool() const { return pool_; }
  // Puts the surface's newest picture (black without one) on the window, unless it is the
  // one shown already.
  void ShowPicture() { Put(false); }
  // Moves the window to the widget's place after its parent moved: Qt moves a native window
  // when the widget itself moves, not when a parent without a window of its own does.
  void FollowParent();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  XShmVideoWidget(xcb_connection_t* connection, std::shared_ptr<VideoSurface> surface,
                  std::function<void()> failed, QWidget* parent);
  void Put(bool again);
  void FillBlack(const QRect& area);
  bool PrepareWindow();
  // The server's id for a pool segment, attached on first use; 0 when the server refuses.
  uint32_t ServerSegment(const SharedImagePool* pool, const SharedImagePool::Segment& segment);
  void FinishInFlight();
  void DetachRetired();
  void Fail();
  QSize DeviceSize() const;

  struct InFlight {
    QImage image;
    unsigned int fence;  // sequence of the round trip sent behind the put
  };

  xcb_connection_t* connection_;
  std::shared_ptr<VideoSurface> surface_;
  std::function<void()> failed_;
  std::shared_ptr<SharedImagePool> pool_;    // written by the engine
  std::shared_ptr<SharedImagePool> copies_;  // scaled here, for pictures from elsewhere
  // (pool, segment serial) -> the server's segment
  std::map<std::pair<const SharedImagePool*, uint64_t>, uint32_t> attached_;
  std::optional<InFlight> inFlight_;
  uint32_t window_ = 0;
  uint32_t gc_ = 0;
  uint8_t depth_ = 0;
  qint64 shownKey_ = 0;
  bool broken_ = false;
};
