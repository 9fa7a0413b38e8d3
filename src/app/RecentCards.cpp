/*
 * Keeps the list of opened cards, newest first, and stores it as numbered entries in the settings
 * file. WithRecentCard changes only the list it is given; ReadRecentCards and WriteRecentCards
 * move a list from and to the file through ProfileFile.
 */
#include "app/RecentCards.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

#include "app/ProfileFile.h"
#include "app/ViewerSettings.h"

namespace {

const QString kSection = QStringLiteral("RECENT");

QString FolderKey(int n) { return QStringLiteral("CARD%1").arg(n); }
QString NameKey(int n) { return QStringLiteral("NAME%1").arg(n); }

}  // namespace

std::vector<RecentCard> WithRecentCard(std::vector<RecentCard> cards, RecentCard card) {
  card.folder = FolderWithSeparator(card.folder);
  std::erase_if(cards, [&](const RecentCard& old) {
    // Folders are compared as text once both end in "/": adding "B" to "A/", "B/" removes the old
    // "B/" and gives "B/", "A/".
    return FolderWithSeparator(old.folder) == card.folder;
  });
  cards.insert(cards.begin(), std::move(card));
  if (cards.size() > static_cast<std::size_t>(kMaxRecentCards)) cards.resize(kMaxRecentCards);
  return cards;
}

std::vector<RecentCard> ReadRecentCards(const QString& settingsPath) {
  ProfileFile file(settingsPath);
  file.Load();
  std::vector<RecentCard> cards;
  for (int n = 1; n <= kMaxRecentCards; ++n) {
    const QString folder = file.Value(kSection, FolderKey(n));
    // A gap ends the list: with CARD2 empty, CARD3 is not read.
    if (folder.isEmpty()) break;
    QString name = file.Value(kSection, NameKey(n));
    if (name.isEmpty()) name = QDir(folder).dirName();
    cards.push_back({FolderWithSeparator(folder), name});
  }
  return cards;
}

bool WriteRecentCards(const QString& settingsPath, const std::vector<RecentCard>& cards) {
  // A folder or label with a line break cannot be kept in the file; that card is left out.
  const auto keepable = [](const QString& text) {
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
  };
  // Filtered before numbering, because SetValue would refuse such a text and leave the slot's
  // former entry in place.
  std::vector<RecentCard> kept;
  for (const RecentCard& card : cards)
    if (keepable(card.folder) && keepable(card.volumeName)) kept.push_back(card);
  ProfileFile file(settingsPath);
  file.Load();
  // All slots are written: with two cards, slots 3 to 5 are emptied so that older entries do not
  // come back.
  for (int n = 1; n <= kMaxRecentCards; ++n) {
    const bool used = static_cast<std::size_t>(n) <= kept.size();
    file.SetValue(kSection, FolderKey(n), used ? kept[n - 1].folder : QString());
    file.SetValue(kSection, NameKey(n), used ? kept[n - 1].volumeName : QString());
  }
  return file.Save();
}

QString VolumeNameOf(const QString& folder) {
  // Drops the trailing "/", so that the folder can equal the volume's root path.
  const QString clean = QDir::cleanPath(folder);
  const QStorageInfo volume(clean);
  if (volume.isValid() && QDir::cleanPath(volume.rootPath()) == clean && !volume.name().isEmpty())
    return volume.name();
  const QString own = QDir(clean).dirName();
  // The root folder has no name of its own, so "/" is shown as "/".
  return own.isEmpty() ? clean : own;
}
