#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "ui/main/MainWindowHooks.h"

class CRoadlogDlg;
class PrintCommand;
class WorkFolder;
class PlaybackController;

// The main window's memo, configuration and capture commands over the playback controller
// (which holds the open recording's information database and players), and the telemetry
// figures the window shows (memo, bookmark buttons, distance, average and maximum speed,
// current speed and gauge). User-interface thread only.
class ViewerCompanions final : public QObject, public IModalDialogs, public IReportActions {
  Q_OBJECT

 public:
  ViewerCompanions(PlaybackController* controller, int languageIndex, WorkFolder* workFolder,
                   QObject* parent = nullptr);
  ~ViewerCompanions() override;

  // Connects the controller's telemetry to the window's displays; call once the window exists.
  void Attach(CRoadlogDlg* window);

  // IModalDialogs
  std::optional<QString> RunMemo(QWidget* owner, const QString& memo) override;
  void RunConfiguration(QWidget* owner) override;

  // IReportActions
  void Capture() override;
  void Print() override;

 private:
  void ShowTrip();
  void ShowSpeed();

  PlaybackController* controller_;
  int language_;
  WorkFolder* workFolder_;
  CRoadlogDlg* window_ = nullptr;
  std::unique_ptr<PrintCommand> print_;
  QString fileNameLabel_;  // "%s.mp4" of the open recording
  QString configFolder_;   // the configuration folder chosen earlier in this run
  QTimer speedTimer_;      // the current speed and gauge follow the picture once a second
};
