/*
 * Turns the catalogue's entry for a role and language into a QFont, with the language's CJK family
 * as fallback for glyphs the first family lacks.
 */
#include "ui/skin/SkinFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont SkinFont(skin::FontRole role, int languageIndex) {
  const skin::FontSpec spec = skin::MainFont(role, languageIndex);
  QFont font;
  font.setFamilies(
      {QString::fromLatin1(spec.family), QString::fromLatin1(skin::CjkFamily(languageIndex))});
  font.setPixelSize(skin::CellToPixelSize(spec.cellHeight));
  font.setBold(spec.bold);
  return font;
}

void PrepareSkinFonts() { QFontDatabase::families(); }
