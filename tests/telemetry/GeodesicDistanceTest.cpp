#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

#include "telemetry/GeodesicDistance.h"

namespace {

// Karney's geodesic solution on GRS 80, accurate to nanometres: the reference.
double Reference(double lat1, double lon1, double lat2, double lon2) {
  static const GeographicLib::Geodesic grs80(6378137.0, 1.0 / 298.257222101);
  double metres = 0.0;
  grs80.Inverse(lat1, lon1, lat2, lon2, metres);
  return metres;
}

TEST(GeodesicDistance, AgreesWithAFullGeodesicSolution) {
  struct {
    double lat1, lon1, lat2, lon2;
  } cases[] = {
      {35.7, 139.6, 35.7, 139.6005},                       // one second east at city speed
      {0.0, 10.0, 0.0, 10.0008},                           // along the equator
      {35.7338683, 139.6576566, 35.7339683, 139.6576566},  // north
      {-33.68, 151.291, -33.6803, 151.2914},               // south-east, southern hemisphere
      {60.0, -150.0, 60.0004, -150.0009},                  // far north, west
      {-0.0001, -0.0001, 0.0001, 0.0001},                  // across the equator and Greenwich
      {10.0, 179.9999, 10.0, -179.9999},                   // across the date line
      {79.9, 20.0, 79.9, 20.01},                           // near the pole, east
      {35.0, 139.0, 35.5, 139.9},                          // about 100 km
      {48.1, 11.5, 52.5, 13.4},                            // about 500 km
      {-37.8, 175.3, -45.9, 170.5},                        // about 1000 km
      {0.0, 0.0, 0.5, 179.0},                              // long and nearly across the globe
  };
  for (const auto& c : cases) {
    const double expected = Reference(c.lat1, c.lon1, c.lat2, c.lon2);
    const double actual = GeodesicDistance(c.lat1, c.lon1, c.lat2, c.lon2);
    SCOPED_TRACE(testing::Message() << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2
                                    << ": " << expected << " m");
    EXPECT_NEAR(actual, expected, expected * 1e-4);         // the required agreement, 0.01 %
    EXPECT_NEAR(actual, expected, 1e-3 + expected * 1e-9);  // what the method really gives
    EXPECT_NEAR(actual, GeodesicDistance(c.lat2, c.lon2, c.lat1, c.lon1), expected * 1e-9);
  }
}

TEST(GeodesicDistance, GivesTheKnownStepLengths) {
  // East-west steps, where a single evaluation without iteration falls short by 0.2-0.3 %.
  EXPECT_NEAR(GeodesicDistance(35.7, 139.6, 35.7, 139.6005), 45.25, 0.005);
  EXPECT_NEAR(GeodesicDistance(1.4, 10.0, 1.4, 10.0008), 89.03, 0.005);
  // 0.0001 degree of latitude is about 11 m.
  EXPECT_NEAR(GeodesicDistance(35.7, 139.6, 35.7001, 139.6), 11.09, 0.01);
  EXPECT_EQ(GeodesicDistance(35.7, 139.6, 35.7, 139.6), 0.0);
  EXPECT_EQ(GeodesicDistance(0.0, 0.0, 0.0, 0.0), 0.0);
  // Near the origin distances are real distances (no "no fix" shortcut).
  EXPECT_NEAR(GeodesicDistance(0.5, 0.5, 0.5001, 0.5), 11.06, 0.01);
}

}  // namespace
