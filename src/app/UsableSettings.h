#pragma once

#include "app/ViewerSettings.h"

// The settings as the window can use them: a volume or brightness outside 0..100, or a
// flag other than 0 or 1 (a hand-edited or damaged file), takes its default instead.
ViewerSettings UsableViewerSettings(const ViewerSettings& read);
