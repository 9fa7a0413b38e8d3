/*
 * Works out from starts and lengths which recordings belong together. GroupDrives sorts indexes by
 * start and sweeps them once, carrying the end reached so far; Continues and Prefers answer for
 * single recordings and take no part in that sweep.
 */
#include "library/Drives.h"

#include <algorithm>
#include <numeric>

namespace drives {

QDateTime StartOfRecId(double recId) {
  // The negated test also turns NaN away before the cast. 240501083000 gives 2024-05-01 08:30:00.
  if (!(recId >= 0) || recId >= 1e12) return {};
  const auto v = static_cast<int64_t>(recId);
  const QDate date(2000 + static_cast<int>(v / 10000000000 % 100),
                   static_cast<int>(v / 100000000 % 100), static_cast<int>(v / 1000000 % 100));
  const QTime time(static_cast<int>(v / 10000 % 100), static_cast<int>(v / 100 % 100),
                   static_cast<int>(v % 100));
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time, Qt::UTC);
}

bool Continues(const QDateTime& start, int64_t lengthMs, const QDateTime& next) {
  if (!start.isValid() || !next.isValid() || lengthMs < 0 || next <= start) return false;
  // After a 60000 ms recording, a next one starting at 61500 ms has a gap of 1500 and continues
  // it; one starting at 57000 ms has -3000 and does not.
  const int64_t gap = start.addMSecs(lengthMs).msecsTo(next);
  return gap >= -kDriveGapToleranceMs && gap <= kDriveGapToleranceMs;
}

bool Prefers(bool currentEvent, bool bestEvent, bool candidateEvent) {
  return bestEvent != currentEvent && candidateEvent == currentEvent;
}

std::vector<Drive> GroupDrives(const std::vector<DriveMember>& members) {
  std::vector<int> order(members.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&members](int a, int b) {
    const QDateTime& x = members[static_cast<size_t>(a)].start;
    const QDateTime& y = members[static_cast<size_t>(b)].start;
    // Recordings without a start come last, each a drive of its own.
    if (x.isValid() != y.isValid()) return x.isValid();
    return x.isValid() && x < y;
  });

  std::vector<Drive> drives;
  QDateTime end;  // the end of the open drive; invalid when it cannot be continued
  for (int index : order) {
    const DriveMember& member = members[static_cast<size_t>(index)];
    // Only a late start is limited: a recording may begin any time before the end and still join.
    const bool joins = !drives.empty() && member.start.isValid() && end.isValid() &&
                       member.start.msecsTo(end) >= -kDriveGapToleranceMs;
    if (!joins) {
      drives.push_back(Drive{{}, member.start, 0});
      end = member.lengthMs >= 0 ? member.start.addMSecs(member.lengthMs) : QDateTime();
    } else if (member.lengthMs >= 0) {
      // The maximum keeps a short event file inside a longer recording from pulling the end back.
      end = std::max(end, member.start.addMSecs(member.lengthMs));
    } else if (member.start.msecsTo(end) < 0) {
      // Starts in the tolerance after the end but cannot tell how long it runs.
      end = QDateTime();
    }
    Drive& drive = drives.back();
    drive.members.push_back(index);
    // When the end becomes unknown, the drive keeps the length it had reached.
    if (end.isValid()) drive.lengthMs = std::max<int64_t>(drive.lengthMs, drive.start.msecsTo(end));
  }
  return drives;
}

}  // namespace drives
