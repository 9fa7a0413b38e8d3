#pragma once

#include <QString>
#include <QStringList>
#include <QWebEnginePage>
#include <functional>

#include "map/MapNotice.h"

class QWebChannel;

// The page side of a map browser: calls the page's script functions by name, and turns what
// the page tells (its notifications, and every attempt to navigate away) into MapNotices
// through ParseMapNotice. Only the page itself may load; every other navigation is
// cancelled. Script errors and console output are never shown. User-interface thread only.
class MapWebPage : public QWebEnginePage {
  Q_OBJECT
 public:
  MapWebPage(QWebEngineProfile* profile, MapWindowRole role, QObject* parent = nullptr);

  MapWindowRole Role() const { return role_; }

  // Calls `name` with the texts as string arguments. `done`, when given, later receives
  // true when the function exists and ran without throwing, false otherwise. Returns
  // false (and calls nothing) for a name that is no plain identifier.
  bool CallScript(const QString& name, const QStringList& args = {},
                  std::function<void(bool)> done = nullptr);

 signals:
  // A notification that asks for something (kind other than None).
  void noticeReceived(const MapNotice& notice);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int lineNumber, const QString& sourceId) override;

 private:
  void Take(const QString& text);

  MapWindowRole role_;
  QWebChannel* channel_;
};
