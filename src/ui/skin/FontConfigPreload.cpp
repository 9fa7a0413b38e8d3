#include "ui/skin/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the configuration once per process; a second caller finds it loaded, and
// two callers at once are safe (one of the two loads is dropped).
FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}
