// roadlog-export: writes a clip of a drive (both cameras, optional telemetry overlay) to MP4.
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <csignal>
#include <cstdio>

#include "ExportCommand.h"
#include "app/Translation.h"
#include "app/ViewerCommandLine.h"

namespace {

// Exit statuses: 1 the export failed (a file could not be read or written), 2 the command
// line or the range was wrong, 130 cancelled (as a shell reports an interrupted program).
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// This is 128 plus 2, the number of SIGINT; a run ended by SIGTERM returns it too.
constexpr int kExitCancelled = 130;
// Limits the progress line to about five updates a second.
constexpr qint64 kProgressIntervalMs = 200;

// The export the signal handler cancels. Cancel() only stores a lock-free atomic flag.
ClipExporter* g_runningExport = nullptr;

// Runs in the middle of whatever the program was doing, so it may do no more than set the flag:
// printing or allocating memory is not allowed in a signal handler. The pointer is null unless an
// export is in progress.
extern "C" void CancelOnSignal(int) {
  if (g_runningExport) g_runningExport->Cancel();
}

// Hands the status back so that a caller can report and leave main in one return statement.
int Fail(int status, const QString& message) {
  std::fprintf(stderr, "roadlog-export: %s\n", qPrintable(message));
  return status;
}

}  // namespace

