/*
 * Draws the map page off screen and hands over one picture for each prepared moment. The
 * constructor starts loading, and OnLoadFinished retries until the page is there or the tries run
 * out. Prepare then pushes the state into the page and starts both the poll and the deadline,
 * either of which can set drawn_, while TakePicture sets done_. Deliver runs once both are set,
 * whichever came first, and clears prepared_, so the next picture needs its own Prepare.
 */
#include "map/window/CaptureMapWindow.h"

#include <QPointer>
#include <QTimer>

#include "map/MapRoute.h"
#include "map/window/MapView.h"

namespace {

// True once the shown tile layer of the shown map has no tile left to load and has loaded
// or failed at least one (a map that has not laid out its tiles yet has none loading).
constexpr const char* kTilesDrawnProbe = R"JS(
(function () {
  if (typeof map_google === "undefined" || !map_google) return false;
  var map = map_mode === 1 && map_daum ? map_daum : map_google;
  var layer = shownLayer(map);
  if (!layer) return true;
  return !layer.isLoading() && ((layer.loadedTiles || 0) + (layer.failedTiles || 0)) > 0;
})()
)JS";

}  // namespace

CaptureMapWindow::CaptureMapWindow(const QUrl& pageUrl, QWebEngineProfile* profile, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      browser_(new MapView(profile, MapWindowRole::Capture, this)),
      pageUrl_(pageUrl) {
  setObjectName(QStringLiteral("CaptureMapWindow"));
  // Drawn when shown, but never put on the screen.
  setAttribute(Qt::WA_DontShowOnScreen);
  setFixedSize(kSize);
  browser_->setGeometry(QRect(QPoint(0, 0), kSize));
  reloadTimer_.setSingleShot(true);
  deadline_.setSingleShot(true);
  pollTimer_.setInterval(kDrawPollMs);
  connect(&reloadTimer_, &QTimer::timeout, this, [this] {
    ++loads_;
    browser_->Navigate(pageUrl_);
  });
  connect(&pollTimer_, &QTimer::timeout, this, &CaptureMapWindow::PollDrawn);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    // Out of time: the picture is what the page has drawn so far.
    pollTimer_.stop();
    drawn_ = true;
    if (done_) Deliver();
  });
  connect(browser_->page(), &QWebEnginePage::loadFinished, this, &CaptureMapWindow::OnLoadFinished);
  browser_->Navigate(pageUrl_);
}

void CaptureMapWindow::OnLoadFinished(bool ok) {
  if (pageReady_) return;  // the page navigates only to itself once loaded
  if (ok) {
    pageReady_ = true;
  } else if (loads_ < kMaxLoads) {
    // loads_ starts at 1 for the constructor's load, so kMaxLoads = 3 allows two reloads, each a
    // second after a failure. A third failure falls through and settles the window without a ready
    // page.
    reloadTimer_.start(kReloadDelayMs);
    return;
  }
  if (!settled_) {
    settled_ = true;
    emit pageSettled();
  }
}

void CaptureMapWindow::Prepare(const MapState& state, const GpsFix& fix, const QString& routeJson) {
  if (!pageReady_) return;
  show();
  MapWebPage* page = browser_->WebPage();
  // An empty text is not JSON, so a missing route goes out as an array without segments.
  page->CallScript(QStringLiteral("setRoute"),
                   {routeJson.isEmpty() ? QStringLiteral("[]") : routeJson});
  if (const auto texts = MoveMapArguments(fix)) {
    page->CallScript(QStringLiteral("moveMap"), {texts->latitude, texts->longitude});
  }
  page->CallScript(QStringLiteral("changeZoom"), {state.googleZoom, state.daumLevel});
  page->CallScript(QStringLiteral("changeMapStyle"), {state.style});
  page->CallScript(QStringLiteral("changeMapMode"), {state.service});
  page->CallScript(QStringLiteral("setMarker"), {QStringLiteral("1")});
  page->CallScript(QStringLiteral("setPrintMapOptions"));
  // Starts a new round: an earlier drawing no longer counts, and polling_ is cleared so that the
  // first tick asks the page even if an earlier question is still unanswered.
  prepared_ = true;
  drawn_ = false;
  polling_ = false;
  deadline_.start(kDrawWaitMs);
  pollTimer_.start();
}

void CaptureMapWindow::PollDrawn() {
  if (polling_ || drawn_) return;  // one question at a time
  polling_ = true;
  // The answer comes later, when the window may be gone, so the guard is tested before any member
  // is touched.
  QPointer<CaptureMapWindow> self(this);
  browser_->page()->runJavaScript(QString::fromLatin1(kTilesDrawnProbe),
                                  [this, self](const QVariant& drawn) {
                                    if (!self) return;
                                    polling_ = false;
                                    // An answer that arrives after the deadline or Deliver has
                                    // stopped the poll is dropped here.
                                    if (!drawn.toBool() || !pollTimer_.isActive()) return;
                                    pollTimer_.stop();
                                    QTimer::singleShot(kSettleMs, this, [this] {
                                      // Tiles found at 3900 ms would settle at 4150 ms, but the
                                      // deadline at 4000 ms comes first and has then already
                                      // marked the map drawn; the inactive deadline_ ends this
                                      // step.
                                      if (!prepared_ || !deadline_.isActive()) return;
                                      deadline_.stop();
                                      drawn_ = true;
                                      if (done_) Deliver();
                                    });
                                  });
}

void CaptureMapWindow::TakePicture(std::function<void(const QImage&)> done) {
  if (!done) return;
  if (!prepared_) {
    // The null image is sent from the event loop after this call has returned. The timer is bound
    // to this window, so destroying the window first drops the answer.
    QTimer::singleShot(0, this, [done = std::move(done)] { done(QImage()); });
    return;
  }
  if (done_) done_(QImage());
  done_ = std::move(done);
  if (drawn_) Deliver();
}

void CaptureMapWindow::Deliver() {
  QImage picture = grab().toImage();
  // On a display scaled by 2 the grab has 600 x 900 pixels; it is brought back to 300 x 450.
  if (!picture.isNull() && picture.size() != kSize) {
    picture = picture.scaled(kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  prepared_ = false;
  drawn_ = false;
  deadline_.stop();
  pollTimer_.stop();
  hide();
  // The callback is moved out and the round closed before it runs, so it may itself call Prepare
  // and TakePicture for a next picture.
  auto done = std::move(done_);
  done_ = nullptr;
  done(picture.convertToFormat(QImage::Format_RGB32));
}
