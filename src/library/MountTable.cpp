/*
 * Turns mountinfo text into mounts, picks out those added between two lists, and judges whether
 * one is removable. ParseMountInfo decodes and normalizes the fields the other two compare:
 * NewMounts goes by mount point alone, IsRemovableMount by mount point, then device name, then
 * sysfs flags. Nothing is kept between calls.
 */
#include "library/MountTable.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// mountinfo writes space, tab, newline and backslash in paths as three octal digits.
QString DecodeOctalEscapes(const QByteArray& field) {
  QByteArray out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '\\' && i + 3 < field.size()) {
      const QByteArray digits = field.mid(i + 1, 3);
      bool ok = false;
      const int value = digits.toInt(&ok, 8);
      // "\040" is octal for 32, a space; a value from 256 up, such as "\777", fits no byte and
      // stays as written.
      if (ok && digits.size() == 3 && value < 256) {
        out.append(static_cast<char>(value));
        i += 3;
        continue;
      }
    }
    out.append(c);
  }
  return QString::fromUtf8(out);
}

QString ReadFlag(const QString& path) {
  QFile file(path);
  // An unreadable flag gives an empty string, which callers see as not "1".
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.read(8)).trimmed();
}

}  // namespace

std::vector<Mount> ParseMountInfo(const QByteArray& text) {
  // Fields: id parent major:minor root mount-point options [optional...] - fstype source ...
  std::vector<Mount> mounts;
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf(QByteArray("-"));
    // Six fields come before the "-", so its index is at least 6; a line without one gives -1 and
    // is skipped too.
    if (fields.size() < 5 || separator < 6 || separator + 2 >= fields.size()) continue;
    Mount mount;
    mount.mountPoint = DecodeOctalEscapes(fields[4]);
    mount.fsType = DecodeOctalEscapes(fields[separator + 1]);
    mount.device = DecodeOctalEscapes(fields[separator + 2]);
    if (!mount.mountPoint.startsWith(QLatin1Char('/'))) continue;
    while (mount.mountPoint.size() > 1 && mount.mountPoint.endsWith(QLatin1Char('/')))
      mount.mountPoint.chop(1);
    mounts.push_back(std::move(mount));
  }
  return mounts;
}

std::vector<Mount> NewMounts(const std::vector<Mount>& before, const std::vector<Mount>& after) {
  std::vector<Mount> added;
  for (const Mount& mount : after) {
    bool known = false;
    for (const Mount& old : before) known = known || old.mountPoint == mount.mountPoint;
    if (!known) added.push_back(mount);
  }
  return added;
}

bool IsRemovableMount(const Mount& mount, const RemovableRules& rules) {
  // With the slash, "/media/usb" matches the root "/media/", while "/media" itself equals the root
  // and does not count.
  const QString withSlash = mount.mountPoint + QLatin1Char('/');
  for (const QString& root : rules.mediaRoots)
    if (withSlash.startsWith(root) && withSlash != root) return true;
  if (!mount.device.startsWith(QLatin1String("/dev/"))) return false;
  const QString name = mount.device.mid(5);
  if (name.isEmpty() || name.contains(QLatin1Char('/'))) return false;
  if (name.startsWith(QLatin1String("mmcblk"))) return true;
  // A partition's removable flag is its disk's: /sys/class/block/sdb1/../removable.
  const QString blockFolder = rules.sysBlockRoot + name;
  if (ReadFlag(blockFolder + QLatin1String("/removable")) == QLatin1String("1")) return true;
  // The resolved path of a partition ends like "block/sdb/sdb1", so its parent folder is the disk
  // that holds the flag.
  const QString disk = QFileInfo(blockFolder).canonicalFilePath();
  if (disk.isEmpty()) return false;
  return ReadFlag(QFileInfo(disk).path() + QLatin1String("/removable")) == QLatin1String("1");
}
