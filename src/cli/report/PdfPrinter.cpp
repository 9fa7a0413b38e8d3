/*
 * Makes Qt WebEngine's asynchronous load and print look like one blocking call. A local event loop
 * runs until the load fails, the print delivers its bytes or the timer fires, and the two flags
 * then tell which of these happened. The PDF is held in memory and reaches the disk only at the
 * end.
 */
#include "PdfPrinter.h"

#include <QEventLoop>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include "config/FileReplace.h"

bool PrintPageToPdf(const QString& pagePath, const QString& pdfPath, QString* error,
                    int timeoutMs) {
  QWebEnginePage page;
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  bool loaded = false;
  bool printed = false;
  QByteArray pdf;
  QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
    loaded = ok;
    if (!ok) {
      loop.quit();
      return;
    }
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    page.printToPdf(
        [&](const QByteArray& bytes) {
          pdf = bytes;
          printed = true;
          loop.quit();
        },
        layout);
  });
  // One time limit covers loading and printing together.
  timeout.start(timeoutMs);
  page.load(QUrl::fromLocalFile(pagePath));
  loop.exec();
  // A timer that is still active did not end the loop, so the load itself failed.
  if (!loaded) {
    *error = timeout.isActive() ? QStringLiteral("cannot load the report page %1").arg(pagePath)
                                : QStringLiteral("the report page did not load in time");
    return false;
  }
  // A timeout during printing also ends up here, with loaded already true.
  if (!printed || pdf.isEmpty()) {
    *error = QStringLiteral("the report page could not be printed");
    return false;
  }
  return ReplaceFileContents(pdfPath, pdf, error);
}
