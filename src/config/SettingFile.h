#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "config/ConfigRecord.h"

// The camera's setting file "Setting.cfg": line-oriented text in code page 949, in a Korean
// or an English form. Section headers start with a square bullet; each item is a label line
// followed by a value line whose first pair of square brackets holds the value.

// File language: 0 Korean, any other value English. It starts as the user-interface
// language index, so Japanese and Chinese builds write the English form.
inline constexpr int kSettingFileKorean = 0;
inline constexpr int kSettingFileEnglish = 1;

// The camera writes files of about 2 KB; reading stops after this many bytes, so a huge or
// endless file cannot hold the reader up.
inline constexpr qsizetype kMaxSettingFileBytes = qsizetype{64} * 1024;

// The free texts of the header are cut to this many bytes of the code page.
inline constexpr int kMaxFreeTextBytes = 63;

// The whole file for the record in the file language, byte for byte.
QByteArray BuildSettingFile(const ConfigRecord& record, int fileLanguage);

// Language of file content: the last line holding a language mark decides; without a mark
// the result is startLanguage.
int DetectSettingTextLanguage(QByteArrayView content, int startLanguage);

// Fills the record from file content in the given file language. Items the content does
// not mention keep their values; invalid numbers take each item's fallback.
void ParseSettingFile(QByteArrayView content, int fileLanguage, ConfigRecord& record);

// DetectSettingTextLanguage on a file: the user-interface language when the file cannot be
// read, else the language of its content.
int DetectSettingFileLanguage(const QString& path, int uiLanguage);

// ParseSettingFile on a file (at most kMaxSettingFileBytes of it). Returns false, leaving
// the record as it was, when the file cannot be read.
bool ReadSettingFile(const QString& path, int fileLanguage, ConfigRecord& record);

// Writes the setting file of the configuration folder (creating a drive root's "SYSTEM"
// folder) in the file language. The old file is replaced only once the new one is
// complete; on failure it is untouched and *error says why.
bool WriteSettingFile(const QString& configFolder, const ConfigRecord& record, int fileLanguage,
                      QString* error = nullptr);
