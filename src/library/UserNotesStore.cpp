/*
 * Decides which database holds a recording's notes and under which row key. Family recordings use
 * their folder's database and the RecId text; the others share one store, with a key built by
 * NotesKeyOf from the card prefix in notesCard, the first file's path and the start.
 */
#include "library/UserNotesStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include "library/RecordName.h"
#include "library/RecordingGrouper.h"

namespace {

const QString kStoreName = QStringLiteral("other-camera-notes.sqlite");

// The viewer's data folder (its AppDataLocation, the viewer being "roadlog"), named here so
// the command-line tools, which carry names of their own, find the same store.
QString DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/roadlog");
}

}  // namespace

QString UserNotesStorePath() { return DataFolder() + u'/' + kStoreName; }

bool MakeUserNotesFolder() { return QDir().mkpath(DataFolder()); }

QString CardNotesPrefix(const QString& recordingFolder) {
  const QString folder = QFileInfo(recordingFolder).absoluteFilePath();
  const QString withSlash = folder.endsWith(u'/') ? folder : folder + u'/';
  const QStorageInfo volume(folder);
  // A volume without a label, or the one mounted at "/", falls through to the absolute path.
  if (volume.isValid() && !volume.name().isEmpty() && volume.rootPath() != QStringLiteral("/")) {
    QString root = volume.rootPath();
    if (!root.endsWith(u'/')) root += u'/';
    // With a volume CARD mounted at /media/CARD, the folder /media/CARD/DCIM/ gives "CARD|DCIM/".
    // The closing slash on root keeps /media/CARD2 from matching.
    if (withSlash.startsWith(root)) return volume.name() + u'|' + withSlash.mid(root.size());
  }
  return u'|' + withSlash;
}

QString NotesRowKey(const RecEntry& entry) {
  if (entry.layout == CardLayout::kFamily) return RecIdText(entry.recId);
  // An entry without files still gets a key, made with an empty path.
  return NotesKeyOf(entry.notesCard, entry.files.empty() ? QString() : entry.files.front().path,
                    entry.start);
}

NotesPlace NotesPlaceOf(const QString& recordingFolder, const RecEntry& entry) {
  if (entry.layout == CardLayout::kFamily) {
    return {InfoDatabasePath(recordingFolder, entry), NotesRowKey(entry), false};
  }
  return {UserNotesStorePath(), NotesRowKey(entry), true};
}
