#include "telemetry/GeodesicDistance.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// GRS 80: b / a, the semi-minor axis b, and (a² - b²) / b².
constexpr double kAxisRatio = 0.9966471893;
constexpr double kFlattening = 1.0 - kAxisRatio;
constexpr double kSemiMinorAxis = 6356752.31414091;
constexpr double kSecondEccentricitySquared = 272331607433.1797 / 40408299983335.82;
// λ changes by less than this (radians, about 0.006 mm on the ground) when it has converged.
constexpr double kLambdaTolerance = 1e-12;
// Short lines converge in 2 to 4 rounds; only nearly antipodal points need more, and for
// them the last round's value is kept.
constexpr int kMaxIterations = 200;

double Radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

double GeodesicDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
  if (latitude1 == latitude2 && longitude1 == longitude2) return 0.0;

  const double u1 = std::atan(kAxisRatio * std::tan(Radians(latitude1)));
  const double u2 = std::atan(kAxisRatio * std::tan(Radians(latitude2)));
  const double sinU1 = std::sin(u1), cosU1 = std::cos(u1);
  const double sinU2 = std::sin(u2), cosU2 = std::cos(u2);
  // Longitude difference on the shorter side of the globe.
  const double lonDifference = std::remainder(Radians(longitude2 - longitude1), 2.0 * kPi);

  double lambda = lonDifference;
  double sinSigma = 0.0, cosSigma = 1.0, sigma = 0.0, cos2Alpha = 1.0, cos2SigmaM = 0.0;
  for (int round = 0; round < kMaxIterations; ++round) {
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    const double a = cosU2 * sinLambda;
    const double b = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
    sinSigma = std::sqrt(a * a + b * b);
    if (sinSigma == 0.0) return 0.0;  // coincident points
    cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
    sigma = std::atan2(sinSigma, cosSigma);
    const double sinAlpha = std::clamp(cosU1 * cosU2 * sinLambda / sinSigma, -1.0, 1.0);
    cos2Alpha = 1.0 - sinAlpha * sinAlpha;
    cos2SigmaM = cos2Alpha != 0.0 ? cosSigma - 2.0 * sinU1 * sinU2 / cos2Alpha : 0.0;
    const double c = kFlattening / 16.0 * cos2Alpha * (4.0 + kFlattening * (4.0 - 3.0 * cos2Alpha));
    const double previous = lambda;
    lambda = lonDifference +
             (1.0 - c) * kFlattening * sinAlpha *
                 (sigma + c * sinSigma *
                              (cos2SigmaM + c * cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM)));
    if (std::abs(lambda - previous) < kLambdaTolerance) break;
  }

  const double uSquared = cos2Alpha * kSecondEccentricitySquared;
  const double bigA =
      1.0 +
      uSquared / 16384.0 * (4096.0 + uSquared * (-768.0 + uSquared * (320.0 - 175.0 * uSquared)));
  const double bigB =
      uSquared / 1024.0 * (256.0 + uSquared * (-128.0 + uSquared * (74.0 - 47.0 * uSquared)));
  const double deltaSigma =
      bigB * sinSigma *
      (cos2SigmaM + bigB / 4.0 *
                        (cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0) -
                         bigB / 6.0 * cos2SigmaM * (4.0 * sinSigma * sinSigma - 3.0) *
                             (4.0 * cos2SigmaM * cos2SigmaM - 3.0)));
  return kSemiMinorAxis * bigA * (sigma - deltaSigma);
}
