// roadlog-mkcard OUTDIR [options]: writes a sample memory card of dashcam recordings.

#include <QDateTime>
#include <QElapsedTimer>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "cardgen/CardGen.h"

namespace {

// Printed to stdout for --help and to stderr after a usage error. The defaults are plain text
// here, so a default changed in the option structures has to be changed in this text as well.
constexpr const char* kUsage =
    "Usage: roadlog-mkcard OUTDIR [options]\n"
    "Writes dashcam recordings (MP4: H.264 video, sound, metadata track) into OUTDIR,\n"
    "in RECORD/NORMAL and RECORD/EVENT.\n"
    "\n"
    "  --count N            recordings, one after the other (default 3)\n"
    "  --duration S         seconds per recording (default 2)\n"
    "  --front WxH[@FPS]    front camera size and frame rate (default 160x96@10)\n"
    "  --rear WxH[@FPS]     add a rear camera stream (default: none)\n"
    "  --audio KIND         aac, pcm or none (default aac)\n"
    "  --tone               the sound is a steady 1 kHz tone running on across the\n"
    "                       recordings, for measuring gaps at their seams\n"
    "  --events N           every N-th recording is an event recording, 0 for none (default 3)\n"
    "  --hemisphere HH      NE, NW, SE or SW: where the simulated route runs (default NE)\n"
    "  --talker T           GP ($GPRMC) or GN ($GNRMC) (default GP)\n"
    "  --time-form F        RMC time field: hhmmss, s, ss or sss decimals (default ss)\n"
    "  --gsensor-rate N     'M' records per second (default 10)\n"
    "  --start TIME         start of the first recording, YYYY-MM-DDTHH:MM:SS (UTC)\n"
    "                       (default 2024-03-15T14:25:30)\n"
    "  --nmea LOG           'G' records from the RMC sentences of a real NMEA log,\n"
    "                       one per second, in order\n"
    "  --no-fix S:N         N seconds without fix from second S of every minute of drive\n"
    "                       (default 25:4; 0:0 for none)\n"
    "  --no-gps             no 'G' records (with --layout record: no .gps file)\n"
    "  --no-metadata        no metadata track at all\n"
    "  --format F           where the telemetry goes: recorder (our metadata track),\n"
    "                       gpmf (an action camera's gpmd track), camm (camera-motion\n"
    "                       metadata track), nmea-text (NMEA in a timed-text track),\n"
    "                       freegps (Novatek blocks), nmea-box (NMEA\n"
    "                       and accelerometer boxes), nmea or gpx (a track file beside\n"
    "                       each video) (default recorder)\n"
    "  --bframes            allow B-frames in the video\n"
    "  --preset P           x264 preset, ultrafast .. veryslow (default veryfast)\n"
    "  --flat               write the files directly into OUTDIR\n"
    "  --drive-frame-index  number the pictures from the start of the drive, so the\n"
    "                       frame index runs on from one recording into the next\n"
    "  --layout L           another camera's card: a file per camera, named and placed\n"
    "                       as that camera does: record (Record/, .gps and .3gf files\n"
    "                       beside), movie (DCIM/Movie/, locked in RO/), teslacam\n"
    "                       (RecentClips, SavedClips, SentryClips, four cameras),\n"
    "                       gopro (DCIM/100GOPRO/, two chapters each) or plain\n"
    "  --seed N             seed of the simulated drive (default 1)\n"
    "  --help               this text\n";

// Reads WxH or WxH@FPS. The size and rate limits are not checked here but in WriteFile, so a size
// such as 31x31 passes this step and fails when the first recording is written.
bool ParseVideo(const char* text, cardgen::VideoOptions* v) {
  // The rate starts from the caller's value, so "320x192" keeps it while "320x192@15" replaces it.
  int w = 0, h = 0, fps = v->fps;
  const int n = std::sscanf(text, "%dx%d@%d", &w, &h, &fps);
  // Two numbers are enough because the rate may be left out. On failure v stays as it was.
  if (n < 2) return false;
  v->width = w;
  v->height = h;
  v->fps = fps;
  return true;
}

// Returns the exit code, so a caller can report and leave in one statement: return Fail(...).
int Fail(const std::string& message) {
  std::fprintf(stderr, "roadlog-mkcard: %s\n", message.c_str());
  return 2;
}

}  // namespace

