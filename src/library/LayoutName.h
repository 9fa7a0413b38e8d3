#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "library/RecEntry.h"

// What a folder's place on the card says about the recordings in it.
struct FolderHints {
  bool locked = false;      // a folder of locked (event) files: "RO", "Event"
  bool teslaEvent = false;  // under TeslaCam's SavedClips or SentryClips
};

// The hints of a folder from its absolute path ("/"-separated).
FolderHints HintsOfFolder(QStringView absoluteFolder);

// What the name of a video file of another camera says (docs/camera-files.md).
struct LayoutName {
  CardLayout layout = CardLayout::kPlainFolder;
  // Files of one folder with equal group numbers and names are one recording. The number
  // holds the layout and the moment (or an action camera's video number); only a plain
  // file, a recording of its own, needs its name as well.
  qint64 groupNumber = 0;
  QString groupName;
  QString camera;       // "front", "rear", "interior", "left_repeater", ...; empty: one file
  int cameraOrder = 0;  // front 0, rear 1, then the others
  int chapter = 1;
  uint8_t type = kRecTypeNormal;
  qint64 start = 0;  // YYYYMMDDHHMMSS from the name; 0 when the name carries no date
};

// True for the extensions of video files listed from other cameras' cards: .mp4 and .mov
// in any letter case.
bool IsVideoFileName(QStringView fileName);

// Reads a video file name (IsVideoFileName) by the layouts' rules; a name no layout claims
// comes back as a plain file, dated when it holds a date and time in one of the usual forms.
LayoutName ReadLayoutName(QStringView fileName, const FolderHints& hints);

// YYYYMMDDHHMMSS when the fields make a real date and time of the years 1970 to 2099;
// otherwise nullopt.
std::optional<qint64> StartNumber(int year, int month, int day, int hour, int minute, int second);
