#pragma once

#include <QString>

// The text of the version box: the camera's hardware and software versions from the setting
// file. Without a hardware version both lines show "-----".
QString VersionBoxText(int languageIndex, const QString& hardwareVersion,
                       const QString& softwareVersion);
