#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Recording types, as the list filters and list icons know them.
inline constexpr uint8_t kRecTypeNormal = 0;
inline constexpr uint8_t kRecTypeEvent = 1;
inline constexpr uint8_t kRecTypeUser = 2;
inline constexpr int kRecTypeCount = 3;

// How a card names and places its recordings (docs/camera-files.md). kFamily is the camera
// family's own layout: one file per recording holding every camera, notes in the folder's
// "info" database. Every other layout writes a file per camera, and its notes are kept in the
// user's data folder, never on the card.
enum class CardLayout : uint8_t {
  kFamily,
  kDatedRecord,  // Record/YYYYMMDD_HHMMSS_<type><camera>.mp4
  kOemMovie,     // DCIM/Movie/YYYY_MMDD_HHMMSS_NNN<camera>.MP4, locked files in RO/
  kTeslaCam,     // TeslaCam/<clips>/YYYY-MM-DD_HH-MM-SS-<camera>.mp4
  kActionCam,    // DCIM/1nnGOPRO/GXccnnnn.MP4, chapters of one recording
  kPlainFolder,  // any other MP4 or MOV file
};

// One file of a recording of another layout.
struct RecFile {
  QString path;     // relative to the recording folder
  QString camera;   // "front", "rear", ...; empty for a file holding every camera
  int chapter = 1;  // action cameras split a long recording into chapters, 1 first
};

// One row of the recording table: where a recording lives and who it is.
struct RecEntry {
  QString folderPrefix;  // sub-folder relative to the recording folder, ending in "/"; or empty
  QString stem;          // the file name without ".mp4" (16 characters); other layouts: empty
  double recId = 0;      // YYMMDDHHMMSS as a number
  uint8_t type = kRecTypeNormal;
  bool noted = false;  // has a memo or bookmarks (the list shows a mark)

  // Other layouts only (empty or zero for the camera family's recordings):
  CardLayout layout = CardLayout::kFamily;
  qint64 start = 0;            // the start as the number YYYYMMDDHHMMSS
  std::vector<RecFile> files;  // front camera first, then the other cameras, then chapters
  QString notesCard;           // names the card in the recording's notes key (NotesRowKey)
};

// The recording table: every recording of the recording folder in ascending order of start
// (the camera family's RecId read as a date of 20YY, so its rows keep RecId order); rows with
// an equal start keep the order in which the scan met them.
using RecordingTable = std::vector<RecEntry>;