// Turns the arguments into CardOptions, checks the numbers, hands them to one of two card writers
// and lists the files written. The exit code is 0 on success and for --help, and 2 for usage
// errors and failed writing alike.
int main(int argc, char** argv) {
  cardgen::CardOptions card;
  // A reference into card, so what the options set through rec reaches the writers as part of
  // card.
  cardgen::RecordingOptions& rec = card.recording;
  QString outDir;
  // Empty means this recorder's own card, written by WriteCard; a value sends the work to
  // WriteLayoutCard.
  std::optional<cardgen::CardLayoutKind> layout;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Fetches the argument after the current option and moves i past it. The branches test the
    // name first, so i advances just for the option that matched. If no argument is left it
    // returns false and the option falls through to the last branch, which reports it as
    // incomplete.
    auto value = [&](const char** out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--count" && value(&v)) {
      // atoi gives 0 for text that is not a number, and the check after the loop then rejects it
      // for --count and --duration.
      card.count = std::atoi(v);
    } else if (arg == "--duration" && value(&v)) {
      rec.durationSec = std::atoi(v);
    } else if (arg == "--front" && value(&v)) {
      if (!ParseVideo(v, &rec.video[0])) return Fail("bad --front " + std::string(v));
    } else if (arg == "--rear" && value(&v)) {
      // The rear camera starts as a copy of the front one, so a missing rate is taken from there.
      // The order of the options counts: "--front 320x192@15 --rear 160x96" gives the rear 15 fps,
      // while the reverse order gives it the rate the front had before.
      cardgen::VideoOptions rear = rec.video[0];
      if (!ParseVideo(v, &rear)) return Fail("bad --rear " + std::string(v));
      // Drops a rear camera set earlier, so a repeated --rear replaces it and the list stays at
      // two streams, the most WriteFile accepts.
      rec.video.resize(1);
      rec.video.push_back(rear);
    } else if (arg == "--audio" && value(&v)) {
      const std::string a = v;
      if (a == "aac")
        rec.audio = cardgen::AudioKind::kAac;
      else if (a == "pcm")
        rec.audio = cardgen::AudioKind::kPcm;
      else if (a == "none")
        rec.audio = cardgen::AudioKind::kNone;
      else
        return Fail("bad --audio " + a);
    } else if (arg == "--tone") {
      rec.driveTone = true;
    } else if (arg == "--events" && value(&v)) {
      card.eventEvery = std::atoi(v);
    } else if (arg == "--hemisphere" && value(&v)) {
      const std::string h = v;
      // The length is tested first, which makes the two index accesses valid.
      if (h.size() != 2 || (h[0] != 'N' && h[0] != 'S') || (h[1] != 'E' && h[1] != 'W')) {
        return Fail("bad --hemisphere " + h);
      }
      rec.south = h[0] == 'S';
      rec.west = h[1] == 'W';
    } else if (arg == "--talker" && value(&v)) {
      const std::string t = v;
      // The cast is needed because std::isupper is undefined for negative values, which a plain
      // char can hold for non-ASCII input.
      if (t.size() != 2 || !std::isupper(static_cast<unsigned char>(t[0])) ||
          !std::isupper(static_cast<unsigned char>(t[1]))) {
        return Fail("bad --talker " + t);
      }
      rec.talker = t;
    } else if (arg == "--time-form" && value(&v)) {
      const std::string f = v;
      if (f == "hhmmss")
        rec.timeForm = cardgen::TimeForm::kWhole;
      else if (f == "s")
        rec.timeForm = cardgen::TimeForm::kTenths;
      else if (f == "ss")
        rec.timeForm = cardgen::TimeForm::kHundredths;
      else if (f == "sss")
        rec.timeForm = cardgen::TimeForm::kThousandths;
      else
        return Fail("bad --time-form " + f);
    } else if (arg == "--gsensor-rate" && value(&v)) {
      rec.gsensorPerSecond = std::atoi(v);
    } else if (arg == "--start" && value(&v)) {
      rec.start = QDateTime::fromString(QString::fromUtf8(v), Qt::ISODate);
      // Changes the time zone but not the clock reading: 14:25:30 typed by the user becomes
      // 14:25:30 UTC whatever the machine's zone is.
      rec.start.setTimeSpec(Qt::UTC);
      // An invalid start would not fail later: the writers take it as "not set" and use their
      // default date, so a typing error has to be caught here.
      if (!rec.start.isValid()) return Fail("bad --start " + std::string(v));
    } else if (arg == "--nmea" && value(&v)) {
      // The log is read right away, so a file without usable sentences is reported before anything
      // is written.
      rec.nmeaSentences = cardgen::ReadRmcSentences(QString::fromLocal8Bit(v));
      if (rec.nmeaSentences.empty()) return Fail("no RMC sentences in " + std::string(v));
    } else if (arg == "--no-fix" && value(&v)) {
      // Starting from -1 keeps both values out of range until sscanf has filled them.
      int start = -1;
      int length = -1;
      // The window is given within a minute: the start is second 0 to 59 and the length at most
      // the full 60. 0:0 is valid and stands for no gap.
      if (std::sscanf(v, "%d:%d", &start, &length) != 2 || start < 0 || start > 59 || length < 0 ||
          length > 60) {
        return Fail("bad --no-fix " + std::string(v));
      }
      rec.noFixStartSec = start;
      rec.noFixLengthSec = length;
    } else if (arg == "--no-gps") {
      rec.gps = false;
    } else if (arg == "--format" && value(&v)) {
      // The choice is not final for two card layouts: with --layout gopro, WriteLayoutCard sets
      // GPMF itself, and with --layout record it turns the metadata track off.
      const std::string format = v;
      if (format == "recorder") {
        rec.layout = cardgen::TelemetryLayout::kRecorder;
      } else if (format == "gpmf") {
        rec.layout = cardgen::TelemetryLayout::kGpmf;
      } else if (format == "camm") {
        rec.layout = cardgen::TelemetryLayout::kCamm;
      } else if (format == "nmea-text") {
        rec.layout = cardgen::TelemetryLayout::kNmeaText;
      } else if (format == "freegps") {
        rec.layout = cardgen::TelemetryLayout::kFreeGps;
      } else if (format == "nmea-box") {
        rec.layout = cardgen::TelemetryLayout::kNmeaBox;
      } else if (format == "nmea") {
        rec.layout = cardgen::TelemetryLayout::kNmeaSidecar;
      } else if (format == "gpx") {
        rec.layout = cardgen::TelemetryLayout::kGpxSidecar;
      } else {
        return Fail("unknown --format " + format);
      }
    } else if (arg == "--no-metadata") {
      rec.metadataTrack = false;
    } else if (arg == "--bframes") {
      rec.bFrames = true;
    } else if (arg == "--preset" && value(&v)) {
      rec.x264Preset = v;
    } else if (arg == "--layout" && value(&v)) {
      // Left uninitialised because CardLayoutFromName sets it whenever it returns true, and it is
      // not read otherwise.
      cardgen::CardLayoutKind kind;
      if (!cardgen::CardLayoutFromName(QString::fromUtf8(v), &kind)) {
        return Fail("unknown --layout " + std::string(v));
      }
      layout = kind;
    } else if (arg == "--flat") {
      // Matters for WriteCard; WriteLayoutCard takes its folders from the chosen layout and does
      // not look at it.
      card.flat = true;
    } else if (arg == "--drive-frame-index") {
      rec.driveFrameIndex = true;
    } else if (arg == "--seed" && value(&v)) {
      rec.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
    } else if (!arg.empty() && arg[0] != '-' && outDir.isEmpty()) {
      // The first argument without a leading dash is the output folder. A second one fails the
      // isEmpty test and ends up in the error branch.
      outDir = QString::fromLocal8Bit(argv[i]);
    } else {
      std::fputs(kUsage, stderr);
      return Fail("unknown or incomplete option " + arg);
    }
  }
  if (outDir.isEmpty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // A count of 0 would make the writing loop produce an empty list, which is read as a failure
  // further down, so it is refused here with a clear message.
  if (card.count < 1 || rec.durationSec < 1) return Fail("--count and --duration must be >= 1");
  if (rec.gsensorPerSecond < 0 || rec.gsensorPerSecond > 100) {
    return Fail("--gsensor-rate must be 0..100");
  }

  // Started after the options are parsed, so the reported time covers the writing and not the
  // reading of an NMEA log.
  QElapsedTimer timer;
  timer.start();
  QString error;
  // Both writers return the paths they wrote, and an empty list is taken as failure with the
  // reason in error.
  const QStringList files = layout ? cardgen::WriteLayoutCard(outDir, *layout, card, &error)
                                   : cardgen::WriteCard(outDir, card, &error);
  if (files.isEmpty()) return Fail(error.toStdString());
  // Paths go to stdout and the summary to stderr, so the output can be piped on as a plain list of
  // files.
  for (const QString& f : files) std::printf("%s\n", f.toLocal8Bit().constData());
  // Other cameras' layouts may write several files per recording, hence the different word: three
  // recordings in the teslacam layout are 12 files. The casts make the arguments match %lld and
  // %.2f, which a variadic call does not do by itself.
  std::fprintf(stderr,
               layout ? "roadlog-mkcard: %lld files in %.2f s\n"
                      : "roadlog-mkcard: %lld recordings in %.2f s\n",
               static_cast<long long>(files.size()), static_cast<double>(timer.elapsed()) / 1000.0);
  return 0;
}
