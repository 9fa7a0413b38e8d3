/*
 * Keeps two map windows in step and holds the state they share. Calls from the program are
 * recorded first where a later page will need them (route, drive, last position, marker flag) and
 * then passed to both windows, so the hidden one stays current and a page that becomes ready later
 * can read the same values through the host interface. Signals from the windows come back through
 * Listen and either switch windows, become seek requests or change the stored state. A third
 * window, for captures, is handed that state only when a picture is prepared.
 */
#include "map/window/MapWindows.h"

#include <QWidget>

#include "map/MapRoute.h"
#include "map/MapState.h"
#include "map/window/LargeMapWindow.h"
#include "map/window/MapBrowserProfile.h"
#include "map/window/SmallMapWindow.h"
#include "ui/skin/ScreenWatch.h"

// The profile is a child of this object, while the windows get the main window as parent, so
// either side can be destroyed first. The windows receive this object as their host and read its
// state by reference.
MapWindows::MapWindows(QWidget* mainWindow, const MapWindowsSetup& setup, QObject* parent)
    : QObject(parent),
      mainWindow_(mainWindow),
      pageUrl_(MapPageUrl(setup.pagePath, setup.languageIndex, setup.tiles, kMapTileScheme)),
      deleteMapFiles_(setup.deleteMapFiles),
      profile_(new MapBrowserProfile(setup.tiles, setup.tileCacheRoot, this)) {
  small_ = new SmallMapWindow(*this, pageUrl_, profile_, mainWindow);
  large_ = new LargeMapWindow(*this, pageUrl_, profile_, mainWindow);
  Listen(small_);
  Listen(large_);
  connect(small_, &SmallMapWindow::mapFilesReleased, this, &MapWindows::DeleteMapFiles);
  connect(large_, &LargeMapWindow::closeRequested, this, &MapWindows::SwitchToSmall);
  // The capture page loads now, from the same files as the two map pages.
  capture_ = new CaptureMapWindow(pageUrl_, profile_, mainWindow);
  // A screen that went away or shrank may have left the large window off every screen.
  connect(new ScreenWatch(this), &ScreenWatch::changed, this, &MapWindows::KeepOnScreen);
  // Completes a deletion that DeleteMapFiles had to put off. Requests that arrived while the
  // capture page was loading share one flag, so the files are deleted once for all of them.
  connect(capture_, &CaptureMapWindow::pageSettled, this, [this] {
    if (deletePending_) {
      deletePending_ = false;
      if (deleteMapFiles_) deleteMapFiles_();
    }
  });
}

// The main window may already have destroyed its children; the guarded pointers are then null and
// these deletes do nothing. The profile goes later, with this object's own children.
MapWindows::~MapWindows() {
  // The pages go before the profile they were made with.
  delete small_.data();
  delete large_.data();
  delete capture_.data();
}

void MapWindows::Listen(MapWindowBase* window) {
  // The notice does not say which window sent it, so the window is captured for OnNotice, which
  // needs its role.
  connect(window, &MapWindowBase::noticeReceived, this,
          [this, window](const MapNotice& notice) { OnNotice(*window, notice); });
  connect(window, &MapWindowBase::pageReady, this, &MapWindows::OnPageReady);
  connect(window, &MapWindowBase::placeRequested, this, [this, window] { Place(*window); });
  connect(window, &MapWindowBase::keyCommand, this, &MapWindows::keyCommand);
}

MapWindowBase* MapWindows::Current() const {
  if (state_.size == u"0") return small_;
  return large_;
}

// Visibility is applied even when the flag stays the same, so SetShown(true) brings back a window
// that Hide() put away; the signal is sent only on a real change.
void MapWindows::SetShown(bool shown) {
  const bool changed = shown != shown_;
  shown_ = shown;
  if (MapWindowBase* current = Current()) current->setVisible(shown);
  if (changed) emit shownChanged(shown);
}

void MapWindows::ShowCurrent() {
  MapWindowBase* current = Current();
  if (shown_ && current && current->isHidden()) current->show();
}

// Prefers the rectangle last given to GlueTo, then the main window's own geometry, then a fixed
// 1024 x 600 area at the origin when there is no main window.
QRect MapWindows::Anchor() const {
  if (anchor_.isValid()) return anchor_;
  if (mainWindow_) return mainWindow_->geometry();
  return QRect(QPoint(0, 0), QSize(1024, 600));
}

// Hidden windows are skipped, because each asks for its place when shown and is then placed from
// the stored rectangle.
void MapWindows::GlueTo(const QRect& mainWindowRect) {
  anchor_ = mainWindowRect;
  if (small_ && small_->isVisible()) Place(*small_);
  if (large_ && large_->isVisible() && large_->IsDocked()) Place(*large_);
}

void MapWindows::Place(MapWindowBase& window) {
  const QRect anchor = Anchor();
  if (&window == small_.data()) {
    // With the main window's corner at (100, 50), the small window goes to (110, 92).
    window.move(anchor.topLeft() + SmallMapWindow::kOffset);
  } else if (&window == large_.data() && large_->IsDocked()) {
    // Left of the main window; where that is off the screen, as near to it as the screen allows.
    const QRect docked(anchor.left() + LargeMapWindow::kDockedLeft, anchor.top(), window.width(),
                       window.height());
    window.move(ScreenWatch::KeepOnScreen(docked, anchor.center(), mainWindow_).topLeft());
  }
}

