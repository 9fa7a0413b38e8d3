#pragma once

#include <QString>

// Headless still: opens the file, seeks exactly to `seconds`, saves the front picture to
// outPath and, for a two-stream file, the rear picture to outPath with ".rear" before the
// extension. Returns the process exit code (0 saved, 1 failed) and says why on stderr.
int GrabAt(const QString& file, double seconds, const QString& outPath);

// "pic.png" -> "pic.rear.png"; "pic" -> "pic.rear".
QString RearPath(const QString& outPath);
