/*
 * Lets the user choose a range, a layout and an output file, and runs the export on one worker
 * thread at a time. StartExport reads the widgets on the window's thread, plans the clip and hands
 * copies to the worker, which reports back through queued calls to OnProgress and OnFinished.
 * While running_ is set the inputs are locked and reject() cancels instead of closing. The worker
 * uses exporter_ and the dialog itself, so it must be joined before either goes away.
 */
#include "export/window/ExportClipDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "export/ExportSource.h"
#include "export/window/ExportTexts.h"
#include "export/window/RecordingActions.h"

namespace {

// The bar counts thousandths of the export, whatever the clip's length.
constexpr int kProgressSteps = 1000;

// In the videos folder when the user has one, else in the home folder: never a folder the
// export would then refuse as missing.
QString DefaultOutput(const QString& recordingPath) {
  return QDir(ExistingUserFolder(QStandardPaths::MoviesLocation))
      .filePath(QFileInfo(recordingPath).completeBaseName() + QStringLiteral("_clip.mp4"));
}

}  // namespace

ExportClipDialog::ExportClipDialog(const QString& recordingPath, int languageIndex, QWidget* parent,
                                   const QString& rearPath)
    : QDialog(parent),
      recordingPath_(recordingPath),
      rearPath_(rearPath),
      language_(languageIndex) {
  using namespace exporttext;
  setWindowTitle(Text(kExportClipTitle));
  start_ = RecordingStartFromName(QFileInfo(recordingPath).fileName());
  const RecordingFacts facts = ProbeRecording(recordingPath);
  durationMs_ = facts.durationMs;
  // The rear camera's picture is the second entry of the stream key, or a file of its own.
  const bool hasRear = facts.streamKey.count(u';') >= 2 || !rearPath.isEmpty();

  auto secondsBox = [this](double value) {
    auto* box = new QDoubleSpinBox(this);
    // Decimals and range are set before the value because the box rounds and clamps what it is
    // given: 59.96 becomes 60.0.
    box->setDecimals(1);
    box->setSingleStep(1.0);
    box->setSuffix(Text(kSecondsSuffix));
    // A range may run on into the recordings that follow on the same drive.
    box->setRange(0.0, 24 * 3600.0);
    box->setValue(value);
    // Connected only after setValue: UpdateRangeTexts uses both boxes and both clock labels, which
    // do not exist yet while the boxes are being built. The constructor calls it once at its end
    // instead.
    connect(box, &QDoubleSpinBox::valueChanged, this, &ExportClipDialog::UpdateRangeTexts);
    return box;
  };
  from_ = secondsBox(0.0);
  to_ = secondsBox(static_cast<double>(durationMs_) / 1000.0);
  fromClock_ = new QLabel(this);
  toClock_ = new QLabel(this);
  layout_ = new QComboBox(this);
  for (ExportLayout l :
       {ExportLayout::kPip, ExportLayout::kSideBySide, ExportLayout::kFront, ExportLayout::kRear}) {
    if (!hasRear && l != ExportLayout::kFront) continue;
    // The enum value is kept as item data, so StartExport can read it back whatever the entry's
    // text or position.
    layout_->addItem(LayoutText(l), static_cast<int>(l));
  }
  overlay_ = new QCheckBox(Text(kOverlay), this);
  overlay_->setChecked(true);
  output_ = new QLineEdit(DefaultOutput(recordingPath), this);
  browse_ = new QPushButton(Text(kBrowse), this);
  connect(browse_, &QPushButton::clicked, this, &ExportClipDialog::ChooseOutput);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, kProgressSteps);
  progress_->setValue(0);
  status_ = new QLabel(QFileInfo(recordingPath).fileName(), this);
  status_->setWordWrap(true);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Cancel)->setText(Text(kCancelButton));
  // Nothing is connected to the button box's accepted signal, so pressing Export leaves the dialog
  // open to show the progress.
  exportButton_ = buttons_->addButton(Text(kExportButton), QDialogButtonBox::AcceptRole);
  connect(exportButton_, &QPushButton::clicked, this, &ExportClipDialog::StartExport);
  connect(buttons_, &QDialogButtonBox::rejected, this, &ExportClipDialog::reject);

  auto* form = new QFormLayout;
  auto row = [this](QWidget* a, QWidget* b) {
    auto* box = new QHBoxLayout;
    box->addWidget(a, 1);
    box->addWidget(b);
    return box;
  };
  form->addRow(Text(kFrom), row(from_, fromClock_));
  form->addRow(Text(kTo), row(to_, toClock_));
  form->addRow(Text(kLayout), layout_);
  form->addRow(QString(), overlay_);
  form->addRow(Text(kSaveAs), row(output_, browse_));
  auto* main = new QVBoxLayout(this);
  main->addLayout(form);
  main->addWidget(progress_);
  main->addWidget(status_);
  main->addWidget(buttons_);
  setMinimumWidth(460);
  UpdateRangeTexts();
  if (!facts.loadable) {
    status_->setText(Text(kCannotRead).arg(QFileInfo(recordingPath).fileName()));
    exportButton_->setEnabled(false);
  }
}

ExportClipDialog::~ExportClipDialog() {
  // Cancelling first keeps the join from waiting for the whole clip to be written.
  exporter_.Cancel();
  JoinWorker();
}

