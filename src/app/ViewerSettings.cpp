/*
 * Finds the settings file and moves ViewerSettings to and from its "SYSTEM" section through
 * ProfileFile. The numbers are written together by WriteViewerSettings, but the folder is stored
 * on its own by StoreChosenFolder at the moment it is chosen. Values are returned as read;
 * UsableViewerSettings brings them into range.
 */
#include "app/ViewerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "app/DecimalText.h"
#include "app/ProfileFile.h"

namespace {

const QString kKeyDir = QStringLiteral("DIR");
const QString kKeyVolume = QStringLiteral("VOLUME");
const QString kKeyBright = QStringLiteral("BRIGHT");
const QString kKeyMap = QStringLiteral("MAP");
const QString kKeyMirrorCam1 = QStringLiteral("MIRROR_CAM1");
const QString kKeyMirrorCam2 = QStringLiteral("MIRROR_CAM2");

}  // namespace

QString SettingsFilePath(const QString& programFolder, const QString& programBaseName,
                         const QString& configFolder) {
  QString portable = QDir(programFolder).filePath(programBaseName + QStringLiteral(".ini"));
  const QFileInfo info(portable);
  // A portable file that is missing or read-only is passed over, so that changes can be saved in
  // configFolder.
  if (info.isFile() && info.isWritable()) return portable;
  return QDir(configFolder).filePath(QStringLiteral("roadlog.ini"));
}

QString SettingsFilePath(const QString& programFolder, const QString& programBaseName) {
  return SettingsFilePath(programFolder, programBaseName,
                          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

ViewerSettings ReadViewerSettings(const QString& path) {
  ProfileFile file(path);
  file.Load();
  ViewerSettings settings;
  const QString dir = file.Value(kSettingsSection, kKeyDir);
  if (!dir.isEmpty()) settings.lastFolder = dir;
  // Pairs each key with the field it fills. A new number needs an entry here and in
  // WriteViewerSettings.
  const std::pair<const QString&, int*> numbers[] = {
      {kKeyVolume, &settings.volume},         {kKeyBright, &settings.bright},
      {kKeyMap, &settings.mapShown},          {kKeyMirrorCam1, &settings.mirrorCam1},
      {kKeyMirrorCam2, &settings.mirrorCam2},
  };
  for (const auto& [key, value] : numbers) {
    const QString text = file.Value(kSettingsSection, key);
    // Skipping an empty text keeps the default from the struct; converting it would overwrite that
    // default.
    if (!text.isEmpty()) *value = DecimalTextToInt(text);
  }
  return settings;
}

bool WriteViewerSettings(const QString& path, const ViewerSettings& settings) {
  ProfileFile file(path);
  // Loaded first so that the other sections, such as the recent cards, and "DIR" are still there
  // after Save.
  file.Load();
  const std::pair<const QString&, int> numbers[] = {
      {kKeyVolume, settings.volume},         {kKeyBright, settings.bright},
      {kKeyMap, settings.mapShown},          {kKeyMirrorCam1, settings.mirrorCam1},
      {kKeyMirrorCam2, settings.mirrorCam2},
  };
  for (const auto& [key, value] : numbers) {
    // A number has no line break, so SetValue cannot refuse it and its result is not needed.
    file.SetValue(kSettingsSection, key, QString::number(value));
  }
  return file.Save();
}

QString FolderWithSeparator(const QString& folder) {
  // "/media/card" becomes "/media/card/"; an empty folder becomes "/".
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString StoreChosenFolder(const QString& path, const QString& chosenFolder,
                          ViewerSettings& settings) {
  QString folder = FolderWithSeparator(chosenFolder);
  settings.lastFolder = folder;
  // The result is not used: when storing fails, the chosen folder still applies to this run.
  WriteProfileString(path, kSettingsSection, kKeyDir, folder);
  return folder;
}
