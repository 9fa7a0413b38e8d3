#include "playback/window/XShmVideoWidget.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "playback/VideoSurface.h"
#include "playback/PictureFit.h"
#include "playback/window/ViewPicture.h"

namespace {
// Replies and errors of xcb are the caller's to free.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// "backingstore" paints through Qt as on other platforms; "xshm" (the default on X11) puts
// pictures on the window from shared memory when the display allows it.
constexpr char kOutputVariable[] = "ROADLOG_VIDEO_OUTPUT";
// Pictures the engine holds at once: those decoded ahead in the frame queue, the one being
// converted, the one on the surface and the one the server is reading. Beyond that the
// converter makes ordinary images, which are copied here.
constexpr int kPoolBuffers = 8;
// Stretched copies alternate between two buffers: one the server may still read, one to fill.
constexpr int kCopyBuffers = 2;

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Has the server attach a shared-memory segment, read-only (it never writes into the
// pictures); 0 when it refuses (a remote server cannot reach this process's memory).
xcb_shm_seg_t AttachSegment(xcb_connection_t* connection, int shmId) {
  const xcb_shm_seg_t id = xcb_generate_id(connection);
  if (XcbPtr<xcb_generic_error_t>(
          xcb_request_check(connection, xcb_shm_attach_checked(connection, id, shmId, 1)))) {
    return 0;
  }
  return id;
}

// Whether the server shows shared-memory pictures laid out as QImage::Format_RGB32: the
// extension is there, 32-bit pixels in little-endian order, and it can attach this process's
// memory (a remote server cannot).
bool ServerTakesSharedPictures(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
  if (!extension || !extension->present) return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  bool pixels32 = false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
    if (it.data->depth == 24 && it.data->bits_per_pixel == 32) pixels32 = true;
  }
  if (!pixels32) return false;
  std::shared_ptr<SharedImagePool> probe = SharedImagePool::Create(1);
  const QImage image = probe->Acquire(QSize(16, 16));
  const SharedImagePool::Segment segment = probe->SegmentOf(image);
  if (segment.shmId < 0) return false;
  const xcb_shm_seg_t id = AttachSegment(connection, segment.shmId);
  if (!id) return false;
  xcb_shm_detach(connection, id);
  xcb_flush(connection);
  return true;
}

// The display does not change while the program runs: asked once.
bool DisplaySupported(xcb_connection_t* connection) {
  static const bool supported = ServerTakesSharedPictures(connection);
  return supported;
}

// The visual's pixel layout is that of QImage::Format_RGB32.
bool IsRgb32Visual(const xcb_setup_t* setup, xcb_visualid_t visual) {
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
         xcb_depth_next(&depth)) {
      for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
           xcb_visualtype_next(&type)) {
        if (type.data->visual_id != visual) continue;
        return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
               type.data->red_mask == 0xff0000 && type.data->green_mask == 0xff00 &&
               type.data->blue_mask == 0xff;
      }
    }
  }
  return false;
}
}  // namespace

bool XShmVideoWidget::Wanted() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  return qgetenv(kOutputVariable).trimmed().toLower() != "backingstore";
}

XShmVideoWidget* XShmVideoWidget::Create(std::shared_ptr<VideoSurface> surface,
                                         std::function<void()> failed, QWidget* parent) {
  if (!Wanted()) return nullptr;
  xcb_connection_t* connection = X11Connection();
  if (!connection || !DisplaySupported(connection)) return nullptr;
  return new XShmVideoWidget(connection, std::move(surface), std::move(failed), parent);
}

XShmVideoWidget::XShmVideoWidget(xcb_connection_t* connection,
                                 std::shared_ptr<VideoSurface> surface,
                                 std::function<void()> failed, QWidget* parent)
    : QWidget(parent),
      connection_(connection),
      surface_(std::move(surface)),
      failed_(std::move(failed)),
      pool_(SharedImagePool::Create(kPoolBuffers)),
      copies_(SharedImagePool::Create(kCopyBuffers)) {
  // A window of its own that Qt never paints; its parents and siblings stay Qt's.
  setAttribute(Qt::WA_DontCreateNativeAncestors);
  setAttribute(Qt::WA_NativeWindow);
  setAttribute(Qt::WA_PaintOnScreen);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

XShmVideoWidget::~XShmVideoWidget() {
  FinishInFlight();
  for (const auto& [key, segment] : attached_) xcb_shm_detach(connection_, segment);
  if (gc_) xcb_free_gc(connection_, gc_);
  xcb_flush(connection_);
}

bool XShmVideoWidget::event(QEvent* event) {
  // Qt made a new native window (the widget moved to another window): start again there.
  if (event->type() == QEvent::WinIdChange) window_ = 0;
  return QWidget::event(event);
}

void XShmVideoWidget::paintEvent(QPaintEvent*) {
  if (redirected(nullptr) || sharedPainter()) {
    // A grab of this widget or a window holding it: paint the picture into that.
    QPainter painter(this);
    PaintViewPicture(painter, rect(), surface_->Image());
    return;
  }
  Put(true);
}

void XShmVideoWidget::FollowParent() {
  QWindow* window = windowHandle();
  QWidget* host = nativeParentWidget();
  if (window && host) window->setGeometry(QRect(mapTo(host, QPoint()), size()));
}

QSize XShmVideoWidget::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

bool XShmVideoWidget::PrepareWindow() {
  const auto window = static_cast<uint32_t>(winId());
  if (window == window_ && gc_) return true;
  if (gc_) xcb_free_gc(connection_, gc_);
  gc_ = 0;
  window_ = window;
  if (!window_) return false;
  const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection_, window_);
  const xcb_get_window_attributes_cookie_t attributesCookie =
      xcb_get_window_attributes(connection_, window_);
  const XcbPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection_, geometryCookie, nullptr));
  const XcbPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection_, attributesCookie, nullptr));
  depth_ = geometry ? geometry->depth : 0;
  const bool usable = geometry && attributes && (depth_ == 24 || depth_ == 32) &&
                      IsRgb32Visual(xcb_get_setup(connection_), attributes->visual);
  if (!usable) {
    Fail();
    return false;
  }
  gc_ = xcb_generate_id(connection_);
  // Black, opaque also on a window with alpha; no exposure events from copies.
  const uint32_t values[] = {depth_ == 32 ? 0xff000000u : 0u, 0u};
  xcb_create_gc(connection_, gc_, window_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
  return true;
}

