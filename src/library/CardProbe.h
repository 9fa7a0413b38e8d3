#pragma once

#include <QString>

// Looks whether a folder holds a dashcam card: a recording file named as the camera names
// them, or as another camera's layout names its files (docs/camera-files.md; a video named
// any other way does not count), in the folder or up to three folder levels below it (as
// deep as the folder scan goes). The look is bounded: it stops at the first recording, and
// gives up after reading maxEntries directory entries, so a large volume that is no card
// costs little. Symbolic links are not followed. Blocking (file system reads): call it off
// the window's thread.
class CardProbe {
 public:
  static constexpr int kMaxDepth = 3;
  static constexpr int kDefaultMaxEntries = 5000;

  explicit CardProbe(int maxEntries = kDefaultMaxEntries) : maxEntries_(maxEntries) {}

  // True when root holds a recording within the bounds.
  bool HoldsRecordings(const QString& root);

  // The directory entries read by the last look.
  int EntriesRead() const { return entriesRead_; }

 private:
  int maxEntries_;
  int entriesRead_ = 0;
};