void ExportClipDialog::JoinWorker() {
  // Destroying a std::thread that is still joinable terminates the program, so the join comes
  // before the reset. Without a worker this does nothing.
  if (worker_ && worker_->joinable()) worker_->join();
  worker_.reset();
}

void ExportClipDialog::UpdateRangeTexts() {
  // A file name that gives no start time leaves the clock labels empty; the range in seconds still
  // works.
  if (!start_.isValid()) return;
  fromClock_->setText(start_.addMSecs(static_cast<qint64>(from_->value() * 1000))
                          .toString(QStringLiteral("HH:mm:ss.z")));
  toClock_->setText(start_.addMSecs(static_cast<qint64>(to_->value() * 1000))
                        .toString(QStringLiteral("HH:mm:ss.z")));
}

void ExportClipDialog::ChooseOutput() {
  const QString path =
      QFileDialog::getSaveFileName(this, exporttext::Text(exporttext::kExportClipTitle),
                                   output_->text(), exporttext::Text(exporttext::kMp4Filter));
  if (!path.isEmpty()) output_->setText(path);
}

void ExportClipDialog::SetRunning(bool running) {
  running_ = running;
  // The Cancel button is left out, as it is the way to stop a run. Locking output_ also lets
  // OnFinished name the written file from its text.
  for (QWidget* w : std::initializer_list<QWidget*>{from_, to_, layout_, overlay_, output_, browse_,
                                                    exportButton_})
    w->setEnabled(!running);
}

void ExportClipDialog::StartExport() {
  if (running_) return;
  JoinWorker();
  // Both times use the seconds form, in milliseconds into the recording: 12.5 in the box becomes
  // 12500.
  const ExportTime from{false, static_cast<int64_t>(from_->value() * 1000)};
  const ExportTime to{false, static_cast<int64_t>(to_->value() * 1000)};
  // Planning opens only the recordings the range needs: quick enough for the window.
  // The card's listed recordings let a range run on into the drive's next recordings, each
  // with its rear camera's own file; a recording alone (given with its rear camera's own
  // file) stays within itself.
  const ClipPlan plan = cardRecordings_.empty()
                            ? PlanExportOf(recordingPath_, from, to, rearPath_)
                            : PlanExportAmong(cardRecordings_, recordingPath_, from, to);
  // Nothing is locked or started yet, so the user can correct the range and try again.
  if (!plan.Ok()) {
    status_->setText(plan.error);
    return;
  }
  ExportSettings settings;
  settings.layout = static_cast<ExportLayout>(layout_->currentData().toInt());
  settings.overlay = overlay_->isChecked();
  settings.unit = unit_;
  const QString out = output_->text();
  // The same exporter serves every run, so an earlier cancel is cleared here. It must happen
  // before the thread starts, or it could wipe out a cancel meant for this run.
  exporter_.ResetCancel();
  progress_->setValue(0);
  status_->setText(exporttext::Text(exporttext::kExporting));
  SetRunning(true);
  // Plan, settings and path are captured by value: the worker reads no widget, and this function's
  // locals are gone while it runs.
  worker_ = std::make_unique<std::thread>([this, plan, settings, out] {
    const ExportResult result =
        exporter_.Export(plan, settings, out, [this](int64_t done, int64_t total) {
          QMetaObject::invokeMethod(
              this, [this, done, total] { OnProgress(done, total); }, Qt::QueuedConnection);
        });
    QMetaObject::invokeMethod(
        this, [this, result] { OnFinished(result); }, Qt::QueuedConnection);
  });
}

void ExportClipDialog::CancelExport() {
  if (!running_) return;
  // This only asks the worker to stop. running_ stays set until OnFinished arrives, so a second
  // start is refused meanwhile.
  exporter_.Cancel();
  status_->setText(exporttext::Text(exporttext::kCancelling));
}

void ExportClipDialog::reject() {
  if (running_) {
    CancelExport();  // the dialog stays until the export has stopped and cleaned up
    return;
  }
  QDialog::reject();
}

void ExportClipDialog::OnProgress(qint64 doneMs, qint64 totalMs) {
  if (!running_ || totalMs <= 0) return;
  // Scaled in 64 bits before the cast: 2500 of 10000 ms gives step 250. The check above also keeps
  // a zero total from dividing.
  progress_->setValue(static_cast<int>(doneMs * kProgressSteps / totalMs));
}

void ExportClipDialog::OnFinished(const ExportResult& result) {
  // Posting this call was the worker's last act, so the join hardly blocks the window.
  JoinWorker();
  SetRunning(false);
  if (result.Ok()) {
    buttons_->button(QDialogButtonBox::Cancel)->setText(exporttext::Text(exporttext::kCloseButton));
    progress_->setValue(kProgressSteps);
    status_->setText(
        exporttext::Text(exporttext::kSaved)
            .arg(QDir::toNativeSeparators(output_->text()))
            .arg(static_cast<double>(result.toMs - result.fromMs) / 1000.0, 0, 'f', 1));
  } else {
    progress_->setValue(0);
    status_->setText(result.status == ExportResult::Status::kCancelled
                         ? exporttext::Text(exporttext::kCancelled)
                         : result.error);
  }
  // Emitted last, so a listener finds the controls unlocked and the final status text in place.
  emit exportFinished(result.Ok());
}
