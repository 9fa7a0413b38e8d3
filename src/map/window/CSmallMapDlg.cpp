#include "map/window/CSmallMapDlg.h"

#include "map/window/MapWindows.h"

namespace {
constexpr int kBackgroundId = 3012;
}

CSmallMapDlg::CSmallMapDlg(MapWindows& owner, const QUrl& pageUrl, QWebEngineProfile* profile,
                           QWidget* parent)
    : MapWindowBase(owner, MapWindowRole::Small, kSize, kBrowserRect, kBackgroundId, parent) {
  setObjectName(QStringLiteral("CSmallMapDlg"));
  deleteFilesTimer_.setSingleShot(true);
  connect(&deleteFilesTimer_, &QTimer::timeout, this, [this] { owner_.DeleteMapFiles(); });
  LoadPage(pageUrl, profile);
}

void CSmallMapDlg::PlaceOnShow() { owner_.Place(*this); }

void CSmallMapDlg::OnPageReady() { deleteFilesTimer_.start(kDeleteFilesMs); }
