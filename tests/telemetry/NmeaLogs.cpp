#include "NmeaLogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::vector<std::string> NmeaLogLines(const std::string& fileName) {
  std::ifstream file(std::string(ROADLOG_NMEA_DIR) + "/" + fileName, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << "missing test log " << fileName << " in " << ROADLOG_NMEA_DIR;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> RmcRecords(const std::string& fileName) {
  std::vector<std::string> records;
  for (const std::string& line : NmeaLogLines(fileName)) {
    if (line.find("RMC,") != std::string::npos) records.push_back("G" + line);
  }
  return records;
}
