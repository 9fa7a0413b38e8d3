#include "map/window/MapWindowBase.h"

#include <QKeyEvent>
#include <QPainter>

#include "map/MapRoute.h"
#include "map/MapState.h"
#include "map/window/MapView.h"
#include "map/window/MapWindowHost.h"
#include "ui/skin/SkinBitmaps.h"

MapWindowBase::MapWindowBase(const MapWindowHost& host, MapWindowRole role, QSize size,
                             QRect browserRect, int backgroundId, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      host_(host),
      role_(role),
      browserRect_(browserRect),
      background_(LoadSkinBitmap(backgroundId)) {
  setFixedSize(size);
  setFocusPolicy(Qt::StrongFocus);
  readyTimer_.setSingleShot(true);
  connect(&readyTimer_, &QTimer::timeout, this, &MapWindowBase::PollReady);
}

void MapWindowBase::LoadPage(const QUrl& url, QWebEngineProfile* profile) {
  browser_ = new MapView(profile, role_, this);
  browser_->SetKeyFilter(this);
  connect(browser_->WebPage(), &MapWebPage::noticeReceived, this, &MapWindowBase::noticeReceived);
  // The browser takes its place only once the page is ready.
  browser_->setGeometry(0, 0, 0, 0);
  browser_->Navigate(url);
  readyTimer_.start(kFirstPollMs);
}

void MapWindowBase::PollReady() {
  if (browser_->ReadyState() >= MapView::kInteractive) {
    pageReady_ = true;
    browser_->setGeometry(browserRect_);
    // The marker stays hidden until a folder is loaded or the window is shown again; a folder
    // loaded while the page was still loading shows it now.
    CallScript(QStringLiteral("setMarker"), {host_.MarkerWhenReady()});
    const QString route = host_.RouteText();
    if (!route.isEmpty()) SetRoute(route);
    const QString drive = host_.DriveRouteText();
    if (!drive.isEmpty()) SetDriveRoute(drive);
    // A show that came before the page was ready pushes its state now instead of losing it.
    if (pushWhenReady_) {
      pushWhenReady_ = false;
      PushState(false);
      if (firstShow_) {
        firstShow_ = false;
        CallScript(FirstShowOptions());
      }
    }
    // Playback that moved the marker before the page was up: the map goes there now rather
    // than at the next move, which a paused recording never makes.
    if (const std::optional<GpsFix>& position = host_.LastPosition()) MoveTo(*position);
    emit pageReady();
    OnPageReady();
    return;
  }
  // Not there yet: look again in a second, for as long as it takes. A load that failed is
  // tried again; one still under way is left to finish (reloading it would start it over).
  if (browser_->ReadyState() == MapView::kUninitialized) browser_->Refresh();
  readyTimer_.start(kRepollMs);
}

void MapWindowBase::CallScript(const QString& name, const QStringList& args,
                               std::function<void(bool)> done) {
  if (!pageReady_ || !browser_) {
    if (done) done(false);
    return;
  }
  if (!browser_->WebPage()->CallScript(name, args, done) && done) done(false);
}

void MapWindowBase::MoveTo(const GpsFix& fix) {
  if (const auto texts = MoveMapArguments(fix)) {
    CallScript(QStringLiteral("moveMap"), {texts->latitude, texts->longitude});
  }
}

void MapWindowBase::CenterOn(const QString& latitude, const QString& longitude) {
  CallScript(QStringLiteral("centerMap"), {latitude, longitude});
}

void MapWindowBase::ShowMarker(const QString& marker) {
  CallScript(QStringLiteral("setMarker"), {marker});
}

void MapWindowBase::SetRoute(const QString& routeJson) {
  CallScript(QStringLiteral("setRoute"), {routeJson});
}

void MapWindowBase::SetDriveRoute(const QString& driveJson) {
  CallScript(QStringLiteral("setDriveRoute"), {driveJson});
}

void MapWindowBase::PushState(bool withMarker) {
  for (const ScriptCall& call : MapStateCalls(host_.State())) {
    if (!withMarker && call.name == u"setMarker") continue;
    CallScript(call.name, call.args);
  }
}

void MapWindowBase::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // a window system re-show, not the program's
  OnShow();
  emit placeRequested();
  if (!pageReady_) {
    pushWhenReady_ = true;
    return;
  }
  PushState(true);
  if (firstShow_) {
    firstShow_ = false;
    CallScript(FirstShowOptions());
  }
}

void MapWindowBase::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window the user clicked takes input. It is not disabled again when it loses
  // activation: Qt activates the next window before it deactivates this one, so the main
  // window's activation, which enables the map windows, would come first and be undone.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) setEnabled(true);
}

void MapWindowBase::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), QColor(34, 34, 36));
  } else {
    painter.drawPixmap(0, 0, background_);
  }
}

void MapWindowBase::HandleKey(const QKeyEvent& event) {
  // Keys of the table go to the viewer; every other key is swallowed.
  const KeyCommand command = CommandOfKey(event.key(), event.modifiers());
  if (command != KeyCommand::kNone) emit keyCommand(command);
}

void MapWindowBase::keyPressEvent(QKeyEvent* event) {
  HandleKey(*event);
  event->accept();
}

bool MapWindowBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    HandleKey(*static_cast<QKeyEvent*>(event));
    return true;  // nothing reaches the page
  }
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // keep window shortcuts from taking keys meant for this window
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
