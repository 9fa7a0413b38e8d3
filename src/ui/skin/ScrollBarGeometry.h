#pragma once

// Geometry of a skinned scroll bar along its length: arrows of the cell size s at both
// ends, the track between them and a thumb proportional to the page. Ranges are in the
// inclusive form min..max with a page, as a list reports them. No window is needed.
class ScrollBarGeometry {
 public:
  // Parts, numbered like the scroll requests they send.
  enum Part {
    kNowhere = -1,
    kFirstArrow = 0,
    kSecondArrow = 1,
    kTrackBefore = 2,
    kTrackAfter = 3,
    kThumb = 5
  };

  // Smallest thumb drawn, and the track length at or below which no thumb is drawn.
  static constexpr int kMinThumb = 6;
  static constexpr int kNoThumbTrack = 5;

  ScrollBarGeometry(int length, int cell, int minimum, int maximum, int page, int position);

  int TrackLength() const { return track_; }
  int ThumbLength() const { return thumb_; }
  // Start of the thumb along the bar, for the given position (the tracking position while
  // the thumb is dragged).
  int ThumbStart(int position) const;
  int ThumbStart() const { return ThumbStart(position_); }
  // Length of each arrow: the cell size, or half the bar when there is no track.
  int ArrowLength() const;
  Part HitTest(int along) const;
  // Largest position the thumb can take (max - min - page + 1, never below 0).
  int MaxScrollPosition() const;
  // Position after dragging the thumb by `travel` pixels from `startPosition`.
  int DragPosition(int startPosition, int travel) const;

 private:
  int length_;
  int cell_;
  int minimum_;
  int maximum_;
  int page_;
  int position_;
  int track_;
  int thumb_;
};
