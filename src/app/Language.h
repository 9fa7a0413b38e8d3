#pragma once

// Language index: 0 Korean, 1 English, 2 Japanese, 3 Chinese. The texts come from the
// translation installed for the chosen language (app/Translation.h); the index stays where
// the fonts, the layout or a page variant depend on the language.
inline constexpr int kLanguageKorean = 0;
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageJapanese = 2;
inline constexpr int kLanguageChinese = 3;
inline constexpr int kBuildLanguageIndex = ROADLOG_LANGUAGE_INDEX;
static_assert(kBuildLanguageIndex >= 0 && kBuildLanguageIndex <= 3);

// The --lang code of each language index, and the name of its translation file
// (translations/roadlog_<code>.ts).
inline constexpr const char* kLanguageCodes[] = {"ko", "en", "ja", "zh"};
