#pragma once

#include <QImage>
#include <functional>

#include "telemetry/GpsFix.h"

// The hidden map window that draws the map picture of a printed report. Prepare shows the
// moment at a position; TakePicture later hands over what was drawn (null when there is no
// map to draw). User-interface thread only.
class IMapCapture {
 public:
  virtual ~IMapCapture() = default;
  virtual void PrepareCapture(const GpsFix& fix) = 0;
  // `done` is called once, possibly before TakeCapture returns; never when the map windows
  // are destroyed (the program closing) before they answer.
  virtual void TakeCapture(std::function<void(const QImage&)> done) = 0;
};
