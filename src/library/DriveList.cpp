/*
 * Builds the record list's rows from a table of recordings and the drives grouped over it.
 * DriveMembersOf prepares the input for that grouping, and ShowDriveList then filters each drive's
 * recordings, orders them and adds either a recording row or a drive row with its members. The
 * view's lists are filled in step: rowMap runs parallel to rows, and rowOfPlay to playOrder. The
 * current row is marked last, once every row position is known.
 */
#include "library/DriveList.h"

#include "library/RecordName.h"

namespace {

constexpr QChar kFolded = u'\u25B8';    // ▸
constexpr QChar kUnfolded = u'\u25BE';  // ▾
const QString kMemberIndent = QStringLiteral("  ");

QString DriveRowText(const QDateTime& start, int64_t lengthMs, int count, bool unfolded,
                     bool hasEvent, const QString& distance) {
  // The type digit picks the icon strip: a drive holding an event recording shows as one.
  return QString(hasEvent ? u'1' : u'0') + (unfolded ? kUnfolded : kFolded) + u' ' +
         start.toString(QStringLiteral("yy.MM.dd HH:mm")) + u' ' + DriveLengthText(lengthMs) +
         // The list is narrow: a distance, once known, takes the place of the count.
         (distance.isEmpty() ? QStringLiteral(" (%1)").arg(count) : u' ' + distance);
}

}  // namespace

QString DriveLengthText(int64_t lengthMs) {
  // Whole seconds, rounded down, with a negative length shown as 0:00. For example 3909000 ms is
  // 3909 s: 3909 / 3600 = 1, 3909 / 60 % 60 = 5 and 3909 % 60 = 9, giving "1:05:09".
  const int64_t s = std::max<int64_t>(lengthMs, 0) / 1000;
  if (s >= 3600) {
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
  }
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString DriveDistanceText(double distanceKm, SpeedUnit unit) {
  return QString::number(InUnit(std::max(distanceKm, 0.0), unit), 'f', 1) + u' ' +
         DistanceUnitText(unit);
}

std::vector<DriveMember> DriveMembersOf(const RecordingTable& table,
                                        const std::vector<int64_t>& lengthsMs) {
  std::vector<DriveMember> members;
  members.reserve(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    // The lengths may be fewer than the recordings while they are still being measured; -1 stands
    // in for the rest, so members keep the table's indexes.
    members.push_back({drives::StartOfRecId(table[i].recId),
                       i < lengthsMs.size() ? lengthsMs[i] : -1, table[i].type != kRecTypeNormal});
  }
  return members;
}

RecordListView ShowDriveList(const RecordingTable& table, const std::vector<Drive>& drives,
                             const TypeFilters& filters, bool ascending, int currentRecordIndex,
                             const QSet<qint64>& unfolded, [[maybe_unused]] int languageIndex,
                             const DriveDistances& distances) {
  RecordListView view;
  if (table.empty()) return view;
  view.visible = true;
  view.useListB = table.size() > static_cast<size_t>(RecordListView::kListACapacity);

  // Appends a recording's row and returns its position. The indent goes in after the first
  // character, which must stay in front as drive rows have their type digit there.
  const auto addRecordingRow = [&](int index, const QString& indent) {
    const RecEntry& entry = table[static_cast<size_t>(index)];
    const QString text = ListDisplayText(entry);
    view.rows.append(
        {text.left(1) + indent + text.mid(1), RecordListView::kItemNormal, entry.noted});
    view.rowMap.append(QString::number(index));
    return static_cast<int>(view.rows.size()) - 1;
  };

  const int driveCount = static_cast<int>(drives.size());
  for (int step = 0; step < driveCount; ++step) {
    const Drive& drive = drives[static_cast<size_t>(ascending ? step : driveCount - 1 - step)];
    std::vector<int> listed;
    for (int index : drive.members) {
      const RecEntry& entry = table[static_cast<size_t>(index)];
      if (entry.type < filters.size() && filters[entry.type]) listed.push_back(index);
    }
    if (listed.empty()) continue;
    if (!ascending) std::reverse(listed.begin(), listed.end());

    // Tests the whole drive, not the filtered list: a drive of two with one filtered out still
    // gets a drive row, with count 1.
    if (drive.members.size() == 1) {
      view.rowOfPlay.push_back(addRecordingRow(listed.front(), QString()));
      view.playOrder.push_back(listed.front());
      continue;
    }
    RecordListView::DriveRow row;
    // Without a valid start the key comes from a record index and is negative even for index 0:
    // index 4 gives -5.
    row.key = drive.start.isValid() ? drive.start.toMSecsSinceEpoch() : -1 - listed.front();
    row.members = listed;
    row.lengthMs = drive.lengthMs;
    row.unfolded = unfolded.contains(row.key);
    bool hasEvent = false;
    bool noted = false;
    for (int index : listed) {
      hasEvent = hasEvent || table[static_cast<size_t>(index)].type != kRecTypeNormal;
      noted = noted || table[static_cast<size_t>(index)].noted;
    }
    // Taken before the append, so it is the position the drive row is about to get.
    const int driveRow = static_cast<int>(view.rows.size());
    const auto distance = distances.km.constFind(row.key);
    const QString distanceText = distance == distances.km.constEnd()
                                     ? QString()
                                     : DriveDistanceText(*distance, distances.unit);
    // The last field is the index this drive will have in view.drives, so its entry must be pushed
    // there before the next drive row is made.
    view.rows.append({DriveRowText(drive.start, drive.lengthMs, static_cast<int>(listed.size()),
                                   row.unfolded, hasEvent, distanceText),
                      RecordListView::kItemNormal, noted, static_cast<int>(view.drives.size())});
    view.rowMap.append(QStringLiteral("-1"));
    for (int index : listed) {
      // Members of a folded drive stay in the play order and all point to the drive's row.
      view.rowOfPlay.push_back(row.unfolded ? addRecordingRow(index, kMemberIndent) : driveRow);
      view.playOrder.push_back(index);
    }
    view.drives.push_back(std::move(row));
  }

  for (size_t play = 0; play < view.playOrder.size(); ++play) {
    if (view.playOrder[play] == currentRecordIndex) view.currentRow = view.rowOfPlay[play];
  }
  if (view.rows.isEmpty()) {
    view.rows.append({QString(), RecordListView::kItemEmpty});
  } else if (view.currentRow >= 0) {
    view.rows[view.currentRow].itemData = RecordListView::kItemCurrent;
  }
  return view;
}
