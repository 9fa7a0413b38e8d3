// roadlog-info: prints the recordings of a card the way the viewer lists them.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "TelemetryColumns.h"
#include "app/DriveSettings.h"
#include "app/Translation.h"
#include "app/ViewerCommandLine.h"
#include "cli/info/DriveEvents.h"
#include "cli/info/RecordingListing.h"
#include "telemetry/GpxWriter.h"

// Checks all arguments before the card is touched: language, unit, then folder. After listing, it
// prints either the drive report or the recording table. The exit code is 0 on success and 1 for a
// bad argument, a folder that cannot be listed or output that cannot be written; messages go to
// stderr, so stdout carries only the listing.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("roadlog-info"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Lists the recordings of a dashcam card as the viewer lists them (ascending, all "
      "types): display text, type, RecId and path, one line per recording."));
  parser.addHelpOption();
  const QCommandLineOption scanOption(
      QStringLiteral("scan"),
      QStringLiteral("Run the viewer's full scan first: mark and sweep the information "
                     "databases and clean up abandoned ones. Without it nothing is written."));
  const QCommandLineOption jsonOption(QStringLiteral("json"),
                                      QStringLiteral("Print the listing as JSON."));
  const QCommandLineOption telemetryOption(
      QStringLiteral("telemetry"),
      QStringLiteral("Read every recording and add its duration, video stream count, audio "
                     "kind, distance in km, average and maximum speed in km/h, and first and "
                     "last valid position."));
  // The value name in the last argument makes this option take a value; options without one, such
  // as --json, are plain switches.
  const QCommandLineOption gpxOption(
      QStringLiteral("gpx"),
      QStringLiteral("Write the GPS track of the listed recordings to FILE as GPX 1.1, one "
                     "track segment per recording (implies --telemetry)."),
      QStringLiteral("FILE"));
  const QCommandLineOption langOption(
      QStringLiteral("lang"),
      QStringLiteral("Language of the display texts: ko, en, ja or zh (default: the desktop's "
                     "locale, as the viewer)."),
      QStringLiteral("L"));
  const QCommandLineOption eventsOption(
      QStringLiteral("events"),
      QStringLiteral("Read every recording and list the drives (consecutive recordings) and "
                     "the driving events of each: hard braking, hard acceleration, sharp "
                     "turns, impacts. Thresholds come from the [DRIVES] section of the "
                     "viewer's roadlog.ini."));
  const QCommandLineOption unitsOption(
      QStringLiteral("units"),
      QStringLiteral("Distances and speeds of the text output in km or mi (default: the "
                     "locale's). JSON output is always metric."),
      QStringLiteral("U"));
  parser.addOption(eventsOption);
  parser.addOption(unitsOption);
  parser.addOption(scanOption);
  parser.addOption(jsonOption);
  parser.addOption(telemetryOption);
  parser.addOption(gpxOption);
  parser.addOption(langOption);
  parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The card or folder."));
  // Ends the program itself for --help and for unknown options or missing values, so the code
  // below sees only options that parsed.
  parser.process(app);

  QString langError;
  const int language = ChosenLanguage(parser.isSet(langOption), parser.value(langOption),
                                      DesktopLanguage(), &langError);
  // A negative number means the choice was refused, with the reason in langError.
  if (language < 0) {
    std::fprintf(stderr, "roadlog-info: %s\n", qPrintable(langError));
    return 1;
  }
  // Must come before ListRecordings, which builds the display texts in the installed language. It
  // has a name so that it lives until main returns instead of ending with this statement.
  const InstalledTranslation translation(language);
  SpeedUnit unit = DefaultSpeedUnit(QLocale());
  if (parser.isSet(unitsOption)) {
    const std::optional<SpeedUnit> chosen = ParseSpeedUnit(parser.value(unitsOption));
    // An unknown unit is an error and does not fall back to the locale's.
    if (!chosen) {
      std::fputs("roadlog-info: --units takes km or mi\n", stderr);
      return 1;
    }
    unit = *chosen;
  }
  const QStringList args = parser.positionalArguments();
  // Exactly one folder is expected; none or several print the help to stderr.
  if (args.size() != 1) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 1;
  }
  // Made absolute so that "." also yields a real folder name for the GPX title below: run in
  // /media/card, it becomes "/media/card".
  const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(args.first()));
  if (const QString error = CheckListableFolder(folder); !error.isEmpty()) {
    std::fprintf(stderr, "roadlog-info: %s\n", qPrintable(error));
    return 1;
  }

  RecordingListing listing = ListRecordings(folder, parser.isSet(scanOption));
  // The drive report replaces the table: this branch returns, so the telemetry columns and the GPX
  // file are not produced with --events.
  if (parser.isSet(eventsOption)) {
    const EventThresholds thresholds = ReadDriveSettings(ViewerSettingsPathForTools()).events;
    const QByteArray out = ListDriveEvents(listing, thresholds, parser.isSet(jsonOption), unit);
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    // Output may still sit in the stdio buffer; flushing here lets a write that fails at this
    // point, for instance on a full disk, show in the exit code.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const bool gpx = parser.isSet(gpxOption);
  if (gpx || parser.isSet(telemetryOption)) {
    std::vector<GpxSegment> track;
    // A null track tells the reader to fill the columns without collecting fixes, so memory for
    // them is used only with --gpx.
    AddTelemetryColumns(listing, gpx ? &track : nullptr);
    // JSON stays metric, so the conversion is left out there. The track is collected separately
    // and does not depend on the unit.
    if (!parser.isSet(jsonOption)) ShowInUnit(listing, unit);
    if (gpx) {
      const QString gpxPath = parser.value(gpxOption);
      // QSaveFile writes to a temporary file and puts it in place on commit, so a failure halfway
      // leaves an existing file of that name as it was.
      QSaveFile file(gpxPath);
      // The steps run in this order and stop at the first that fails; write reports an error as
      // -1.
      if (!file.open(QIODevice::WriteOnly) ||
          file.write(WriteGpx(QDir(folder).dirName(), track)) < 0 || !file.commit()) {
        std::fprintf(stderr, "roadlog-info: cannot write %s: %s\n", qPrintable(gpxPath),
                     qPrintable(file.errorString()));
        // Leaves before the listing is printed, so a failed GPX file gives no table on stdout.
        return 1;
      }
    }
  }
  const QByteArray out =
      parser.isSet(jsonOption) ? FormatListingJson(listing) : FormatListingText(listing).toUtf8();
  std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
