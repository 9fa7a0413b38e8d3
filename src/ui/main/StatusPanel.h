#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

#include "app/DriveSettings.h"

class MainWindowControls;
class PlaybackController;
class QWidget;
class SkinButton;

// The main window's figures of playback, kept up to date from what the playback controller
// emits: the open recording's name (or for a while the notice of one skipped), the time, the
// current speed and its gauge, the distance and the average and top speeds, the rate and the
// sound buttons. User-interface thread only.
class StatusPanel : public QObject {
  Q_OBJECT

 public:
  StatusPanel(QWidget* window, PlaybackController* controller, const MainWindowControls* controls,
              int languageIndex);

  // The figures of no recording: no name or time, zero speed, distance and averages.
  void Reset();
  // The rate label, and slower and faster as far as the rate goes while a recording is open.
  void ShowRate(int rateIndex);
  // Speeds and distances in km or miles from now on (the figures shown are redrawn).
  void SetSpeedUnit(SpeedUnit unit);
  // The speed gauge image shown (0..87).
  int GaugeIndex() const { return gaugeIndex_; }

 private:
  void ShowRecordingName(const QString& name);
  void ShowSkipped(const QString& fileName);
  void EndSkipNotice();
  void ShowPosition(int second, int duration);
  void ShowTripSummary();
  void ShowSound(bool on);
  void ShowGauge(int index);

  QWidget* window_;
  PlaybackController* controller_;
  const MainWindowControls* controls_;
  int language_;
  std::vector<SkinButton*> gauge_;  // one needle per gauge image, made when first shown
  int gaugeIndex_ = 0;
  int shownGauge_ = -1;
  QTimer skipNotice_;      // how long the name line tells of a skipped recording
  QString recordingName_;  // what the name line shows when no notice is up
  SpeedUnit unit_ = SpeedUnit::kKilometres;
};
