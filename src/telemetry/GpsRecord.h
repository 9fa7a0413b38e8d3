#pragma once

#include <string_view>

#include "telemetry/GpsFix.h"

// What one GPS metadata record says: the first RMC sentence in it, read field by field.
struct GpsRecord {
  // An RMC sentence of any talker was found, its checksum (when it has one) is right, its
  // status is 'A' and it is complete up to the speed (each coordinate with its hemisphere
  // letter, the speed field ended by its comma). Only such records take part in the speed
  // figures of a trip.
  bool checksPassed = false;
  // Set only for records that passed the checks and carry a latitude and longitude.
  GpsFix fix;
  // Speed over ground in km/h, truncated; 0 without a valid fix.
  int speedKmh = 0;
};

// Decodes a 'G' record (the kind letter followed by NMEA 0183 text). The text may hold other
// sentences before the RMC one; bytes after the sentence's end are ignored.
GpsRecord DecodeGpsRecord(std::string_view record);

// Value of a numeric NMEA field as the C library's string-to-double reads its longest
// leading decimal number (leading blanks skipped), 0 when there is none. Never infinite or
// NaN. `found` tells whether a number was there.
double NmeaFieldValue(std::string_view field, bool* found = nullptr);
