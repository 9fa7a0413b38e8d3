#pragma once

#include <QString>
#include <memory>

#include "library/InfoDatabase.h"
#include "playback/RecordingOpenJob.h"
#include "playback/RecordingTelemetry.h"

struct GpsFix;

// What the viewer knows of the recording open in the players, besides its pictures: the
// information database of its notes (beside it, or the user's store for another camera's
// recording) with the recording's memo and bookmarks, and its telemetry.
// Bookmarks are written to the database and marked in the telemetry together.
// User-interface thread only.
class LoadedRecording {
 public:
  // Takes the database, memo and telemetry an open read on the worker.
  void Take(OpenedRecording& opened);
  // Forgets the memo and the telemetry (a new open begins, or the folder goes).
  void Clear();
  // The connection goes (before a new open makes its own, or with the folder).
  void CloseDatabase() { database_->Close(); }

  // The bookmark of a second of the recording of rowKey (NotesRowKey), in the database and
  // the flags (a second of the chapter shown, for a recording of chapter files). False when nothing
  // changed (no database, no such second, database error).
  bool SetBookmark(const QString& rowKey, int second, bool on);

  // The telemetry has something for the graph: samples, fixes or bookmarks.
  bool HasGraphData() const;
  // The valid fix of a second; null for none.
  const GpsFix* ValidFixAt(int second) const;

  QString Memo() const { return memo_; }
  bool MemoRead() const { return memoRead_; }
  const RecordingTelemetry& Telemetry() const { return telemetry_; }
  InfoDatabase& Database() { return *database_; }

 private:
  std::unique_ptr<InfoDatabase> database_ = std::make_unique<InfoDatabase>();
  RecordingTelemetry telemetry_;
  QString memo_;
  bool memoRead_ = false;
  // A chapter of an action camera's recording: its bookmarks are stored at seconds of the
  // whole recording, this many seconds on from the chapter's.
  int storedSecondOffset_ = 0;
};
