// roadlog-play: a small developer player on the playback engine, and a headless still
// grabber (--grab-at SECONDS --out PATH FILE).
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "GrabAt.h"
#include "PlayerWindow.h"
#include "app/Translation.h"
#include "app/ViewerCommandLine.h"

// Returns 2 for a command line it cannot use and 1 when the recording does not open in the window;
// otherwise the result of the still grab or of the event loop.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Plays a recording, or saves the stills at an exact second."));
  parser.addHelpOption();
  const QCommandLineOption grabAt(QStringLiteral("grab-at"), QStringLiteral("Second to grab."),
                                  QStringLiteral("SECONDS"));
  const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Picture file to write."),
                               QStringLiteral("PATH"));
  const QCommandLineOption langOption(
      QStringLiteral("lang"),
      QStringLiteral("Language of the window's texts: ko, en, ja or zh (default: the desktop's "
                     "locale, as the viewer)."),
      QStringLiteral("L"));
  parser.addOption(grabAt);
  parser.addOption(out);
  parser.addOption(langOption);
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Recording to open."));
  // Handles --help and unknown options itself by ending the process, so the code below sees only
  // options declared above.
  parser.process(app);
  QString langError;
  const int language = ChosenLanguage(parser.isSet(langOption), parser.value(langOption),
                                      DesktopLanguage(), &langError);
  // A negative index means that no language could be chosen; langError then holds the reason.
  if (language < 0) {
    std::fprintf(stderr, "roadlog-play: %s\n", qPrintable(langError));
    return 2;
  }
  // A named local lives until main returns, so it outlasts the window and the event loop.
  const InstalledTranslation translation(language);
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) {
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return 2;
  }
  // Either option selects the still grab, so giving just one of them is an error and does not fall
  // through to the window.
  if (parser.isSet(grabAt) || parser.isSet(out)) {
    if (!parser.isSet(grabAt) || !parser.isSet(out)) {
      std::fprintf(stderr, "roadlog-play: --grab-at SECONDS and --out PATH go together\n");
      return 2;
    }
    bool ok = false;
    const double seconds = parser.value(grabAt).toDouble(&ok);
    // Text such as "abc" leaves ok false, which keeps it from being taken as second 0.
    if (!ok) {
      std::fprintf(stderr,
                   "roadlog-play: bad time \"%s\": give the second as a number, 0 or more\n",
                   qPrintable(parser.value(grabAt)));
      return 2;
    }
    return GrabAt(files.front(), seconds, parser.value(out));
  }
  PlayerWindow window;
  // Opened before show, so a failure ends with a message and no window appears.
  if (!window.Open(files.front())) {
    std::fprintf(stderr, "roadlog-play: cannot open %s\n", qPrintable(files.front()));
    return 1;
  }
  window.show();
  return app.exec();
}
