// Feeds arbitrary bytes to the setting-file reader in both languages. Whatever it reads,
// writing the record and reading it back must give the same values.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "config/ConfigRecord.h"
#include "config/SettingFile.h"

namespace {

// The fields the reader validates; the reset request is never read back.
bool SameReadValues(const ConfigRecord& a, const ConfigRecord& b) {
  for (const ConfigField& field : ConfigFields()) {
    if (field.member == &ConfigRecord::factoryReset) continue;
    if (a.*field.member != b.*field.member) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const int language = DetectSettingTextLanguage(content, 2);
  if (language != 2 && language != kSettingFileKorean && language != kSettingFileEnglish) {
    std::abort();
  }
  for (const int fileLanguage : {kSettingFileKorean, kSettingFileEnglish}) {
    ConfigRecord record;
    ParseSettingFile(content, fileLanguage, record);
    ConfigRecord again;
    ParseSettingFile(BuildSettingFile(record, fileLanguage), fileLanguage, again);
    if (!SameReadValues(record, again)) std::abort();
  }
  return 0;
}
