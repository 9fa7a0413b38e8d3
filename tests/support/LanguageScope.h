#pragma once

#include <QCoreApplication>
#include <memory>

#include "app/Translation.h"

// For tests: the program's translation of a language installed while it lives, as the
// programs install it at start, and an application object for it when none runs yet.
class LanguageScope {
 public:
  explicit LanguageScope(int languageIndex) {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    translation_ = std::make_unique<InstalledTranslation>(languageIndex);
  }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;
  ~LanguageScope() { translation_.reset(); }

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
  std::unique_ptr<InstalledTranslation> translation_;
};
