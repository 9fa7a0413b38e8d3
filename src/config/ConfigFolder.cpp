/*
 * Works out where a configuration file lives: in a SYSTEM folder when the chosen folder is the
 * root of a mounted drive, and directly in the folder otherwise. Reading and writing share this
 * rule; before a write, PrepareConfigFileFolder makes sure the SYSTEM folder exists.
 */
#include "config/ConfigFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
const QString kSystemFolder = QStringLiteral("SYSTEM/");
}

QString NormalizeConfigFolder(const QString& folder) {
  // An empty folder stays empty; adding a slash would turn it into the file system's root.
  if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
  return folder + u'/';
}

bool IsConfigFolderDriveRoot(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir()) return false;
  // Links are resolved first, so a link to a mount point also counts as a drive root.
  const QString canonical = info.canonicalFilePath();
  const QStorageInfo storage(canonical);
  if (!storage.isValid()) return false;
  return QDir::cleanPath(storage.rootPath()) == QDir::cleanPath(canonical);
}

QString ConfigFilePath(const QString& folder, const QString& fileName, bool driveRoot) {
  const QString base = NormalizeConfigFolder(folder);
  // For "/media/card" and "a.cfg" this gives "/media/card/SYSTEM/a.cfg" on a drive root and
  // "/media/card/a.cfg" elsewhere.
  return driveRoot ? base + kSystemFolder + fileName : base + fileName;
}

QString ConfigFilePath(const QString& folder, const QString& fileName) {
  // Looks at the disk on each call, so the answer can change when a drive is mounted or removed.
  return ConfigFilePath(folder, fileName, IsConfigFolderDriveRoot(folder));
}

bool PrepareConfigFileFolder(const QString& folder, QString* error) {
  if (!IsConfigFolderDriveRoot(folder)) return true;
  // Ends with a slash, which is cut off for the link test so that the link itself is examined and
  // not its target.
  const QString system = NormalizeConfigFolder(folder) + kSystemFolder;
  // A "SYSTEM" that is a link may lead off the card: nothing is written through it.
  if (QFileInfo(system.chopped(1)).isSymLink()) {
    if (error) {
      *error = QStringLiteral("%1 is a symbolic link; nothing is written through it").arg(system);
    }
    return false;
  }
  // An existing folder is accepted first, because mkdir fails when the folder is already there.
  if (QFileInfo(system).isDir() || QDir().mkdir(system)) return true;
  if (error) *error = QStringLiteral("Cannot create the folder %1").arg(system);
  return false;
}
