#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The companions of the main window that other parts of the program provide: the map
// windows, the rear and full-screen video windows, capture and print, and the memo and
// configuration dialogs. The window holds each as a pointer that may be null; a command
// that needs a missing companion skips that part, as it would for a window that failed to
// be created. Threads: user-interface thread only.

// The small and the large map window, behind one face.
class IMapWindows {
 public:
  virtual ~IMapWindows() = default;
  // Shows or hides the current map window (small or large, by the map state's size).
  virtual void SetShown(bool shown) = 0;
  // Glues the visible map window to the main window's frame (screen coordinates).
  virtual void Place(const QRect& mainFrame) = 0;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual void MoveTo(double latitude, double longitude) = 0;
  virtual void ShowMarker() = 0;
  virtual void CenterOn(const QString& latitude, const QString& longitude) = 0;
  virtual void Hide() = 0;
};

// The rear video window and the full-screen window (which show and hide themselves on the
// playback controller's signals).
class IVideoWindows {
 public:
  virtual ~IVideoWindows() = default;
  virtual void SetRearShown(bool shown) = 0;
  virtual void PlaceRear(const QRect& mainFrame) = 0;
};

// Capture and print of the current moment (each refuses itself while busy).
class IReportActions {
 public:
  virtual ~IReportActions() = default;
  virtual void Capture() = 0;
  virtual void Print() = 0;
};

// The modal dialogs the main window opens.
class IModalDialogs {
 public:
  virtual ~IModalDialogs() = default;
  // Edits the memo of the open recording; the new text, or nothing when cancelled.
  virtual std::optional<QString> RunMemo(QWidget* owner, const QString& memo) = 0;
  virtual void RunConfiguration(QWidget* owner) = 0;
};

// Chooses the recording folder: the owner, the starting folder and the title; an empty
// result means cancelled. Tests hand the window one that answers at once.
using FolderChooser =
    std::function<QString(QWidget* owner, const QString& start, const QString& title)>;

// Asks the close question; true for Yes. Tests answer it without a box.
using CloseQuestion = std::function<bool(QWidget* owner, const QString& text)>;

struct MainWindowHooks {
  IMapWindows* maps = nullptr;
  IVideoWindows* video = nullptr;
  IReportActions* report = nullptr;
  IModalDialogs* dialogs = nullptr;
  FolderChooser chooseFolder;  // empty: the desktop's folder dialog
  CloseQuestion askClose;      // empty: the skinned message box
};
