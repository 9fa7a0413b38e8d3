#pragma once

#include <string>
#include <vector>

// Lines of a real receiver log of the shared test data (by file name), bytes as recorded.
std::vector<std::string> NmeaLogLines(const std::string& fileName);

// The log's lines that hold an RMC sentence, each made into a 'G' record.
std::vector<std::string> RmcRecords(const std::string& fileName);
