// The playback commands of the main window's buttons, keys and sliders, and the opening of
// a recording chosen in the list.
#include <QFileInfo>

#include "library/window/CIconListBox.h"
#include "library/window/CRecListDlg.h"
#include "playback/ApplicationVolume.h"
#include "playback/window/CNimVideoView.h"
#include "telemetry/window/CMySliderCtrl.h"
#include "ui/main/CRoadlogDlg.h"
#include "ui/main/MainTexts.h"
#include "ui/skin/CColorToolTip.h"
#include "ui/skin/CSkinStatic.h"
#include "ui/skin/CxSkinButton.h"

namespace {

namespace id = mainlayout::id;
using mainlayout::StaticRole;

// Negative values show as 00:00, which covers a duration_ of -1. Minutes are not split into hours:
// 3725 seconds give 62:05.
QString MinutesSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

}  // namespace

// Turns a list row into a table index, opens its file and starts playing. A row without a
// recording returns before the player is closed, so whatever plays goes on. The row marks,
// recordIndex_ and duration_ are set only after the file has opened.
void CRoadlogDlg::SelectRecording(int row) {
  const int index = listView_.RecordIndexOfRow(row);
  if (index < 0 || index >= static_cast<int>(table_.size())) return;
  // The old mark must go while currentRow_ still names its row.
  if (currentRow_ >= 0) recList_->SetItemData(currentRow_, RecordListView::kItemNormal);
  playback_->Close();
  SetControlState(ControlState::Loading);
  const RecEntry& entry = table_[static_cast<size_t>(index)];
  // Plain joining works because LoadFolder stores recordingFolder_ with its closing separator.
  const QString path = recordingFolder_ + entry.folderPrefix + entry.stem + QStringLiteral(".mp4");
  if (!QFileInfo(path).isFile() || !playback_->Open(path)) {
    currentRow_ = -1;
    // Tells a vanished folder from a single bad file: the first empties the list, the second
    // leaves the other recordings to choose from.
    if (!QFileInfo(recordingFolder_).isDir()) {
      // The card has gone: nothing of it can be listed any more.
      table_.clear();
      ShowList();
      ShowMessageBox(this, kMbWarning, Tr(maintext::kInvalidDrive, language_), 0, 1);
    } else {
      ShowMessageBox(this, kMbWarning, Tr(maintext::kLoadingError, language_), 0, 1);
    }
    return;
  }
  recordIndex_ = index;
  currentRow_ = row;
  selectedRow_ = row;
  recList_->SetItemData(row, RecordListView::kItemCurrent);
  recList_->SelectRow(row);
  duration_ = playback_->DurationSeconds();
  SetStaticText(StaticRole::RecordingName, entry.stem + QStringLiteral(".mp4"));
  ShowTime(0);
  frontView_->show();
  if (graph_) graph_->show();
  rearTimer_.start();
  // Rate and volume belong to the window, not to the recording, so they are applied again to each
  // one opened.
  playback_->SetRate(maintext::kRates[rateIndex_]);
  ApplyVolume();
  OnPlay();
}

void CRoadlogDlg::OnPlay() {
  playback_->Play();
  SetControlState(ControlState::Playing);
  positionTimer_.start();
}

void CRoadlogDlg::OnPause() {
  playback_->Pause();
  SetControlState(ControlState::Paused);
  positionTimer_.stop();
}

void CRoadlogDlg::OnPlayPauseKey() {
  const int graphState = playback_->GraphState();
  // With nothing running or paused the key does nothing, so it cannot start a closed player.
  if (graphState != IMainPlayback::kRunning && graphState != IMainPlayback::kPaused) return;
  if (Button(id::kPause)->isVisible()) {
    OnPause();
  } else {
    OnPlay();
  }
}

void CRoadlogDlg::OnStop() {
  // Pausing first also stops the position timer, so no tick asks for a position after the player
  // has closed.
  OnPause();
  playback_->Close();
  if (hooks_.video && hooks_.video->FullScreenVisible()) hooks_.video->LeaveFullScreen();
  SetStaticText(StaticRole::Time, QStringLiteral("00:00 / ") + MinutesSeconds(duration_));
  SetStaticText(StaticRole::Speed, Tr(mainlayout::kZeroSpeedText, language_));
  ShowGauge(0);
  currentSecond_ = 0;
  seekPosition_ = 0;
  MoveSliderThumbs();
}

void CRoadlogDlg::OnFileStep(int direction) {
  playback_->Close();
  if (hooks_.video && hooks_.video->FullScreenVisible()) hooks_.video->LeaveFullScreen();
  const int rows = static_cast<int>(listView_.rowMap.size());
  const int target = currentRow_ + direction;
  // With 3 rows and row 2 playing, a step forward aims at row 3 and fails. currentRow_ is then -1,
  // and the last condition keeps another step forward from starting again at row 0.
  const bool valid =
      rows > 0 && target >= 0 && target < rows && (direction < 0 || currentRow_ >= 0);
  if (valid) {
    selectedRow_ = target;
    if (wheelTarget_ == id::kVolumeSlider) wheelTarget_ = 0;
    SelectRecording(target);
    return;
  }
  // Past either end of the list: nothing plays and nothing is marked.
  const int previous = currentRow_;
  SetControlState(ControlState::Loading);
  recList_->ClearSelection();
  if (rows > 0 && previous >= 0) recList_->SetItemData(previous, RecordListView::kItemNormal);
  currentRow_ = -1;
}

