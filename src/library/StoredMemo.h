#pragma once

#include <QString>
#include <optional>

// The memo of a recording read from its folder's information database without writing
// anything (no table or row is created, the file is opened read-only). nullopt when the
// file is missing or is not a readable information database; an empty text when the
// recording has no memo row.
std::optional<QString> ReadStoredMemo(const QString& infoPath, double recId);
