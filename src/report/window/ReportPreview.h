#pragma once

#include <QString>

class QWidget;

// Shows the report page in the print preview: the page is loaded in a browser that is
// never seen, and once it has loaded (and half a second more for its pictures) the preview
// opens, from which the user prints or saves the page as PDF. Returns at once; the preview
// is modal to parent. User-interface thread only.
void OpenReportPreview(QWidget* parent, const QString& pagePath);
