#pragma once

#include <cstdint>
#include <vector>

// Targets of the previous and next bookmark commands. Both skip the second right next to the
// current one, so a command given just after a jump moves on to the next bookmark; second 0
// is never a target of the backward search. They return -1 when there is nothing to go to.

// The nearest flagged second among current - 2 down to 1.
int FindPreviousBookmark(const std::vector<uint8_t>& flags, int current);

// The nearest flagged second among current + 2 up to duration - 1.
int FindNextBookmark(const std::vector<uint8_t>& flags, int current, int duration);
