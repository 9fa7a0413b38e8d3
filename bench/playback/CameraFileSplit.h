#pragma once

#include <QString>

// Splits a recording holding both cameras into a file per camera, the way other dashcams
// write them: the front picture with the sound into frontPath, the rear picture alone into
// rearPath. The packets are copied, so both forms hold the same streams. Empty on success,
// else the reason.
QString SplitCameraFiles(const QString& source, const QString& frontPath, const QString& rearPath);
