#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "ui/main/MainWindowHooks.h"

class MainWindow;
class QMenu;
class IMapCapture;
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
  void Attach(MainWindow* window);

  // Where printing gets its map picture (none: the report shows a plain position picture).
  void SetMapCapture(IMapCapture* capture) { mapCapture_ = capture; }
  // Replaces the print preview (tests stop the print where the preview would open).
  void SetPreviewOpener(std::function<void(const QString& pagePath)> opener);

  // IModalDialogs
  std::optional<QString> RunMemo(QWidget* owner, const QString& memo) override;
  void RunConfiguration(QWidget* owner) override;

  // IReportActions
  void Capture() override;
  void Print() override;

 private:
  // The record list menu's entries for a row: a drive's export, or a recording's actions.
  void AddRowActions(QMenu* menu, int row);
  PlaybackController* controller_;
  int language_;
  WorkFolder* workFolder_;
  MainWindow* window_ = nullptr;
  IMapCapture* mapCapture_ = nullptr;
  std::unique_ptr<PrintCommand> print_;
  std::function<void(const QString&)> previewOpener_;
  QString fileNameLabel_;  // "%s.mp4" of the open recording
  QString configFolder_;   // the configuration folder chosen earlier in this run
};
