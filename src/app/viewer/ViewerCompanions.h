#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "ui/main/MainWindowHooks.h"

class CRoadlogDlg;
class PrintCommand;
class WorkFolder;
class PlaybackController;

// The main window's memo, configuration, capture and print commands over the playback
// controller (which holds the open recording's information database and players), and the
// record lists' right-click menu. User-interface thread only.
class ViewerCompanions final : public QObject, public IModalDialogs, public IReportActions {
  Q_OBJECT

 public:
  ViewerCompanions(PlaybackController* controller, int languageIndex, WorkFolder* workFolder,
                   QObject* parent = nullptr);
  ~ViewerCompanions() override;

  // Wires the window's record lists and the open recording's name; call once the window exists.
  void Attach(CRoadlogDlg* window);

  // IModalDialogs
  std::optional<QString> RunMemo(QWidget* owner, const QString& memo) override;
  void RunConfiguration(QWidget* owner) override;

  // IReportActions
  void Capture() override;
  void Print() override;

 private:
  PlaybackController* controller_;
  int language_;
  WorkFolder* workFolder_;
  CRoadlogDlg* window_ = nullptr;
  std::unique_ptr<PrintCommand> print_;
  QString fileNameLabel_;  // "%s.mp4" of the open recording
  QString configFolder_;   // the configuration folder chosen earlier in this run
};
