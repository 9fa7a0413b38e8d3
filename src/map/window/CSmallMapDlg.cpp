/*
 * Sets up the small map window on its base class, leaves its placing to the owner, and has the
 * owner delete the map files a set time after the page is ready.
 */
#include "map/window/CSmallMapDlg.h"

#include "map/window/MapWindows.h"
#include "ui/skin/SkinCatalogue.h"

CSmallMapDlg::CSmallMapDlg(MapWindows& owner, const QUrl& pageUrl, QWebEngineProfile* profile,
                           QWidget* parent)
    : MapWindowBase(owner, MapWindowRole::Small, kSize, kBrowserRect, skin::bitmap::kSmallMapWindow,
                    parent) {
  setObjectName(QStringLiteral("CSmallMapDlg"));
  deleteFilesTimer_.setSingleShot(true);
  connect(&deleteFilesTimer_, &QTimer::timeout, this, [this] { owner_.DeleteMapFiles(); });
  LoadPage(pageUrl, profile);
}

void CSmallMapDlg::PlaceOnShow() { owner_.Place(*this); }

// A call during the wait starts it anew.
void CSmallMapDlg::OnPageReady() { deleteFilesTimer_.start(kDeleteFilesMs); }
