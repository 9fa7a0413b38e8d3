// roadlog-report: writes the one-page report of one second of a recording (date and time,
// both cameras' pictures, G-sensor values, position, speed and memo) as a PDF file, with no
// window shown, for people who file reports with an insurer or the police.
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "FrameGrab.h"
#include "PdfPrinter.h"
#include "app/Language.h"
#include "app/Translation.h"
#include "app/ViewerCommandLine.h"
#include "app/WorkFolder.h"
#include "library/InfoSchema.h"
#include "library/RecordName.h"
#include "library/StoredMemo.h"
#include "playback/RecordingParser.h"
#include "playback/formats/TelemetryFormat.h"
#include "report/PositionPicture.h"
#include "report/ReportFiles.h"
#include "report/ReportInputs.h"
#include "telemetry/MetadataTimeline.h"

namespace {

// Returns the exit code, so that a caller can report and leave with a single return statement.
int Fail(const QString& message) {
  std::fprintf(stderr, "roadlog-report: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

// Checks the whole command line before opening the recording, then collects the pictures,
// telemetry and memo, writes them as a page and prints that page. The first step that fails ends
// the program with code 1.
int main(int argc, char* argv[]) {
  // Without a display the page is laid out and printed off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    // Must come before the QGuiApplication, which picks its platform plugin when it is
    // constructed. A platform the user has set is left alone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt WebEngine needs shared OpenGL contexts, and the attribute has an effect only when set
  // before the application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("roadlog-report"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Writes the report of second S of a dashcam recording as a PDF file: the date and time, "
      "both cameras' pictures at that second, the G-sensor values, the position and speed, "
      "and the recording's memo. No window is shown. (Run as root, Qt WebEngine needs "
      "QTWEBENGINE_DISABLE_SANDBOX=1.)"));
  parser.addHelpOption();
  const QCommandLineOption atOption(QStringLiteral("at"),
                                    QStringLiteral("The second of the recording to report."),
                                    QStringLiteral("S"));
  const QCommandLineOption outOption(QStringLiteral("out"),
                                     QStringLiteral("The PDF file to write (replaced)."),
                                     QStringLiteral("FILE.pdf"));
  const QCommandLineOption langOption(
      QStringLiteral("lang"),
      QStringLiteral("Language of the report: ko, en, ja or zh (default: the desktop's locale, "
                     "as the viewer)."),
      QStringLiteral("L"));
  const QCommandLineOption unitsOption(
      QStringLiteral("units"),
      QStringLiteral("The speed in km (km/h) or mi (mph) (default: the locale's)."),
      QStringLiteral("U"));
  parser.addOptions({atOption, outOption, langOption, unitsOption});
  parser.addPositionalArgument(QStringLiteral("RECORDING"),
                               QStringLiteral("The recording file (YYMMDD_HHMMSS_xx.mp4)."));
  parser.process(app);

  const QStringList args = parser.positionalArguments();
  // The recording and both options are required; a missing one prints the help to stderr and
  // counts as a failure.
  if (args.size() != 1 || !parser.isSet(atOption) || !parser.isSet(outOption)) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 1;
  }
  QString langError;
  const int language = ChosenLanguage(parser.isSet(langOption), parser.value(langOption),
                                      DesktopLanguage(), &langError);
  if (language < 0) return Fail(langError);
  const InstalledTranslation translation(language);
  // Without --units the locale decides. A value that cannot be parsed leaves the optional empty,
  // which is reported below.
  const std::optional<SpeedUnit> unit = parser.isSet(unitsOption)
                                            ? ParseSpeedUnit(parser.value(unitsOption))
                                            : DefaultSpeedUnit(QLocale());
  if (!unit) return Fail(QStringLiteral("--units takes km or mi"));
  bool numeric = false;
  // Only whole seconds are accepted: "12.5" and "abc" leave numeric false, while "-3" parses and
  // is refused by the sign test.
  const int second = parser.value(atOption).toInt(&numeric);
  if (!numeric || second < 0) {
    return Fail(QStringLiteral("--at needs a second of the recording, not \"%1\"")
                    .arg(parser.value(atOption)));
  }
  // Made absolute against the current folder, because the memo is later looked up in the
  // recording's own folder.
  const QFileInfo recording(QDir::current().absoluteFilePath(args.first()));
  if (!recording.isFile()) return Fail(QStringLiteral("%1 is not a file").arg(args.first()));
  const QString outPath = QDir::current().absoluteFilePath(parser.value(outOption));

  RecordingParser parse;
  // Load returns 0 on success. The test for a video stream also protects the reading of videos[0]
  // below.
  if (parse.Load(recording.absoluteFilePath()) != 0 || parse.VideoStreams().empty()) {
    return Fail(QStringLiteral("%1 is not a playable recording").arg(recording.filePath()));
  }
  // A reference into the parser, so parse must stay alive and loaded while the sizes are read.
  const auto& videos = parse.VideoStreams();
  GrabbedFrames frames;
  QString error;
  // The pictures are asked for at the sizes stored in the recording; zeros stand for a rear camera
  // that is not there.
  if (!GrabFramesAt(recording.absoluteFilePath(), second, videos[0].width, videos[0].height,
                    videos.size() > 1 ? videos[1].width : 0,
                    videos.size() > 1 ? videos[1].height : 0, &frames, &error)) {
    return Fail(error);
  }

  MetadataTimeline timeline;
  const bool hasMetadata = parse.HasMetadataTrack();
  // The reader is given the parser only when the recording has a metadata track. As parse is
  // declared earlier, it outlives the reader.
  const auto telemetry =
      OpenTelemetryReader(recording.absoluteFilePath(), hasMetadata ? &parse : nullptr);
  // The duration was filled in by GrabFramesAt, so the grab has to come first.
  timeline.ReadFrom(telemetry.get(), frames.durationMs, {});

  // The memo, read without writing anything to the card.
  const QString fileName = recording.fileName();
  // Joins the date and the time and skips the underscore at index 6: "010203_040506_xx.mp4" gives
  // "010203040506".
  const double recId = RecIdFromText(fileName.mid(0, 6) + fileName.mid(7, 6));
  // When no memo is found, the report goes on with an empty one.
  const QString memo =
      ReadStoredMemo(recording.dir().filePath(kInfoFileName), recId).value_or(QString());

  // Counts the pictures obtained, not the streams: a two-camera recording whose rear picture is
  // null is reported as one channel.
  const int channels = frames.rear.isNull() ? 1 : 2;
  ReportPageInputs inputs =
      MakeReportInputs(timeline, hasMetadata, second, fileName, channels, memo, language);
  inputs.unit = *unit;
  // The gps value is read only after ReportHasGps has confirmed it; otherwise a null image stands
  // for no map.
  const QImage map = ReportHasGps(inputs)
                         ? DrawPositionPicture(inputs.gps->latitude, inputs.gps->longitude)
                         : QImage();
  // Has to live until the PDF is printed, since the page is loaded from the files written through
  // it.
  WorkFolder work;
  // An empty path means failure, with the reason in error.
  const QString page = WriteReportFiles(work, inputs, frames.front, frames.rear, map, &error);
  if (page.isEmpty()) return Fail(error);
  if (!PrintPageToPdf(page, outPath, &error)) return Fail(error);
  std::printf("wrote %s\n", qPrintable(outPath));
  // Output is buffered, so a failed write may show only at the flush. The exit code is then 1 even
  // though the PDF has been written.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
