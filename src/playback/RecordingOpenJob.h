#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "library/InfoDatabase.h"
#include "playback/Player.h"
#include "playback/RecordingTelemetry.h"

// The slow part of opening a recording, done away from the window: both players' files read
// and probed with their decoders set up, the information database of its notes (beside the
// file, or the user's store for another camera's recording; UserNotesStore.h) opened with the
// recording's memo and bookmarks, and the metadata records read into the telemetry tables. Nothing here touches a view: the files come back prepared, not started.
struct RecordingOpenJob {
  Player::OpenRequest main;
  std::optional<Player::OpenRequest> fullScreen;  // none without a full-screen player
  QString databasePath;
  double recId = 0;
  QString rowKey;            // the recording's row (NotesRowKey); empty: the RecId text
  bool inUserStore = false;  // the database is the user's store of other cameras' notes
  EventThresholds events;    // driving events are found with these
  // The recording playing, opened again with another camera on the rear view: only the
  // players' files are prepared (no database, no telemetry).
  bool camerasOnly = false;
};

struct OpenedRecording {
  std::unique_ptr<Player::Prepared> main;        // null: the file cannot be played
  std::unique_ptr<Player::Prepared> fullScreen;  // null when there is none or its open failed
  std::unique_ptr<InfoDatabase> database;
  QString memo;
  RecordingTelemetry telemetry;
};

// Any thread; the result belongs to the caller. Setting *cancel makes the reading give up
// as soon as it can; what was made so far is then released and main comes back null.
std::unique_ptr<OpenedRecording> RunRecordingOpen(const RecordingOpenJob& job,
                                                  std::shared_ptr<const std::atomic<bool>> cancel);
