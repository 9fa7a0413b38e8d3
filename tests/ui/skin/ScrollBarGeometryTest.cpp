#include <gtest/gtest.h>

#include "ui/skin/ScrollBarGeometry.h"

namespace {

using G = ScrollBarGeometry;

struct ThumbCase {
  int length, min, max, page, position;
  int track, thumb, thumbStart;
};

// Bars of the record list: cell 13, range 0..max with a page of 11 rows.
TEST(ScrollBarGeometry, TrackThumbLengthAndStart) {
  const ThumbCase cases[] = {
      // A long list: thumb proportional to the page.
      {234, 0, 99, 11, 0, 208, 11 * 208 / 100, 13},
      {234, 0, 99, 11, 89, 208, 11 * 208 / 100, 13 + 208 - 22},
      // A short list: the page covers most of the range.
      {234, 0, 14, 11, 2, 208, 11 * 208 / 15, 13 + (208 - 152) * 2 / 4},
      // The thumb never gets shorter than 6 pixels.
      {234, 0, 9999, 11, 0, 208, 6, 13},
      // A track of 5 pixels or less has no thumb.
      {31, 0, 99, 11, 0, 5, 0, 13},
      {26, 0, 99, 11, 0, 0, 0, 13},
      // Everything fits: the thumb fills the track and sits centred.
      {100, 0, 10, 11, 0, 74, 74, 13},
  };
  for (const ThumbCase& c : cases) {
    const G g(c.length, 13, c.min, c.max, c.page, c.position);
    EXPECT_EQ(g.TrackLength(), c.track) << c.length << " " << c.max;
    EXPECT_EQ(g.ThumbLength(), c.thumb) << c.length << " " << c.max;
    EXPECT_EQ(g.ThumbStart(), c.thumbStart) << c.length << " " << c.max;
  }
}

TEST(ScrollBarGeometry, HitTestAlongTheBar) {
  const G g(234, 13, 0, 99, 11, 40);
  const int start = g.ThumbStart();
  const int thumb = g.ThumbLength();
  EXPECT_EQ(g.HitTest(0), G::kFirstArrow);
  EXPECT_EQ(g.HitTest(12), G::kFirstArrow);
  EXPECT_EQ(g.HitTest(13), G::kTrackBefore);
  EXPECT_EQ(g.HitTest(start - 1), G::kTrackBefore);
  EXPECT_EQ(g.HitTest(start), G::kThumb);
  EXPECT_EQ(g.HitTest(start + thumb - 1), G::kThumb);
  EXPECT_EQ(g.HitTest(start + thumb), G::kTrackAfter);
  EXPECT_EQ(g.HitTest(220), G::kTrackAfter);
  EXPECT_EQ(g.HitTest(221), G::kSecondArrow);
  EXPECT_EQ(g.HitTest(233), G::kSecondArrow);
  EXPECT_EQ(g.HitTest(234), G::kNowhere);
  EXPECT_EQ(g.HitTest(-1), G::kNowhere);
}

TEST(ScrollBarGeometry, ShortBarSplitsBetweenTheArrows) {
  const G g(20, 13, 0, 99, 11, 0);  // shorter than two cells
  EXPECT_EQ(g.TrackLength(), 0);
  EXPECT_EQ(g.ArrowLength(), 10);
  EXPECT_EQ(g.HitTest(9), G::kFirstArrow);
  EXPECT_EQ(g.HitTest(10), G::kSecondArrow);
}

TEST(ScrollBarGeometry, DragFollowsTheMouseAndStaysInRange) {
  const G g(234, 13, 0, 99, 11, 0);
  const int free = g.TrackLength() - g.ThumbLength();
  EXPECT_EQ(g.MaxScrollPosition(), 89);
  EXPECT_EQ(g.DragPosition(0, free / 2), 89 * (free / 2) / free);
  EXPECT_EQ(g.DragPosition(0, free), 89);
  EXPECT_EQ(g.DragPosition(0, 5000), 89);
  EXPECT_EQ(g.DragPosition(50, -5000), 0);
}

}  // namespace
