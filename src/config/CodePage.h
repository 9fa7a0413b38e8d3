#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Conversions between the program's strings and a legacy double-byte code page through
// iconv. The camera's setting file is kept in code page 949 so Korean files written on the
// camera and on Korean Windows machines match byte for byte.
inline constexpr const char* kSettingFileCodePage = "CP949";

// Encodes text in the code page. A character the code page cannot hold becomes '?', as the
// system converters of the camera's desktop tools do. With maxBytes >= 0 the result is cut
// to at most that many bytes, never inside a double-byte character.
QByteArray EncodeCodePage(const QString& text, const char* codePage, int maxBytes = -1);

// Decodes bytes of the code page. A byte that starts no valid character, or an incomplete
// character at the end, becomes U+FFFD and decoding goes on with the next byte.
QString DecodeCodePage(QByteArrayView bytes, const char* codePage);

// The code page of a user-interface language, the one the memo limit is counted in:
// Korean 949, English 1252, Japanese 932, Chinese 936. Other indexes give the build's.
const char* LanguageCodePage(int languageIndex);
