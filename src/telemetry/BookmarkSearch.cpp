/*
 * Walks a flag table outward from the current index and returns the index of the first set flag,
 * or -1 when there is none in range.
 */
#include "telemetry/BookmarkSearch.h"

#include <algorithm>

int FindPreviousBookmark(const std::vector<uint8_t>& flags, int current) {
  const int last = static_cast<int>(flags.size()) - 1;
  // Skips the direct neighbour: from 10 the search starts at 8. It ends at 1, so a flag at index 0
  // is not reported.
  for (int i = std::min(current - 2, last); i >= 1; --i) {
    if (flags[i]) return i;
  }
  return -1;
}

int FindNextBookmark(const std::vector<uint8_t>& flags, int current, int duration) {
  // Both the duration and the table limit the search; an empty table gives -1 and the loop does
  // not run.
  const int last = std::min(duration - 1, static_cast<int>(flags.size()) - 1);
  for (int i = std::max(current + 2, 0); i <= last; ++i) {
    if (flags[i]) return i;
  }
  return -1;
}
