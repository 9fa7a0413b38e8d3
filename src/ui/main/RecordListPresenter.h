#pragma once

#include <QSet>
#include <cstdint>
#include <vector>

#include "library/DriveList.h"
#include "library/RecEntry.h"
#include "library/RecordList.h"

// What the record list presenter shows its rows on: the record list window, or a test's record
// of the calls.
class IRecordRows {
 public:
  virtual ~IRecordRows() = default;
  // Replaces the rows; the current row (if listed) is selected.
  virtual void ShowRows(const RecordListView& view) = 0;
  virtual void SetItemData(int row, int itemData) = 0;
  virtual void SelectRow(int row) = 0;
  virtual void ClearSelection() = 0;
  virtual void SetNoted(int row, bool noted) = 0;
};

// The main window's record list without widgets: which recording types are listed, the sort
// order, the rows shown and the record index of each, and the row of the open recording. It
// tells the rows to an IRecordRows; the row order it returns is what playback steps through
// (every listed recording, those inside folded drives too). With drive rows on, the list
// shows drives (DriveList.h) as the recordings' lengths become known; "rows" of playback are
// then places in that order, which the presenter turns into list rows and back.
// User-interface thread only.
class RecordListPresenter {
 public:
  RecordListPresenter(IRecordRows* rows, int languageIndex);

  // Shows the rows a folder load built (with the start filters and order); nothing is marked
  // as open. Returns the record index of each row.
  std::vector<int> ShowLoaded(RecordListView view);
  // Lists the table again under the filters and the order, the open recording (recordIndex,
  // or -1) marked. Returns the record index of each row.
  std::vector<int> Rebuild(const RecordingTable& table, int recordIndex);

  bool Listed(uint8_t type) const { return filters_[type]; }
  // Lists a recording type or stops listing it. False when refused: the last type listed
  // stays listed.
  bool SetListed(uint8_t type, bool listed);
  bool Ascending() const { return ascending_; }
  // True when the rows change with the order (two rows or more): a rebuild is due.
  bool SetAscending(bool ascending);
  // The start filters and order, as when no folder is open.
  void Reset();

  // Marks the row showing the open recording (its place in RowOrder, -1: none) and selects it.
  void MarkCurrentRow(int playRow);

  // Drive rows: whether drives are listed, the lengths they are formed from (record
  // indexes [first, first + lengths.size()); a new folder forgets them) and unfolding.
  bool DriveRows() const { return driveRows_; }
  void SetDriveRows(bool on) { driveRows_ = on; }
  void SetLengths(int first, const std::vector<int64_t>& lengthsMs);
  // The drive a recording belongs to under the lengths known so far (a drive of one when
  // its neighbours' lengths are not known yet).
  Drive DriveOfRecording(const RecordingTable& table, int recordIndex) const;
  // Lengths by record index (-1 or missing: not known).
  const std::vector<int64_t>& Lengths() const { return lengths_; }
  // A drive's distance (by its row key) for its row, and the unit rows show distances in.
  // A rebuild is then due.
  void SetDriveDistance(qint64 driveKey, double distanceKm) {
    distances_.km.insert(driveKey, distanceKm);
  }
  void SetDistanceUnit(SpeedUnit unit) { distances_.unit = unit; }
  // Unfolds or folds the drive of a row; false when the row is no drive (nothing changes).
  // A rebuild is then due.
  bool ToggleDrive(int row);
  // The place in RowOrder of the recording a row shows; -1 for a drive or placeholder row.
  int PlayRowOfRow(int row) const { return view_.PlayIndexOfRow(row); }
  // The mark of a recording with a memo or bookmarks, on its row if it is listed.
  void SetNoted(int recordIndex, bool noted);

  const RecordListView& View() const { return view_; }
  // The record index of each listed row, top to bottom (the placeholder row has none).
  std::vector<int> RowOrder() const;

 private:
  IRecordRows* rows_;
  int language_;
  RecordListView view_;
  TypeFilters filters_;
  bool ascending_;
  int markedRow_ = -1;  // the row that carries the open recording's mark
  bool driveRows_ = false;
  std::vector<int64_t> lengths_;  // by record index; -1: not known
  QSet<qint64> unfolded_;         // keys of the drives shown unfolded
  DriveDistances distances_;      // of the drives read so far
};
