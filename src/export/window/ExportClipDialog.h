#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <thread>

#include "app/DriveSettings.h"
#include "export/ClipExporter.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Exports a clip of one recording: the range (seconds into the recording, shown with the
// time of the drive), the layout, the overlay and the output file; a progress bar and a
// cancel button while the export runs on a worker thread. The window never waits for it.
class ExportClipDialog : public QDialog {
  Q_OBJECT

 public:
  // Texts in the installed language (languageIndex does not change them). rearPath: the rear
  // camera's own file of a recording kept as a file per camera, empty for one file.
  ExportClipDialog(const QString& recordingPath, int languageIndex, QWidget* parent = nullptr,
                   const QString& rearPath = QString());
  ~ExportClipDialog() override;  // cancels a running export and waits for its thread

  // The state a user sees, for tests.
  QDoubleSpinBox* FromBox() const { return from_; }
  QDoubleSpinBox* ToBox() const { return to_; }
  QComboBox* LayoutBox() const { return layout_; }
  QLineEdit* OutputEdit() const { return output_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* Status() const { return status_; }
  bool Running() const { return worker_ != nullptr && running_; }
  // The overlay's speed unit (km/h until set).
  void SetSpeedUnit(SpeedUnit unit) { unit_ = unit; }
  // The recordings of the card the range may continue into (the viewer's list, every folder
  // of the card); until set, those beside the recording in its folder.
  void SetCardRecordings(std::vector<DriveRecording> recordings) {
    cardRecordings_ = std::move(recordings);
  }

 public slots:
  void StartExport();
  void CancelExport();
  void reject() override;  // Escape and Cancel stop a running export first, then close

 signals:
  // The export ended (written, failed or cancelled); the status text says which.
  void exportFinished(bool ok);

 private:
  void ChooseOutput();
  void UpdateRangeTexts();
  void SetRunning(bool running);
  void OnProgress(qint64 doneMs, qint64 totalMs);
  void OnFinished(const ExportResult& result);
  void JoinWorker();

  QString recordingPath_;
  QString rearPath_;
  int language_;
  QDateTime start_;
  int64_t durationMs_ = 0;
  SpeedUnit unit_ = SpeedUnit::kKilometres;
  std::vector<DriveRecording> cardRecordings_;

  QDoubleSpinBox* from_ = nullptr;
  QDoubleSpinBox* to_ = nullptr;
  QLabel* fromClock_ = nullptr;
  QLabel* toClock_ = nullptr;
  QComboBox* layout_ = nullptr;
  QCheckBox* overlay_ = nullptr;
  QLineEdit* output_ = nullptr;
  QPushButton* browse_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QPushButton* exportButton_ = nullptr;

  ClipExporter exporter_;
  std::unique_ptr<std::thread> worker_;
  bool running_ = false;
};
