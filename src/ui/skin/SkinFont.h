#pragma once

#include <QFont>

#include "ui/skin/SkinCatalogue.h"

// The window font of a role in a language, as the skin catalogue describes it.
QFont SkinFont(skin::FontRole role, int languageIndex);
