#pragma once

#include <QString>

#include "app/DriveSettings.h"
#include "export/ExportLayout.h"

// How a clip is made: the layout of the cameras, the overlay, or a copy of the recording's
// own streams.
struct ExportSettings {
  ExportLayout layout = ExportLayout::kPip;
  bool overlay = false;
  // Copy the streams as they are, cut at keyframes (no layout, no overlay).
  bool copy = false;
  QString fontFile;                         // overlay font; empty for DefaultOverlayFont()
  SpeedUnit unit = SpeedUnit::kKilometres;  // of the overlay's speed
};
