#include "report/window/ReportPreview.h"

#include <QEventLoop>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSize>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

namespace {

// Delay between the page's load and the preview, as the print window of the viewer waits.
constexpr int kPreviewDelayMs = 500;
constexpr int kPrintDpi = 300;
// The hidden browser's size: printing lays the page out for the paper, not for the view.
constexpr QSize kLayoutViewSize{1, 1};

void ShowPreview(QWebEngineView* view, QWidget* parent) {
  QPrinter printer;
  // The browser hands each page over as a picture at this resolution: enough for the
  // camera pictures, and far quicker to lay out in the preview than 1200 dpi.
  printer.setResolution(kPrintDpi);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QPrintPreviewDialog preview(&printer, parent);
  // The preview paints synchronously; the browser prints asynchronously, so each painting
  // waits for the browser to finish.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, view, [view](QPrinter* target) {
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    view->print(target);
    loop.exec();
  });
  preview.exec();
}

}  // namespace

void OpenReportPreview(QWidget* parent, const QString& pagePath) {
  // The browser that lays the page out is a window of its own, drawn but never put on the
  // screen, owned by parent (gone with it). It must not sit inside parent: the browser
  // draws through a texture, and a texture-drawn child makes Qt re-create its top-level
  // window's native window, which Qt does not survive when that window holds native child
  // windows of its own, as the main window's shared-memory video views are.
  auto* view = new QWebEngineView();
  view->setParent(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                              Qt::WindowTransparentForInput);
  view->setAttribute(Qt::WA_DontShowOnScreen);
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->resize(kLayoutViewSize);
  QPointer<QWidget> owner(parent);
  QObject::connect(view, &QWebEngineView::loadFinished, view, [view, owner](bool) {
    QTimer::singleShot(kPreviewDelayMs, view, [view, owner] {
      ShowPreview(view, owner);
      view->close();
    });
  });
  view->load(QUrl::fromLocalFile(pagePath));
  view->show();
}
