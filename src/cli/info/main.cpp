// roadlog-info: prints the recordings of a card the way the viewer lists them.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/Language.h"
#include "library/RecordingListing.h"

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
  parser.addOption(scanOption);
  parser.addOption(jsonOption);
  parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The card or folder."));
  parser.process(app);

  const QStringList args = parser.positionalArguments();
  if (args.size() != 1) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 1;
  }
  const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(args.first()));
  if (const QString error = CheckListableFolder(folder); !error.isEmpty()) {
    std::fprintf(stderr, "roadlog-info: %s\n", qPrintable(error));
    return 1;
  }

  const RecordingListing listing =
      ListRecordings(folder, parser.isSet(scanOption), kBuildLanguageIndex);
  const QByteArray out =
      parser.isSet(jsonOption) ? FormatListingJson(listing) : FormatListingText(listing).toUtf8();
  std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
