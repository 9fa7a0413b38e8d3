#pragma once

#include <QString>
#include <optional>

// How the pictures of a recording are put into the exported clip.
enum class ExportLayout {
  kFront,
  kRear,
  kSideBySide,  // front and rear at the front's height, front on the left
  kPip,         // the rear picture in the top-right corner of the front one
};

std::optional<ExportLayout> ParseExportLayout(const QString& text);
QString ExportLayoutName(ExportLayout layout);

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Where the overlay's three lines (date and time, speed, position) are drawn, in pixels of
// the clip; the lines sit on the picture that carries the telemetry (front, or rear alone).
struct OverlayGeometry {
  int x = 0;
  int firstLineY = 0;
  int lineStep = 0;   // distance between the tops of two lines
  int fontSize = 0;   // pixel height of the font
  int boxBorder = 0;  // dark box margin around each line's text
};

// Frame metadata keys the overlay's lines read their texts from.
inline constexpr const char* kOverlayTimeKey = "roadlog.time";
inline constexpr const char* kOverlaySpeedKey = "roadlog.speed";
inline constexpr const char* kOverlayPositionKey = "roadlog.position";

// The filter graph of an export, in libavfilter's graph syntax: inputs [front] and/or [rear],
// output [out] (yuv420p, even sizes).
struct LayoutGraph {
  ExportLayout layout = ExportLayout::kFront;  // the layout used (see PlanLayout)
  PictureSize size;
  bool usesFront = false;
  bool usesRear = false;
  bool overlay = false;
  OverlayGeometry overlayGeometry;
  QString graph;
  QString error;  // set when the layout cannot be made from these pictures
};

struct OverlayFont {
  QString file;  // TrueType file drawtext loads
  // Texts shown where a frame carries no overlay metadata. Empty in the exporter, which
  // sets the metadata on every frame; a benchmark running the same graph in another
  // program sets samples of the same length.
  QString timeSample, speedSample, positionSample;
};

// Builds the graph for `requested`. A recording without a rear picture exports pip and
// side-by-side as the front picture alone (the layout then says front); asking for the rear
// picture of such a recording is an error.
LayoutGraph PlanLayout(ExportLayout requested, PictureSize front, std::optional<PictureSize> rear,
                       bool overlay, const OverlayFont& font);

// Overlay geometry for a picture of this height (exposed for tests that look at the lines).
OverlayGeometry OverlayGeometryFor(int pictureHeight);

// Escapes text for a filter option value inside a filter graph description (two levels:
// the option list, then the graph).
QString EscapeFilterGraphValue(const QString& value);
