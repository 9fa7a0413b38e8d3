#pragma once

#include <QString>

// Loads an HTML page in Qt WebEngine without showing it and prints it to a PDF file (A4,
// portrait). The file is replaced only by a complete PDF. Returns false with the reason in
// *error. Needs a running Qt GUI application.
bool PrintPageToPdf(const QString& pagePath, const QString& pdfPath, QString* error,
                    int timeoutMs = 60000);