void MapWindows::KeepOnScreen() {
  if (small_ && small_->isVisible()) Place(*small_);
  if (!large_ || !large_->isVisible()) return;
  if (large_->IsDocked()) {
    Place(*large_);
    return;
  }
  // An undocked window has no tie to the main window, so its own centre is the reference point.
  const QRect here = large_->geometry();
  large_->move(ScreenWatch::KeepOnScreen(here, here.center(), mainWindow_).topLeft());
}

void MapWindows::MoveTo(const GpsFix& fix) {
  // A fix that yields no map arguments leaves the last position as it was, so a page that becomes
  // ready later still gets a usable one.
  if (MoveMapArguments(fix)) lastPosition_ = fix;
  for (MapWindowBase* window :
       {static_cast<MapWindowBase*>(small_), static_cast<MapWindowBase*>(large_)}) {
    if (window) window->MoveTo(fix);
  }
}

void MapWindows::MoveTo(double latitude, double longitude) {
  GpsFix fix;
  fix.latitude = latitude;
  fix.longitude = longitude;
  fix.valid = true;
  MoveTo(fix);
}

void MapWindows::Hide() {
  if (small_) small_->hide();
  if (large_) large_->hide();
}

void MapWindows::SetInputEnabled(bool enabled) {
  // The main window loses activation to the map window the user clicked: that one keeps
  // taking input (its page would otherwise miss the release of the click).
  if (small_) small_->setEnabled(enabled || small_->isActiveWindow());
  if (large_) large_->setEnabled(enabled || large_->isActiveWindow());
}

void MapWindows::ShowMarker(const QString& marker) {
  markerShown_ = true;
  if (small_) small_->ShowMarker(marker);
  if (large_) large_->ShowMarker(marker);
}

QString MapWindows::MarkerWhenReady() const {
  return markerShown_ ? state_.marker : QStringLiteral("0");
}

void MapWindows::CenterOn(const QString& latitude, const QString& longitude) {
  if (small_) small_->CenterOn(latitude, longitude);
  if (large_) large_->CenterOn(latitude, longitude);
}

void MapWindows::FolderLoaded() {
  ShowMarker(state_.marker);
  CenterOn(DefaultMapLatitude(), DefaultMapLongitude());
}

void MapWindows::SetRoute(const std::vector<GpsFix>& fixes) {
  route_ = fixes;
  routeJson_ = RouteJson(fixes);
  if (small_) small_->SetRoute(routeJson_);
  if (large_) large_->SetRoute(routeJson_);
}

// Without recordings the stored text stays empty, which is how the host reports no drive, while
// loaded pages are sent "{}" to remove the old one.
void MapWindows::SetDrive(MapDrive drive) {
  drive_ = std::move(drive);
  driveJson_ = drive_.recordings.empty() ? QString() : DriveRouteJson(drive_);
  const QString json = driveJson_.isEmpty() ? QStringLiteral("{}") : driveJson_;
  if (small_) small_->SetDriveRoute(json);
  if (large_) large_->SetDriveRoute(json);
}

void MapWindows::SwitchToLarge() {
  // The size text changes before the windows do, so Current() already answers with the large one
  // while they hide and show.
  state_.size = QStringLiteral("1");
  if (small_) small_->hide();
  if (large_) large_->show();
}

void MapWindows::SwitchToSmall() {
  state_.size = QStringLiteral("0");
  if (small_) small_->show();
  if (large_) large_->hide();
}

void MapWindows::OnNotice(MapWindowBase& window, const MapNotice& notice) {
  switch (notice.kind) {
    case MapNoticeKind::SwitchWindow:
      if (window.Role() == MapWindowRole::Small) {
        SwitchToLarge();
      } else if (window.Role() == MapWindowRole::Large) {
        SwitchToSmall();
      }
      break;
    case MapNoticeKind::RouteClick:
      // A negative result means the route has no matching second, and the click is then ignored.
      if (const int second = NearestSecond(route_, notice.latitude, notice.longitude);
          second >= 0) {
        emit seekRequested(second);
      }
      break;
    case MapNoticeKind::DriveClick:
      if (const std::optional<MapDrivePlace> place =
              NearestDrivePlace(drive_, notice.latitude, notice.longitude)) {
        emit driveSeekRequested(place->recordIndex, place->second);
      }
      break;
    // Every other kind of notice goes into the shared state, where both windows and the next
    // capture read it.
    default:
      ApplyMapNotice(state_, notice);
      break;
  }
}

void MapWindows::OnPageReady() {
  ++readyCount_;
  emit pageReady();
}

void MapWindows::DeleteMapFiles() {
  if (capture_ && !capture_->IsSettled()) {
    deletePending_ = true;
    return;
  }
  if (deleteMapFiles_) deleteMapFiles_();
}

void MapWindows::PrepareCapture(const GpsFix& fix) {
  if (capture_) capture_->Prepare(state_, fix, routeJson_);
}

// When the capture window is gone, the callback gets a null picture at once, so a caller waiting
// for it can go on.
void MapWindows::TakeCapture(std::function<void(const QImage&)> done) {
  if (capture_) {
    capture_->TakePicture(std::move(done));
  } else if (done) {
    done(QImage());
  }
}
