#pragma once

#include <QString>
#include <QTranslator>

// The program's texts in one language while it lives: loads the translation built into the
// program (":/i18n/roadlog_<code>.qm", compiled from translations/roadlog_<code>.ts) and
// installs it in the application. English is the language of the source texts and needs no
// file; a text a translation lacks (absent or unfinished in its .ts) stays English.
// Create it after the application object, on its thread.
class InstalledTranslation {
 public:
  explicit InstalledTranslation(int languageIndex);
  // A translation file by path, for tests of translation files themselves.
  explicit InstalledTranslation(const QString& qmPath);
  ~InstalledTranslation();
  InstalledTranslation(const InstalledTranslation&) = delete;
  InstalledTranslation& operator=(const InstalledTranslation&) = delete;

  // True when a translation file was found and installed (false for English).
  bool IsInstalled() const { return installed_; }

  // Where the translation of a language is built into the program.
  static QString ResourcePath(int languageIndex);

 private:
  void Install(const QString& path);

  QTranslator translator_;
  bool installed_ = false;
};
