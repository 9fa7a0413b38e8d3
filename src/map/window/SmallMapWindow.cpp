/*
 * Loads its page on construction and, once the page is ready, lets a one-shot timer emit the
 * release signal.
 */
#include "map/window/SmallMapWindow.h"

#include "ui/skin/SkinCatalogue.h"

SmallMapWindow::SmallMapWindow(const MapWindowHost& host, const QUrl& pageUrl,
                               QWebEngineProfile* profile, QWidget* parent)
    : MapWindowBase(host, MapWindowRole::Small, kSize, kBrowserRect, skin::bitmap::kSmallMapWindow,
                    parent) {
  setObjectName(QStringLiteral("SmallMapWindow"));
  deleteFilesTimer_.setSingleShot(true);
  connect(&deleteFilesTimer_, &QTimer::timeout, this, &SmallMapWindow::mapFilesReleased);
  LoadPage(pageUrl, profile);
}

// A second ready report within the four seconds restarts the wait, so one signal follows, counted
// from the later report.
void SmallMapWindow::OnPageReady() { deleteFilesTimer_.start(kDeleteFilesMs); }
