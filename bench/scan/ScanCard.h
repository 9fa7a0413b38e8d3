#pragma once

#include <QString>

// The scan benchmark's card: 10,000 empty recordings in 100 folders three levels deep
// (L<a>/M<b>/N<c>), every folder with an information database holding memos and bookmarks
// of its recordings and of 10 recordings that are gone. Shared by the scan and window
// benchmarks.
namespace scancard {

inline constexpr int kFolders = 100;
inline constexpr int kRecordings = 10000;

void MakeCard(const QString& root);

}  // namespace scancard
