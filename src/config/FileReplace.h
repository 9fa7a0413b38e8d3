#pragma once

#include <QByteArrayView>
#include <QString>

// Writes a whole file safely: the bytes go to a temporary file in the same folder, which is
// flushed to the medium and then renamed over the old file. Any failure (folder missing or
// read-only, medium full) leaves the old file as it was and returns false with a readable
// reason in *error.
bool ReplaceFileContents(const QString& path, QByteArrayView bytes, QString* error = nullptr);
