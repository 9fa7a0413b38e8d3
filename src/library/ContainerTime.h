#pragma once

#include <QString>
#include <optional>

// The creation time an MP4 or MOV file's movie header (`moov`/`mvhd`) holds, as the number
// YYYYMMDDHHMMSS of its fields as written (cameras write their own clock there, often without
// a time zone, so no zone is applied). Only box headers and the movie header are read, never
// media data. nullopt when the file is no such container, the time is unset (0) or it lies
// outside the years 1970 to 2099. Blocking (file reads): call it off the window's thread.
std::optional<qint64> ContainerCreationTime(const QString& path);
