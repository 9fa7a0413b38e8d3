/*
 * Places a drive's recordings end to end on one graph and turns their tables into pixel positions,
 * leaving the scale itself to GraphPlot. The constructor settles the drive's length and the event
 * marks once; lines, edges and seams are worked out afresh on each call from the same length, so
 * they agree with the marks. Part indexes are not checked, so callers must pass one that exists.
 */
#include "telemetry/DriveGraph.h"

#include <algorithm>

#include "telemetry/GraphPlot.h"

DriveGraph::DriveGraph(std::vector<Part> parts) : parts_(std::move(parts)) {
  // The whole length has to be known before the first mark is placed, because DriveX scales by it.
  for (const Part& part : parts_) lengthMs_ = std::max(lengthMs_, part.startMs + part.lengthMs);
  for (size_t p = 0; p < parts_.size(); ++p) {
    const Part& part = parts_[p];
    if (!part.events) continue;
    for (size_t e = 0; e < part.events->size(); ++e) {
      const int64_t at = std::clamp<int64_t>((*part.events)[e].timeMs, 0, part.lengthMs);
      // An event at the drive's very end is held on the last pixel column, kWidth - 1.
      marks_.push_back(
          {static_cast<int>(p), static_cast<int>(e),
           std::min(GraphPlot::DriveX(part.startMs + at, lengthMs_), GraphPlot::kWidth - 1)});
    }
  }
}

float DriveGraph::PixelsPerSecond() const { return GraphPlot::DrivePixelsPerSecond(lengthMs_); }

int DriveGraph::SecondX(int part, int second) const {
  const Part& p = parts_[static_cast<size_t>(part)];
  // A second past the end lands on the part's right edge: second 75 of a 60000 ms part counts as
  // 60000.
  const int64_t at = std::clamp<int64_t>(int64_t{second} * 1000, 0, p.lengthMs);
  return GraphPlot::DriveX(p.startMs + at, lengthMs_);
}

int DriveGraph::PartLeft(int part) const {
  return GraphPlot::DriveX(parts_[static_cast<size_t>(part)].startMs, lengthMs_);
}

int DriveGraph::PartRight(int part) const {
  const Part& p = parts_[static_cast<size_t>(part)];
  return GraphPlot::DriveX(p.startMs + p.lengthMs, lengthMs_);
}

std::vector<int> DriveGraph::SeamsX() const {
  std::vector<int> seams;
  for (size_t p = 1; p < parts_.size(); ++p) seams.push_back(PartLeft(static_cast<int>(p)));
  return seams;
}

std::vector<DriveGraph::Point> DriveGraph::Line(int part, const std::vector<int>* values,
                                                bool speed) const {
  std::vector<Point> points;
  if (!values) return points;
  const Part& p = parts_[static_cast<size_t>(part)];
  // One point a second, while the second lies inside the part. The table's last entry, at the
  // recording's end, holds no sample: the line keeps the last second's value up to the seam
  // rather than dropping to 0 at every seam.
  const size_t end = static_cast<size_t>(std::max<int64_t>(p.lengthMs, 0) / 1000);
  const size_t count = std::min(values->size(), end + 1);
  points.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // With 3000 ms and four entries, end is 3, so the fourth point sits at the seam but repeats
    // the value of second 2. A lone entry at second 0 keeps its own value.
    const size_t from = i == end && i > 0 ? i - 1 : i;
    const int v = speed ? GraphPlot::SpeedValue((*values)[from]) : (*values)[from];
    points.push_back({SecondX(part, static_cast<int>(i)), GraphPlot::ValueY(v)});
  }
  return points;
}

std::vector<DriveGraph::Point> DriveGraph::SpeedLine(int part) const {
  return Line(part, parts_[static_cast<size_t>(part)].speeds, true);
}

std::vector<DriveGraph::Point> DriveGraph::GLine(int part) const {
  return Line(part, parts_[static_cast<size_t>(part)].gValues, false);
}

int DriveGraph::MarkAt(int x, int y) const {
  // Gathered in the order of marks_, so a position in this list is also an index into Marks().
  std::vector<int> marksX;
  marksX.reserve(marks_.size());
  for (const Mark& mark : marks_) marksX.push_back(mark.x);
  return GraphPlot::MarkAt(marksX, x, y);
}
