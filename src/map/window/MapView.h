#pragma once

#include <QUrl>
#include <QWebEngineView>

#include "map/MapNotice.h"
#include "map/window/MapWebPage.h"

// A browser control in a program window, with the operations the map windows use: load an
// address, tell how far loading has come, reload. Its page is a MapWebPage of the given
// role. Key presses meant for the page are first offered to the key filter, which may
// swallow them. User-interface thread only.
class MapView : public QWebEngineView {
  Q_OBJECT
 public:
  enum ReadyState { kUninitialized = 0, kLoading = 1, kInteractive = 3, kComplete = 4 };

  MapView(QWebEngineProfile* profile, MapWindowRole role, QWidget* parent = nullptr);

  MapWebPage* WebPage() const { return page_; }
  void Navigate(const QUrl& url);
  int ReadyState() const { return readyState_; }
  void Refresh();
  // Every key press and release inside the browser goes to filter->eventFilter first.
  void SetKeyFilter(QObject* filter);

 protected:
  bool event(QEvent* event) override;

 private:
  MapWebPage* page_;
  QObject* keyFilter_ = nullptr;
  int readyState_ = kUninitialized;
};
