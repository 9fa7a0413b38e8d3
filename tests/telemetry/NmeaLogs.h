#pragma once

#include <string>
#include <vector>

// Lines of a real receiver log of tests/data/nmea (by file name), bytes as recorded.
std::vector<std::string> NmeaLogLines(const std::string& fileName);

// The log's lines that hold an RMC sentence, each made into a 'G' record.
std::vector<std::string> RmcRecords(const std::string& fileName);

// Trip figures of 'G' records (one a second, in order) worked out without the decoder: a
// plain reading of the RMC fields (status A, both coordinates present, hemispheres) and
// GeographicLib's geodesic lengths between consecutive positions. A sentence of another
// status is passed over; one without a position breaks the chain.
struct ReferenceTrip {
  double metres = 0.0;
  int averageKmh = 0;
  int maximumKmh = 0;
  int fixes = 0;
  double firstLatitude = 0, firstLongitude = 0, lastLatitude = 0, lastLongitude = 0;
  std::vector<long long> utcSeconds;  // of each fix, from the date and time fields
};
ReferenceTrip ReferenceTripOf(const std::vector<std::string>& gRecords);
