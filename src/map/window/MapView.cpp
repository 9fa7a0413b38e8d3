#include "map/window/MapView.h"

#include <QChildEvent>

MapView::MapView(QWebEngineProfile* profile, MapWindowRole role, QWidget* parent)
    : QWebEngineView(parent), page_(new MapWebPage(profile, role, this)) {
  setPage(page_);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(page_, &QWebEnginePage::loadStarted, this, [this] { readyState_ = kLoading; });
  connect(page_, &QWebEnginePage::loadFinished, this,
          [this](bool ok) { readyState_ = ok ? kComplete : kUninitialized; });
}

void MapView::Navigate(const QUrl& url) {
  readyState_ = kLoading;
  page_->load(url);
}

void MapView::Refresh() {
  readyState_ = kLoading;
  page_->triggerAction(QWebEnginePage::Reload);
}

void MapView::SetKeyFilter(QObject* filter) {
  keyFilter_ = filter;
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(filter);
}

bool MapView::event(QEvent* event) {
  // The engine draws into child widgets that it creates when a page loads; keys reach them
  // directly, so the filter follows every child as it appears.
  if (event->type() == QEvent::ChildPolished && keyFilter_) {
    if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
      child->installEventFilter(keyFilter_);
    }
  }
  return QWebEngineView::event(event);
}