// Checks the whole command line and plans the clip before any output is opened. It then opens the
// track file, runs the export with the signal handlers in place, writes the track and prints the
// summary last, so a summary on stdout means that every requested file was written.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("roadlog-export"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Writes a clip of a dashcam drive to an MP4 file. Times are seconds into the recording "
      "(12.5) or times of the drive (14:25:40); a range past the end of a recording goes on "
      "into the recordings that follow it without a gap. By default the clip is exact (first "
      "frame at or after --from, last frame before --to) and encoded again with x264."));
  parser.addHelpOption();
  const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("Start of the clip."),
                                      QStringLiteral("T"));
  const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("End of the clip."),
                                    QStringLiteral("T"));
  const QCommandLineOption outOption(
      QStringLiteral("out"), QStringLiteral("The MP4 file to write."), QStringLiteral("FILE"));
  const QCommandLineOption layoutOption(
      QStringLiteral("layout"),
      QStringLiteral("front, rear, side-by-side or pip (rear picture in the front one's corner; "
                     "the default)."),
      QStringLiteral("LAYOUT"), QStringLiteral("pip"));
  const QCommandLineOption overlayOption(
      QStringLiteral("overlay"),
      QStringLiteral("Draw the date and time, the speed and the position on every frame."));
  const QCommandLineOption copyOption(
      QStringLiteral("copy"),
      QStringLiteral("Copy the recording's streams without encoding, cut at the keyframes around "
                     "the range (fast; says which range it wrote)."));
  const QCommandLineOption gpxOption(QStringLiteral("gpx"),
                                     QStringLiteral("Also write the range's GPS track as GPX."),
                                     QStringLiteral("FILE"));
  const QCommandLineOption jsonOption(QStringLiteral("json"),
                                      QStringLiteral("Print what was written as JSON."));
  const QCommandLineOption fontOption(QStringLiteral("font"),
                                      QStringLiteral("TrueType font of the overlay."),
                                      QStringLiteral("FILE"));
  const QCommandLineOption unitsOption(
      QStringLiteral("units"),
      QStringLiteral("Speed of the overlay in km (km/h) or mi (mph) (default: the locale's)."),
      QStringLiteral("U"));
  parser.addOption(unitsOption);
  const QCommandLineOption langOption(
      QStringLiteral("lang"),
      QStringLiteral("Language of the texts it prints: ko, en, ja or zh (default: the desktop's "
                     "locale, as the viewer). The JSON output is the same in every language."),
      QStringLiteral("L"));
  parser.addOptions({fromOption, toOption, outOption, layoutOption, overlayOption, copyOption,
                     gpxOption, jsonOption, fontOption, langOption});
  parser.addPositionalArgument(QStringLiteral("RECORDING|FOLDER"),
                               QStringLiteral("A recording file, or a card or folder."));
  // parse() is used because process() would end the program with status 1 on a bad option, where
  // this tool promises 2. The price is that --help has to be handled by hand; showHelp does not
  // return.
  if (!parser.parse(app.arguments())) return Fail(kExitUsage, parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  QString langError;
  // A negative index means that --lang named no known language.
  const int language = ChosenLanguage(parser.isSet(langOption), parser.value(langOption),
                                      DesktopLanguage(), &langError);
  if (language < 0) return Fail(kExitUsage, langError);
  const InstalledTranslation translation(language);

  const QStringList args = parser.positionalArguments();
  if (args.size() != 1)
    return Fail(kExitUsage, QStringLiteral("give one recording or folder (see --help)"));
  // The parser has no notion of a required option, so the three are checked here; the message
  // names the first one missing.
  for (const QCommandLineOption* required : {&fromOption, &toOption, &outOption}) {
    if (!parser.isSet(*required))
      return Fail(kExitUsage, QStringLiteral("--%1 is required").arg(required->names().first()));
  }
  const std::optional<ExportTime> from = ParseExportTime(parser.value(fromOption));
  const std::optional<ExportTime> to = ParseExportTime(parser.value(toOption));
  if (!from)
    return Fail(
        kExitUsage,
        QStringLiteral("--from: not seconds or HH:MM:SS: %1").arg(parser.value(fromOption)));
  if (!to)
    return Fail(kExitUsage,
                QStringLiteral("--to: not seconds or HH:MM:SS: %1").arg(parser.value(toOption)));

  ExportSettings settings;
  // The option has the default "pip", so value() gives a layout even when --layout was not used.
  const std::optional<ExportLayout> layout = ParseExportLayout(parser.value(layoutOption));
  if (!layout)
    return Fail(kExitUsage, QStringLiteral("--layout: front, rear, side-by-side or pip, not %1")
                                .arg(parser.value(layoutOption)));
  settings.layout = *layout;
  settings.overlay = parser.isSet(overlayOption);
  // The locale's unit holds unless --units replaces it below.
  settings.unit = DefaultSpeedUnit(QLocale());
  if (parser.isSet(unitsOption)) {
    const std::optional<SpeedUnit> unit = ParseSpeedUnit(parser.value(unitsOption));
    if (!unit)
      return Fail(kExitUsage,
                  QStringLiteral("--units: km or mi, not %1").arg(parser.value(unitsOption)));
    settings.unit = *unit;
  }
  settings.copy = parser.isSet(copyOption);
  // This is empty when --font was not given.
  settings.fontFile = parser.value(fontOption);
  // Asks isSet and not the value, because the default layout would otherwise make every --copy
  // fail.
  if (settings.copy && (settings.overlay || parser.isSet(layoutOption)))
    return Fail(kExitUsage, QStringLiteral("--copy keeps the recording's own streams: it takes no "
                                           "--layout or --overlay"));

  // A plan that cannot be made counts as a wrong command line, so it ends with status 2 and not 1.
  const ClipPlan plan = PlanExportOf(args.first(), *from, *to);
  if (!plan.Ok()) return Fail(kExitUsage, plan.error);

  const QString outPath = parser.value(outOption);
  const QString gpxPath = parser.value(gpxOption);
  // Opened first, so an unwritable track file stops the export before it starts.
  QSaveFile gpx(gpxPath);
  if (!gpxPath.isEmpty() && !gpx.open(QIODevice::WriteOnly))
    return Fail(kExitFailed, QStringLiteral("cannot write %1: %2").arg(gpxPath, gpx.errorString()));

  ClipExporter exporter;
  // Set before the handlers are installed; a signal arriving between the two in the other order
  // would find a null pointer and be lost.
  g_runningExport = &exporter;
  std::signal(SIGINT, CancelOnSignal);
  std::signal(SIGTERM, CancelOnSignal);

  // Progress is drawn only on a terminal, so a log file or pipe does not fill up with carriage
  // returns.
  const bool terminal = isatty(fileno(stderr)) != 0;
  QElapsedTimer sinceLine;
  sinceLine.start();
  auto progress = [&](int64_t doneMs, int64_t totalMs) {
    // An update within 200 ms of the last one is dropped, except the final one, where doneMs has
    // reached totalMs; without that exception the line could stop short of 100%.
    if (!terminal || (sinceLine.elapsed() < kProgressIntervalMs && doneMs < totalMs)) return;
    sinceLine.restart();
    // The carriage return draws each update over the one before. With 3000 of 10000 ms done, 3000
    // * 100 / 10000 gives 30%; a total of 0 shows 0% instead of dividing by zero.
    std::fprintf(stderr, "\rroadlog-export: %3d%%  %.1f of %.1f s ",
                 static_cast<int>(totalMs > 0 ? doneMs * 100 / totalMs : 0), doneMs / 1000.0,
                 totalMs / 1000.0);
    std::fflush(stderr);
  };
  const ExportResult result = exporter.Export(plan, settings, outPath, progress);
  // The default handling comes back before the pointer is cleared, so a later Ctrl+C ends the
  // program at once instead of reaching a handler with no export to cancel.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  g_runningExport = nullptr;
  // Ends the progress line, which has no line feed of its own, so the next message starts on a
  // fresh line.
  if (terminal) std::fputs("\n", stderr);

  // Only kOk goes on to the track and the summary. The other outcomes return here, before
  // commit(), with the exit status that fits their cause.
  switch (result.status) {
    case ExportResult::Status::kOk:
      break;
    case ExportResult::Status::kCancelled:
      return Fail(kExitCancelled, result.error);
    case ExportResult::Status::kBadInput:
      return Fail(kExitUsage, result.error);
    case ExportResult::Status::kReadFailed:
    case ExportResult::Status::kWriteFailed:
      return Fail(kExitFailed, result.error);
  }

  if (!gpxPath.isEmpty()) {
    ClipPlan written = plan;
    // The track follows the pieces that were written, which in a copy can reach beyond the planned
    // ones to the keyframes around them.
    written.pieces = result.pieces;
    // The MP4 is already complete here, so a failure leaves the clip in place but still returns
    // status 1 and prints no summary.
    if (gpx.write(ClipGpx(written, QFileInfo(outPath).completeBaseName())) < 0 || !gpx.commit())
      return Fail(kExitFailed,
                  QStringLiteral("cannot write %1: %2").arg(gpxPath, gpx.errorString()));
  }
  // Both forms receive the original plan, because they report the asked range beside the written
  // one.
  const QByteArray out = parser.isSet(jsonOption)
                             ? ExportResultJson(result, settings, plan, outPath, gpxPath)
                             : (ExportResultText(result, settings, plan, outPath) + u'\n').toUtf8();
  std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
  // A failed flush, such as on a full disk, means that the reader did not get the whole summary,
  // so it counts as a failed run.
  return std::fflush(stdout) == 0 ? 0 : kExitFailed;
}
