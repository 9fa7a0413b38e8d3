#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own. Qt reads it the first time
// a text is measured, and parsing the configuration files takes several milliseconds; made
// before the application object, this finds it read by the time the first window measures
// a caption. Joins the thread when destroyed.
class FontConfigPreload {
 public:
  FontConfigPreload();

 private:
  std::jthread thread_;
};
