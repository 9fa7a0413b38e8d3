#include "config/VersionText.h"

#include "app/Language.h"

QString VersionBoxText(int languageIndex, const QString& hardwareVersion,
                       const QString& softwareVersion) {
  QString hardware = hardwareVersion;
  QString software = softwareVersion;
  if (hardware.isEmpty()) {
    hardware = QStringLiteral("-----");
    software = hardware;
  }
  const QString format =
      languageIndex == kLanguageKorean
          ? QStringLiteral("            ● H/W 버전 : %1\n            ● S/W 버전 : %2")
          : QStringLiteral("            ● H/W Ver. : %1\n            ● S/W Ver. : %2");
  // One pass over both placeholders, so a '%' inside a version stays literal text.
  return format.arg(hardware, software);
}
