#include "map/window/SmallMapWindow.h"

#include "map/window/MapWindows.h"
#include "ui/skin/SkinCatalogue.h"

SmallMapWindow::SmallMapWindow(MapWindows& owner, const QUrl& pageUrl, QWebEngineProfile* profile,
                           QWidget* parent)
    : MapWindowBase(owner, MapWindowRole::Small, kSize, kBrowserRect, skin::bitmap::kSmallMapWindow,
                    parent) {
  setObjectName(QStringLiteral("SmallMapWindow"));
  deleteFilesTimer_.setSingleShot(true);
  connect(&deleteFilesTimer_, &QTimer::timeout, this, [this] { owner_.DeleteMapFiles(); });
  LoadPage(pageUrl, profile);
}

void SmallMapWindow::PlaceOnShow() { owner_.Place(*this); }

void SmallMapWindow::OnPageReady() { deleteFilesTimer_.start(kDeleteFilesMs); }
