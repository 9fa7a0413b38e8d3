#pragma once

#include <QString>

// Cards of other cameras' layouts for the scan benchmark: kRecordings recordings of empty
// files, each recording a front and a rear file (an action camera's: two chapters), in the
// one folder each camera writes them to.
namespace layoutcards {

inline constexpr int kRecordings = 10000;

// The layouts by their roadlog-mkcard --layout names.
inline const char* const kLayouts[] = {"record", "movie", "teslacam", "gopro", "plain"};

// Writes the card of a layout under root; returns the number of files written.
int MakeLayoutCard(const QString& root, const QString& layout);

}  // namespace layoutcards
