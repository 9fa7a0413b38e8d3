#pragma once

#include <QString>

// Headless still: opens the file, seeks exactly to `seconds` (a time past the end gives the
// last picture), saves the front picture to outPath and, for a two-stream file, the rear
// picture to outPath with ".rear" before the extension. The pictures are written in the
// format the extension names, or as PNG when it names none Qt can write ("pic", and its
// "pic.rear"). Returns the process exit code (0 saved, 1 failed) and says why on stderr.
int GrabAt(const QString& file, double seconds, const QString& outPath);

// "pic.png" -> "pic.rear.png"; "pic" -> "pic.rear".
QString RearPath(const QString& outPath);
