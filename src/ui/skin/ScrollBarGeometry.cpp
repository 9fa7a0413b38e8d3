/*
 * Computes the track and thumb lengths once in the constructor; the other methods derive their
 * answers from them. ThumbStart turns a position into a pixel, HitTest a pixel into a part, and
 * DragPosition a pixel distance back into a position.
 */
#include "ui/skin/ScrollBarGeometry.h"

#include <algorithm>

ScrollBarGeometry::ScrollBarGeometry(int length, int cell, int minimum, int maximum, int page,
                                     int position)
    : length_(length),
      cell_(cell),
      minimum_(minimum),
      maximum_(maximum),
      page_(page),
      position_(position) {
  track_ = std::max(0, length_ - 2 * cell_);
  const int span = maximum_ - minimum_ + 1;
  if (track_ <= kNoThumbTrack || span <= 0) {
    thumb_ = 0;
  } else {
    // A length of 200 with cells of 16 leaves a track of 168; range 0..99 with page 10 gives a
    // thumb of 10 * 168 / 100 = 16. A page larger than the range is held to the track length.
    thumb_ = std::min(track_, std::max(kMinThumb, page_ * track_ / span));
  }
}

int ScrollBarGeometry::ArrowLength() const { return track_ == 0 ? length_ / 2 : cell_; }

int ScrollBarGeometry::MaxScrollPosition() const {
  return std::max(0, maximum_ - minimum_ - page_ + 1);
}

int ScrollBarGeometry::ThumbStart(int position) const {
  const int denominator = maximum_ - minimum_ - page_ + 1;
  if (denominator <= 0) return cell_ + (track_ - thumb_) / 2;
  // With that bar, position 45 gives 152 * 45 / 90 = 76, so the thumb starts at 92. The product is
  // 64 bits wide so that large ranges do not overflow it.
  const long long offset = static_cast<long long>(track_ - thumb_) * (position - minimum_);
  return cell_ + static_cast<int>(offset / denominator);
}

ScrollBarGeometry::Part ScrollBarGeometry::HitTest(int along) const {
  if (along < 0 || along >= length_) return kNowhere;
  const int arrow = ArrowLength();
  // Bars shorter than two cells: the two arrows share the length half and half.
  if (along < arrow) return kFirstArrow;
  if (along >= length_ - arrow) return kSecondArrow;
  if (thumb_ == 0) return along < length_ / 2 ? kTrackBefore : kTrackAfter;
  const int start = ThumbStart();
  if (along < start) return kTrackBefore;
  if (along < start + thumb_) return kThumb;
  return kTrackAfter;
}

int ScrollBarGeometry::DragPosition(int startPosition, int travel) const {
  const int free = track_ - thumb_;
  const int range = MaxScrollPosition();
  if (free <= 0) return startPosition;
  // The reverse of ThumbStart: 76 pixels of travel give 76 * 90 / 152 = 45 positions.
  const long long moved = static_cast<long long>(travel) * range / free;
  return std::clamp(static_cast<int>(startPosition + moved), minimum_, minimum_ + range);
}
