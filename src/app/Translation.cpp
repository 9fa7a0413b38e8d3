/*
 * Ties an installed Qt translator to the life of an object. Both constructors go through Install,
 * and installed_ records its success so that the destructor removes only what was installed.
 */
#include "app/Translation.h"

#include <QCoreApplication>
#include <QFile>

#include "app/Language.h"

InstalledTranslation::InstalledTranslation(int languageIndex) {
  if (languageIndex < 0 || languageIndex > 3 || languageIndex == kLanguageEnglish) return;
  Install(ResourcePath(languageIndex));
}

InstalledTranslation::InstalledTranslation(const QString& qmPath) { Install(qmPath); }

InstalledTranslation::~InstalledTranslation() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

QString InstalledTranslation::ResourcePath(int languageIndex) {
  // Index 2 gives ":/i18n/roadlog_ja.qm"; an index outside 0 to 3 uses the English code instead of
  // reading past the array.
  return QStringLiteral(":/i18n/roadlog_%1.qm")
      .arg(QLatin1String(kLanguageCodes[languageIndex < 0 || languageIndex > 3 ? kLanguageEnglish
                                                                               : languageIndex]));
}

void InstalledTranslation::Install(const QString& path) {
  if (QFile::exists(path) && translator_.load(path)) {
    installed_ = QCoreApplication::installTranslator(&translator_);
  }
}
