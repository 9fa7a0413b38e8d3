#pragma once

#include <array>
#include <QString>

// Language index: 0 Korean, 1 English, 2 Japanese, 3 Chinese. Fixed for a build; functions
// that produce texts take it as a parameter so every language can be exercised.
inline constexpr int kLanguageKorean = 0;
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageJapanese = 2;
inline constexpr int kLanguageChinese = 3;
inline constexpr int kBuildLanguageIndex = ROADLOG_LANGUAGE_INDEX;
static_assert(kBuildLanguageIndex >= 0 && kBuildLanguageIndex <= 3);

// A user-visible text in the four languages, indexed by the language index.
using TextTable = std::array<const char16_t*, 4>;

inline QString Tr(const TextTable& table, int languageIndex = kBuildLanguageIndex) {
  return QString::fromUtf16(table[static_cast<size_t>(languageIndex)]);
}
