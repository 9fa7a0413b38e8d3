#pragma once

#include <QHash>
#include <QSet>
#include <vector>

#include "app/DriveSettings.h"
#include "library/Drives.h"
#include "library/RecordList.h"

// The record list with drives: a drive of two recordings or more is a row of its own (its
// start, its length and how many recordings are listed) that unfolds into its recordings'
// rows; a drive of one recording is that recording's row. The type filters choose the
// recordings as in the plain list (a drive none of whose recordings is listed has no row);
// the order runs over drives and, inside an unfolded drive, over its recordings. The open
// recording's row is current, or its drive's row while that drive is folded.
// `drives` come from drives::GroupDrives over the whole table; `unfolded` holds the keys
// (RecordListView::DriveRow::key) of the drives shown unfolded.
// A drive row shows its distance where `distances` knows it (by the same key), in its unit,
// in place of its count of recordings.
struct DriveDistances {
  QHash<qint64, double> km;
  SpeedUnit unit = SpeedUnit::kKilometres;
};
RecordListView ShowDriveList(const RecordingTable& table, const std::vector<Drive>& drives,
                             const TypeFilters& filters, bool ascending, int currentRecordIndex,
                             const QSet<qint64>& unfolded, int languageIndex,
                             const DriveDistances& distances = {});

// "12.3 km" or "7.6 mi": a drive's distance as its row shows it (one decimal).
QString DriveDistanceText(double distanceKm, SpeedUnit unit);

// The drive members of a table: starts from the RecIds, lengths from `lengthsMs` (by record
// index; -1 or missing: not known).
std::vector<DriveMember> DriveMembersOf(const RecordingTable& table,
                                        const std::vector<int64_t>& lengthsMs);

// "1:05:09" or "12:30": a drive's length as its row shows it.
QString DriveLengthText(int64_t lengthMs);
