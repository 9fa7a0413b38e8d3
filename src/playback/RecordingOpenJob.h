#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "library/InfoDatabase.h"
#include "playback/Player.h"
#include "playback/RecordingTelemetry.h"

// The slow part of opening a recording, done away from the window: both players' files read
// and probed with their decoders set up, the information database of its notes (beside the
// file, or the user's store for another camera's recording; UserNotesStore.h) opened with the
// recording's memo and bookmarks, and the metadata records read into the telemetry tables. Nothing
// here touches a view: the files come back prepared, not started.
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
  // An action camera's recording is a row of chapter files (main.files.laterChapters); one
  // chapter plays at a time. The chapter to open, or -1 for the one that holds startMs (a
  // time into the whole recording) once the chapters' lengths are read. chapterLengthsMs
  // gives them when they are known already (a chapter of the recording playing), so they
  // are not read again.
  int chapter = 0;
  int64_t startMs = 0;
  std::vector<int64_t> chapterLengthsMs;
};

struct OpenedRecording {
  std::unique_ptr<Player::Prepared> main;        // null: the file cannot be played
  std::unique_ptr<Player::Prepared> fullScreen;  // null when there is none or its open failed
  std::unique_ptr<InfoDatabase> database;
  QString memo;
  RecordingTelemetry telemetry;
  int chapter = 0;                        // the chapter opened
  std::vector<int64_t> chapterLengthsMs;  // every chapter's; empty for a recording of one
};

// Where the chapters of a recording begin in it, ms: one entry per chapter, the first 0.
std::vector<int64_t> ChapterStartsMs(const std::vector<int64_t>& lengthsMs);
// The chapter that holds a time of the recording (the last for a time past its end).
int ChapterAt(const std::vector<int64_t>& lengthsMs, int64_t timeMs);

// Any thread; the result belongs to the caller. Setting *cancel makes the reading give up
// as soon as it can; what was made so far is then released and main comes back null.
std::unique_ptr<OpenedRecording> RunRecordingOpen(const RecordingOpenJob& job,
                                                  std::shared_ptr<const std::atomic<bool>> cancel);
