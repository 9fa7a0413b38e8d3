#pragma once

// What playback needs from the map windows: move to a position. The map windows implement
// it; without them the controller has no follower and nothing moves.
class IMapFollower {
 public:
  virtual ~IMapFollower() = default;
  // Decimal degrees, negative south of the equator and west of Greenwich.
  virtual void MoveTo(double latitude, double longitude) = 0;
};
