#pragma once

#include <QString>
#include <vector>

// A card the viewer has opened, as the folder button's menu lists it.
struct RecentCard {
  QString folder;      // ends with "/"
  QString volumeName;  // the volume's label, else the folder's name

  bool operator==(const RecentCard&) const = default;
};

inline constexpr int kMaxRecentCards = 5;

// The list with card first: an entry of the same folder is moved up (taking the new volume
// name), and the list is cut to kMaxRecentCards.
std::vector<RecentCard> WithRecentCard(std::vector<RecentCard> cards, RecentCard card);

// Section "RECENT" of the settings file: "CARDn" the folder and "NAMEn" the volume name,
// n = 1 .. kMaxRecentCards, most recent first. Empty or missing entries end the list.
std::vector<RecentCard> ReadRecentCards(const QString& settingsPath);
// False when the file cannot be written. Unused slots are written empty.
bool WriteRecentCards(const QString& settingsPath, const std::vector<RecentCard>& cards);

// The volume name shown for folder: the label of the volume it is on when the folder is
// that volume's root, else the folder's own name. Reads the file system: call it where a
// short block is acceptable (the folder was just opened).
QString VolumeNameOf(const QString& folder);