void XShmVideoWidget::Put(bool again) {
  if (broken_ || !isVisible() || !PrepareWindow()) return;
  DetachRetired();
  const QSize size = DeviceSize();
  if (size.isEmpty()) return;
  const QImage picture = surface_->Image();
  if (!again && picture.cacheKey() == shownKey_) return;

  // The picture keeps its shape, centred with black bars; the engine converts it to that
  // fitted size, so normally it goes to the window as it is.
  const QRect window(QPoint(), size);
  const QRect placed = picture.isNull() ? window : PictureFit::FittedRect(picture.size(), window);
  QImage shown = picture;
  SharedImagePool::Segment segment = pool_->SegmentOf(picture);
  const SharedImagePool* owner = pool_.get();
  if (!picture.isNull() && (segment.shmId < 0 || picture.size() != placed.size())) {
    shown = copies_->Acquire(placed.size());
    if (!shown.isNull()) QPainter(&shown).drawImage(QRect(QPoint(), placed.size()), picture);
    segment = copies_->SegmentOf(shown);
    owner = copies_.get();
  }
  // The picture put last is read by now (its round trip came back long ago at video rates):
  // its buffer may go back to the pool.
  FinishInFlight();
  if (shown.isNull() || segment.shmId < 0) {
    FillBlack(window);
  } else {
    const uint32_t server = ServerSegment(owner, segment);
    if (!server) return;
    for (const QRect& bar : QRegion(window).subtracted(placed)) FillBlack(bar);
    const auto width = static_cast<uint16_t>(shown.width());
    const auto height = static_cast<uint16_t>(shown.height());
    xcb_shm_put_image(connection_, window_, gc_, width, height, 0, 0, width, height,
                      static_cast<int16_t>(placed.x()), static_cast<int16_t>(placed.y()), depth_,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, server, 0);
    inFlight_ = InFlight{shown, xcb_get_input_focus(connection_).sequence};
  }
  xcb_flush(connection_);
  shownKey_ = picture.cacheKey();
}

void XShmVideoWidget::FillBlack(const QRect& area) {
  const xcb_rectangle_t rectangle{static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                                  static_cast<uint16_t>(area.width()),
                                  static_cast<uint16_t>(area.height())};
  xcb_poly_fill_rectangle(connection_, window_, gc_, 1, &rectangle);
}

uint32_t XShmVideoWidget::ServerSegment(const SharedImagePool* pool,
                                        const SharedImagePool::Segment& segment) {
  const auto key = std::make_pair(pool, segment.serial);
  if (const auto it = attached_.find(key); it != attached_.end()) return it->second;
  const xcb_shm_seg_t id = AttachSegment(connection_, segment.shmId);
  if (!id) {
    Fail();
    return 0;
  }
  attached_.emplace(key, id);
  return id;
}

void XShmVideoWidget::FinishInFlight() {
  if (!inFlight_) return;
  XcbPtr<xcb_get_input_focus_reply_t>(
      xcb_get_input_focus_reply(connection_, {inFlight_->fence}, nullptr));
  inFlight_.reset();
}

void XShmVideoWidget::DetachRetired() {
  for (const auto* pool : {&pool_, &copies_}) {
    for (const uint64_t serial : (*pool)->TakeRetired()) {
      if (const auto it = attached_.find({pool->get(), serial}); it != attached_.end()) {
        xcb_shm_detach(connection_, it->second);
        attached_.erase(it);
      }
    }
  }
}

void XShmVideoWidget::Fail() {
  if (broken_) return;
  broken_ = true;
  FinishInFlight();
  if (failed_) QMetaObject::invokeMethod(this, failed_, Qt::QueuedConnection);
}
