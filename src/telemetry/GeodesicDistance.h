#pragma once

// Length in metres of the shortest path on the GRS 80 ellipsoid between two points given in
// decimal degrees (negative south and west), by Vincenty's inverse method iterated to
// convergence. Equal points give 0.
double GeodesicDistance(double latitude1, double longitude1, double latitude2, double longitude2);
