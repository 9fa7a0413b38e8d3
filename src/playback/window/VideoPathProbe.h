#pragma once

#include <QString>

#include "playback/VideoPathRules.h"

// Asks the display once whether it offers OpenGL and with which renderer, and chooses the
// path video views take (ROADLOG_VIDEO forces one). User-interface thread only.
namespace VideoPathProbe {
// The path for a new video view.
VideoPath Choose();
// The GL renderer's name, empty when no context could be made.
QString Renderer();
}  // namespace VideoPathProbe
