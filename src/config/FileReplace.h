#pragma once

#include <QByteArrayView>
#include <QString>

// Writes a whole file safely: the bytes go to a temporary file in the same folder, which is
// flushed to the medium and then renamed over the old file. Any failure (folder missing or
// read-only, medium full) leaves the old file as it was and returns false with a readable
// reason in *error. A path that is a symbolic link is refused (nothing is written): the
// card's files are never written through a link, which may point anywhere.
bool ReplaceFileContents(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// The reason ReplaceFileContents refuses path when it is a symbolic link; empty otherwise.
QString SymbolicLinkRefusal(const QString& path);
