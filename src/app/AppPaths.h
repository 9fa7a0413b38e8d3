#pragma once

#include <QString>

// Where the program lives, computed once from the running executable's path.
struct AppPaths {
  QString programFolder;    // the executable's folder, ending with "/"
  QString programBaseName;  // the executable's file name without extension

  static AppPaths FromExecutable(const QString& executablePath);
  // From the running program (needs a QCoreApplication).
  static AppPaths OfThisProgram();
};

// Screen class 0, 1 or 2 from the primary display's size: every layout table has one row
// per class.
int ScreenClass(int width, int height);
