/*
 * Splits an executable's path into folder and base name, and sorts display sizes into three
 * classes.
 */
#include "app/AppPaths.h"

#include <QCoreApplication>
#include <QFileInfo>

AppPaths AppPaths::FromExecutable(const QString& executablePath) {
  const QFileInfo info(executablePath);
  AppPaths paths;
  paths.programFolder = info.absolutePath();
  if (!paths.programFolder.endsWith(u'/')) paths.programFolder += u'/';
  paths.programBaseName = info.completeBaseName();
  return paths;
}

AppPaths AppPaths::OfThisProgram() {
  return FromExecutable(QCoreApplication::applicationFilePath());
}

int ScreenClass(int width, int height) {
  // One small side is enough: 1920x480 gives 0, 1280x600 gives 1.
  if (width <= 800 || height <= 480) return 0;
  if (width <= 1024 || height <= 600) return 1;
  return 2;
}
