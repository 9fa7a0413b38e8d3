/*
 * Runs the print command as a chain of timer steps: Start shows the notice, TakePictures grabs the
 * frames, WritePage collects the inputs and asks for the map, and FinishPage writes the files and
 * opens the preview. The frames wait in front_ and rear_ between the steps, while the inputs
 * travel with the map request. Since the map answer may arrive late, run_ ties it to the Start
 * call it belongs to.
 */
#include "report/window/PrintCommand.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/WorkFolder.h"
#include "report/PositionPicture.h"
#include "report/ReportFiles.h"
#include "report/window/ReportPreview.h"
#include "ui/skin/MessageBoxes.h"

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  return QCoreApplication::translate("PrintCommand", source);
}

constexpr const char* kPreparing = QT_TRANSLATE_NOOP("PrintCommand", "Prepare printing...");
constexpr const char* kFailed = QT_TRANSLATE_NOOP("PrintCommand", "Cannot Prepare the Report.");

}  // namespace

PrintCommand::PrintCommand(QWidget* mainWindow, IMessageBoxOwner* boxOwner, int languageIndex,
                           WorkFolder* work)
    : mainWindow_(mainWindow), boxOwner_(boxOwner), languageIndex_(languageIndex), work_(work) {
  // Each step happens once per start; a repeating timer would take the pictures again and again.
  timer9_.setSingleShot(true);
  timer7_.setSingleShot(true);
  connect(&timer9_, &QTimer::timeout, this, &PrintCommand::TakePictures);
  connect(&timer7_, &QTimer::timeout, this, &PrintCommand::WritePage);
  // mainWindow_ is read when the preview opens, not now, and is null if the window has gone by
  // then.
  opener_ = [this](const QString& page) { OpenReportPreview(mainWindow_, page); };
}

QString PrintCommand::PreparingText() { return TranslatedText(kPreparing); }

void PrintCommand::Start(PrintSources sources) {
  sources_ = std::move(sources);
  // From here on, a map answer still due from an earlier run no longer matches and is dropped.
  ++run_;
  front_ = QImage();
  rear_ = QImage();
  timer9_.start(kPicturesDelayMs);
  // The notice runs its own modal loop until the pictures timer takes it away; starting it from the
  // event loop lets Start return to the caller at once.
  QTimer::singleShot(0, this, [this] {
    // If the pictures step has already run, its CloseMessageBox call is over and nothing would
    // take the notice away, so it is not shown.
    if (timer9_.isActive()) {
      ShowMessageBox(boxOwner_, kMbInformation, PreparingText(), 1, 0);
    }
  });
}

void PrintCommand::TakePictures() {
  CloseMessageBox();
  if (sources_.grabFrame) {
    // Channel 1 is asked for regardless of the channel count; FinishPage decides whether the rear
    // picture is used.
    front_ = sources_.grabFrame(0);
    rear_ = sources_.grabFrame(1);
  }
  timer7_.start(kPageDelayMs);
}

void PrintCommand::WritePage() {
  const ReportPageInputs inputs = sources_.inputs ? sources_.inputs() : ReportPageInputs{};
  // Asked even when the report shows no map, so the map window ends its preparation.
  if (sources_.captureMap) {
    // The answer may come after this object is destroyed, so the callback holds a guarded pointer
    // and a copy of the inputs instead of relying on this.
    QPointer<PrintCommand> self(this);
    const int run = run_;
    sources_.captureMap([self, run, inputs](const QImage& map) {
      if (self && self->run_ == run) self->FinishPage(inputs, map);
    });
    return;
  }
  FinishPage(inputs, QImage());
}

void PrintCommand::FinishPage(const ReportPageInputs& inputs, QImage map) {
  // Without a position any map is dropped, and WriteReportFiles then removes an older map file.
  // With a position but no map, the plain position picture takes its place.
  if (!ReportHasGps(inputs)) {
    map = QImage();
  } else if (map.isNull()) {
    map = DrawPositionPicture(inputs.gps->latitude, inputs.gps->longitude);
  }
  QString error;
  // For a single-channel recording a null rear picture is passed on purpose, so that a rear file
  // left by an earlier report is deleted.
  const QString page = work_
                           ? WriteReportFiles(*work_, inputs, front_,
                                              inputs.channels >= 2 ? rear_ : QImage(), map, &error)
                           : QString();
  // Comes before both outcomes, so the main window is usable again whether the page was written or
  // not.
  if (mainWindow_) mainWindow_->setEnabled(true);
  if (page.isEmpty()) {
    // WriteReportFiles is not called when work_ is null, which leaves the error text empty.
    if (error.isEmpty()) error = QStringLiteral("No work folder");
    ShowMessageBox(boxOwner_, kMbWarning, TranslatedText(kFailed) + u'\n' + error, 0, 1);
    emit failed(error);
    return;
  }
  emit pageWritten(page);
  opener_(page);
}
