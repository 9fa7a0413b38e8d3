#pragma once

#include <QFont>

#include "ui/skin/SkinCatalogue.h"

// The window font of a role in a language, as the skin catalogue describes it.
QFont SkinFont(skin::FontRole role, int languageIndex);

// Loads the font database, which a program's first text measurement otherwise waits for. Any
// thread may call it: a window has it loaded on another thread while it builds its controls.
void PrepareSkinFonts();