void CRoadlogDlg::OnStep(int seconds) {
  // The target stays within the recording: at 118 of 120 seconds, a step of 5 lands on 120. An
  // unknown duration of -1 gives 0.
  const int target = std::clamp(playback_->PositionSeconds() + seconds, 0, std::max(duration_, 0));
  playback_->SeekSeconds(target);
  currentSecond_ = target;
  // Multiplying before dividing keeps the fraction that integer division would otherwise drop; the
  // test for a positive duration prevents a division by zero.
  seekPosition_ =
      duration_ > 0 ? target * mainlayout::FindSlider(id::kSeekSlider).rangeMax / duration_ : 0;
  sliderTimer_.start();
  ShowTime(target);
}

void CRoadlogDlg::OnRate(int change) {
  // Steps move within 1 to 5: from the initial 3, two steps faster reach 5 and a third changes
  // nothing.
  if (change < 0 && rateIndex_ > 1) --rateIndex_;
  if (change > 0 && rateIndex_ < 5) ++rateIndex_;
  // Going back to normal speed also lifts the mute, so the sound is sure to be audible at the set
  // volume.
  if (change == 0) {
    rateIndex_ = maintext::kNormalRateIndex;
    muted_ = false;
    Button(id::kMute)->show();
    Button(id::kUnmute)->hide();
  }
  playback_->SetRate(maintext::kRates[rateIndex_]);
  ApplyVolume();
  CxSkinButton* label = Button(id::kNormalSpeed);
  label->setText(QString::fromLatin1(maintext::kRateLabels[rateIndex_]));
  if (change == 0) {
    label->setEnabled(false);
    Button(id::kSlower)->setEnabled(true);
    Button(id::kFaster)->setEnabled(true);
  } else {
    label->setEnabled(rateIndex_ != maintext::kNormalRateIndex);
    Button(id::kSlower)->setEnabled(rateIndex_ > 0);
    Button(id::kFaster)->setEnabled(rateIndex_ < 6);
  }
}

void CRoadlogDlg::OnMute(bool mute) {
  muted_ = mute;
  Button(id::kMute)->setVisible(!mute);
  Button(id::kUnmute)->setVisible(mute);
  ApplyVolume();
}

void CRoadlogDlg::ApplyVolume() {
  // Any speed but normal plays silently; the volume comes back with normal speed.
  const bool silent = muted_ || rateIndex_ != maintext::kNormalRateIndex;
  // Scales the setting to 16 bits: 50 gives 32767.5, cut to 32767.
  const uint32_t level = silent ? 0 : static_cast<uint32_t>(settings_.volume * 655.35);
  // Puts the same level into the upper and lower 16 bits: 32767 becomes 0x7FFF7FFF.
  ApplicationVolume::Set(level * 65536 + level);
}

void CRoadlogDlg::OnSlider(int controlId) {
  CMySliderCtrl* slider = Slider(controlId);
  const int position = slider->GetPos();
  QString text;
  if (controlId == id::kSeekSlider) {
    // Without a duration there is no time to seek to, and no popup appears.
    if (duration_ <= 0) return;
    const int second = position * duration_ / mainlayout::FindSlider(id::kSeekSlider).rangeMax;
    seekPosition_ = position;
    playback_->SeekSeconds(second);
    ShowTime(second);
    text = MinutesSeconds(second);
  } else if (controlId == id::kVolumeSlider) {
    settings_.volume = position;
    wheelTarget_ = controlId;
    // Moving the volume slider lifts the mute. The new volume must be stored before this call,
    // because OnMute applies it through ApplyVolume; at other speeds the sound stays off.
    OnMute(false);
    text = QString::number(position);
  } else {
    settings_.bright = position;
    wheelTarget_ = controlId;
    playback_->SetBrightness(position);
    text = QString::number(position);
  }
  CColorToolTip* popup = popups_.at(controlId);
  // The popup takes screen coordinates, so the thumb's place is mapped from the slider.
  const QPoint thumb = slider->mapToGlobal(QPoint(slider->Model().ThumbX() + 4, 0));
  popup->Show(text, thumb.x(), thumb.y());
}

void CRoadlogDlg::PollPosition() {
  currentSecond_ = playback_->PositionSeconds();
  ShowTime(currentSecond_);
  if (duration_ > 0) {
    seekPosition_ = currentSecond_ * mainlayout::FindSlider(id::kSeekSlider).rangeMax / duration_;
    Slider(id::kSeekSlider)->SetPos(seekPosition_);
  }
  // The recordings play one after another in list order.
  if (duration_ >= 0 && currentSecond_ >= duration_) OnFileStep(1);
}

void CRoadlogDlg::ShowTime(int second) {
  SetStaticText(StaticRole::Time,
                MinutesSeconds(second) + QStringLiteral(" / ") + MinutesSeconds(duration_));
}

// Entering another row opens it. Entering the current row goes to full screen, and doing so again
// there switches the camera if the recording has more than one stream.
void CRoadlogDlg::OnListEnter(int row) {
  if (row < 0 || listView_.RecordIndexOfRow(row) < 0) return;
  if (row != currentRow_) {
    SelectRecording(row);
  } else if (hooks_.video && hooks_.video->FullScreenVisible()) {
    if (playback_->VideoStreamCount() > 1) hooks_.video->SwitchFullScreenCamera();
  } else {
    OnFullScreen();
  }
  recList_->VisibleList()->setFocus();
}
