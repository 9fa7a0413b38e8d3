// The main window's cards: the notice of an inserted card, the folder button's menu of
// recent cards, and opening a recording file given by path.

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

#include "app/RecentCards.h"
#include "library/RecordName.h"
#include "playback/PlaybackController.h"
#include "ui/main/CardNoticeBar.h"
#include "ui/main/LayoutQt.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/skin/SkinButton.h"

void MainWindow::OfferCard(const QString& folder, const QString& volumeName) {
  if (!cardNotice_) {
    cardNotice_ = new CardNoticeBar(this, language_);
    connect(cardNotice_, &CardNoticeBar::openRequested, this, [this](const QString& chosen) {
      // A click on the notice is as the folder chooser's answer.
      if (!Busy() && !controller_->IsFullScreen()) OpenFolder(chosen);
    });
  }
  PlaceCardNotice();
  cardNotice_->Offer(folder, volumeName);
}

void MainWindow::PlaceCardNotice() {
  if (!cardNotice_) return;
  const QRect area = mainlayout::ToQRect(mainlayout::kVideoArea);
  cardNotice_->Place(QRect(mapToGlobal(area.topLeft()), area.size()));
}

bool MainWindow::OpenPath(const QString& path) {
  const QFileInfo target(path);
  if (!target.isFile()) return OpenFolder(path);
  // A recording file: its folder is listed and the recording plays.
  if (!OpenFolder(target.absolutePath())) return false;
  // The file lies in the listed folder itself, so its row is the one of its name there.
  const RecordListView& view = ListView();
  for (int row = 0; row < view.rows.size(); ++row) {
    const int index = view.RecordIndexOfRow(row);
    if (index < 0 || index >= static_cast<int>(Table().size())) continue;
    const RecEntry& entry = Table()[index];
    // Another camera's recording is found by any of its files (the rear one included).
    const bool holdsFile =
        entry.files.empty()
            ? FileNameLabel(entry) == target.fileName()
            : std::any_of(entry.files.begin(), entry.files.end(), [&target](const RecFile& file) {
                return file.path == target.fileName();
              });
    if (!entry.folderPrefix.isEmpty() || !holdsFile) continue;
    SelectRecording(row);
    return true;
  }
  return true;
}

void MainWindow::RememberCard(const QString& recordingFolder) {
  if (settingsPath_.isEmpty()) return;
  const RecentCard card{recordingFolder, VolumeNameOf(recordingFolder)};
  WriteRecentCards(settingsPath_, WithRecentCard(ReadRecentCards(settingsPath_), card));
}

void MainWindow::ShowRecentCards(const QPoint& at) {
  if (Busy() || controller_->IsFullScreen()) return;
  QMenu menu(this);
  menu.addAction(maintext::Text(maintext::kChooseFolder), this, [this] { OnFolder(); });
  menu.addSection(maintext::Text(maintext::kRecentCards));
  const std::vector<RecentCard> cards =
      settingsPath_.isEmpty() ? std::vector<RecentCard>{} : ReadRecentCards(settingsPath_);
  if (cards.empty()) menu.addAction(maintext::Text(maintext::kNoRecentCards))->setEnabled(false);
  for (const RecentCard& card : cards) {
    const QString folder = QDir::toNativeSeparators(card.folder);
    QAction* action = menu.addAction(QStringLiteral("%1  \u2014  %2").arg(card.volumeName, folder));
    action->setEnabled(QFileInfo(card.folder).isDir());
    connect(action, &QAction::triggered, this, [this, folder = card.folder] { OpenFolder(folder); });
  }
  menu.exec(at);
}

void MainWindow::ConnectCardMenu() {
  SkinButton* folder = Button(mainlayout::id::kFolder);
  if (folder == nullptr) return;
  folder->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(folder, &QWidget::customContextMenuRequested, this,
          [this, folder](const QPoint& pos) { ShowRecentCards(folder->mapToGlobal(pos)); });
}
