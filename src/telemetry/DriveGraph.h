#pragma once

#include <cstdint>
#include <vector>

#include "telemetry/DrivingEvents.h"

// The G-sensor graph spanning a drive: its recordings laid end to end on the graph's width as
// the time slider lays them, each drawn from its own per-second tables where they have been
// read. Where each recording's stretch lies, the points of its speed and G lines, the seams and
// the marks of every driving event, without a window. The tables are borrowed: they must
// outlive the layout.
class DriveGraph {
 public:
  struct Part {
    int64_t startMs = 0;  // where it begins on the drive's time line
    int64_t lengthMs = 0;
    const std::vector<int>* speeds = nullptr;           // km/h per second; null: not read yet
    const std::vector<int>* gValues = nullptr;          // the graph's G value per second
    const std::vector<DrivingEvent>* events = nullptr;  // timed from the part's start
  };
  struct Point {
    int x = 0;
    int y = 0;
  };
  // A driving event's mark: the part it is in, the event's place among the part's, its x.
  struct Mark {
    int part = -1;
    int event = -1;
    int x = 0;
  };

  explicit DriveGraph(std::vector<Part> parts);

  const std::vector<Part>& Parts() const { return parts_; }
  int64_t LengthMs() const { return lengthMs_; }
  float PixelsPerSecond() const;
  // x of a second of a part (clamped to the part's end).
  int SecondX(int part, int second) const;
  // The stretch of a part: from its start's x to the next part's.
  int PartLeft(int part) const;
  int PartRight(int part) const;
  // x of every seam: where the second recording and each after it begin.
  std::vector<int> SeamsX() const;
  // The points of a part's speed line (SpeedValue) or G line, one a second of its table, none
  // for a part not read.
  std::vector<Point> SpeedLine(int part) const;
  std::vector<Point> GLine(int part) const;
  // Every event's mark, in drive order.
  const std::vector<Mark>& Marks() const { return marks_; }
  // The mark under a pixel of the graph (an index into Marks); -1 for none.
  int MarkAt(int x, int y) const;

 private:
  std::vector<Point> Line(int part, const std::vector<int>* values, bool speed) const;

  std::vector<Part> parts_;
  int64_t lengthMs_ = 0;
  std::vector<Mark> marks_;
};
