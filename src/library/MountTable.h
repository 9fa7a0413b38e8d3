#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One line of the kernel's mount table (/proc/self/mountinfo).
struct Mount {
  QString device;      // the mount source, such as "/dev/sdb1"
  QString mountPoint;  // absolute, without a trailing "/" (except "/")
  QString fsType;

  bool operator==(const Mount&) const = default;
};

// The mounts listed in the text of a mountinfo file. Octal escapes ("\040" for a space)
// in paths are decoded; malformed lines are skipped.
std::vector<Mount> ParseMountInfo(const QByteArray& text);

// The mounts of after whose mount point is not mounted in before.
std::vector<Mount> NewMounts(const std::vector<Mount>& before, const std::vector<Mount>& after);

// Where desktops mount removable volumes, and where the kernel tells a block device's
// removable flag; settable for tests.
struct RemovableRules {
  QStringList mediaRoots{QStringLiteral("/media/"), QStringLiteral("/run/media/")};
  QString sysBlockRoot = QStringLiteral("/sys/class/block/");
};

// True for a volume a user has plugged in: mounted under a media root, or a block device
// (or the disk of a partition) that the kernel calls removable, or an SD/MMC card.
bool IsRemovableMount(const Mount& mount, const RemovableRules& rules = {});
