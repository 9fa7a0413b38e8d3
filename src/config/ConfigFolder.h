#pragma once

#include <QString>

// The configuration folder chosen for a memory card, always held with a trailing '/'.
// A folder that is a mount point (the card itself, for example /media/user/CARD/) keeps the
// camera's files in its "SYSTEM" folder; any other folder holds them directly.

// Appends the trailing '/' when it is missing.
QString NormalizeConfigFolder(const QString& folder);

// True when the folder is the root of a mounted file system.
bool IsConfigFolderDriveRoot(const QString& folder);

// The path of a camera file ("Setting.cfg", "Time.cfg") for the folder.
QString ConfigFilePath(const QString& folder, const QString& fileName, bool driveRoot);
QString ConfigFilePath(const QString& folder, const QString& fileName);

inline const QString kSettingFileName = QStringLiteral("Setting.cfg");
inline const QString kTimeFileName = QStringLiteral("Time.cfg");

// Before writing a camera file: a drive root gets its "SYSTEM" folder (an existing one is
// fine). Returns false with a reason when the folder cannot be created or is a symbolic
// link (which may lead off the card).
bool PrepareConfigFileFolder(const QString& folder, QString* error);
