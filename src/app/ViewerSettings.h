#pragma once

#include <QString>

// The viewer's own settings, kept between runs in section "SYSTEM" of its settings file.
struct ViewerSettings {
  QString lastFolder;  // "DIR": the folder chooser's starting selection
  int volume = 50;     // "VOLUME": percent
  int bright = 50;     // "BRIGHT": 0..100, offset bright * 3 - 150 for the decoders
  int mapShown = 1;    // "MAP": 1 = the current map window is shown
  int mirrorCam1 = 0;  // "MIRROR_CAM1": 1 = the front picture is mirrored
  int mirrorCam2 = 0;  // "MIRROR_CAM2": 1 = the rear picture is mirrored
};

inline const QString kSettingsSection = QStringLiteral("SYSTEM");

// The settings file: "<program base name>.ini" beside the executable when that file exists
// and can be written (a portable install), else "roadlog.ini" in configFolder.
QString SettingsFilePath(const QString& programFolder, const QString& programBaseName,
                         const QString& configFolder);
// The same with the user's configuration folder of this application.
QString SettingsFilePath(const QString& programFolder, const QString& programBaseName);

// Reads "DIR", "VOLUME", "BRIGHT", "MAP", "MIRROR_CAM1", "MIRROR_CAM2"; an absent or empty
// key keeps its default; numbers are read like atoi ("abc" gives 0), with no range check.
ViewerSettings ReadViewerSettings(const QString& path);

// Writes "VOLUME", "BRIGHT", "MAP", "MIRROR_CAM1", "MIRROR_CAM2" in this order. False when
// the file cannot be written (which the viewer ignores).
bool WriteViewerSettings(const QString& path, const ViewerSettings& settings);

// A chosen folder as the viewer keeps it: always ending with "/".
QString FolderWithSeparator(const QString& folder);

// The folder chooser's result: the last folder becomes the chosen folder, "DIR" is stored
// at once, and the returned text is the new recording folder.
QString StoreChosenFolder(const QString& path, const QString& chosenFolder,
                          ViewerSettings& settings);

// The brightness offset the decoders receive, -150 .. +150 for 0 .. 100.
inline int BrightnessOffset(int bright) { return bright * 3 - 150; }
