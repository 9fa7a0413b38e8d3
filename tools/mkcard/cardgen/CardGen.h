#pragma once

// The project's sample-card generator: writes recording files the way a dashcam does
// (names, folders, video, sound and the metadata track described in
// docs/recording-format.md). Used by the roadlog-mkcard program and by tests that need
// real recordings. No FFmpeg type appears here.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace cardgen {

enum class AudioKind { kNone, kAac, kPcm };

// Form of the RMC time field: hhmmss, hhmmss.s, hhmmss.ss, hhmmss.sss.
enum class TimeForm { kWhole, kTenths, kHundredths, kThousandths };

struct VideoOptions {
  int width = 160;
  int height = 96;
  int fps = 10;
  // Camera-like sensor noise: each luma sample moves by up to this much, differently in
  // every frame (0: a clean picture). Noise is what makes camera footage cost to decode.
  int noise = 0;
  int bitRateKbps = 0;  // average video bit rate; 0: the encoder's default quality
  // Frames from one keyframe to the next; 0: a keyframe every second. (Cameras writing a
  // file each encode separately, so their keyframes need not fall at the same moments.)
  int keyframeEvery = 0;
};

// One record placed in the metadata track as given (tests use it for odd records:
// over-long, binary, beyond the end of the video).
struct ExtraRecord {
  uint32_t timeMs = 0;
  std::string bytes;
};

// Where a recording keeps its telemetry (docs/camera-formats.md): our recorder's metadata
// track, another camera's GPMF track, or a track file beside the video.
enum class TelemetryLayout {
  kRecorder,
  kGpmf,
  kCamm,
  kNmeaText,
  kFreeGps,
  kNmeaBox,
  kNmeaSidecar,
  kGpxSidecar
};

// A jolt added to the simulated drive's G-sensor samples (tests of the event detector): the
// peak in tenths of g per axis at timeMs, fading linearly over lengthMs; a length of 0 makes
// one sample (the junk a loose sensor gives).
struct GBump {
  int timeMs = 0;
  int lengthMs = 400;
  double x = 0, y = 0, z = 0;
};

struct RecordingOptions {
  std::vector<VideoOptions> video{VideoOptions{}};  // front, then rear (1 or 2 entries)
  int durationSec = 2;
  AudioKind audio = AudioKind::kAac;
  // The sound is a steady 1 kHz tone whose phase runs on from the start of the drive
  // (driveOffsetSec), instead of the hum with a beep each second: played across the files
  // of a drive it never changes, so any silence, overlap or jump at a seam stands out.
  bool driveTone = false;
  bool event = false;  // sharp G-sensor peaks around the middle of the recording
  uint32_t seed = 1;
  QDateTime start;         // wall-clock start (UTC); default 2024-03-15 14:25:30
  int driveOffsetSec = 0;  // seconds driven before this recording started
  // Number the pictures from the start of the drive (driveOffsetSec) rather than of the file,
  // so that the frame index runs on across the recordings of a card.
  bool driveFrameIndex = false;
  bool south = false;         // route in the southern hemisphere
  bool west = false;          // route in the western hemisphere
  std::string talker = "GP";  // "GP" -> $GPRMC, "GN" -> $GNRMC
  TimeForm timeForm = TimeForm::kHundredths;
  int gsensorPerSecond = 10;               // 'M' records per second
  bool gps = true;                         // 'G' records
  bool metadataTrack = true;               // false: a file without the metadata track
  int noFixStartSec = 25;                  // drive second (mod 60) where the no-fix stretch starts
  int noFixLengthSec = 4;                  // length of the no-fix stretch, 0 for none
  std::vector<std::string> nmeaSentences;  // when not empty: 'G' records from these RMC
                                           // sentences, one per drive second, in order
  std::vector<ExtraRecord> extraRecords;
  std::vector<GBump> bumps;             // at times of this recording
  bool bFrames = false;                 // allow B-frames in the video streams
  std::string x264Preset = "veryfast";  // encoder speed/size trade-off
  bool indexFirst = false;              // write the index (moov) before the media data
  TelemetryLayout layout = TelemetryLayout::kRecorder;
  // The camera of the first video stream, which sets its tint: 0 front (bluish), 1 rear
  // (reddish), 2 greenish, 3 purplish, then round again.
  int firstCamera = 0;
};

// The benchmark recording: 60 s, 1920x1080 front and 1280x720 rear at 30 fps, AAC,
// 10 'M' and 1 'G' records per second.
RecordingOptions BenchmarkRecordingOptions();

struct CardOptions {
  int count = 3;               // recordings, one after the other
  int eventEvery = 3;          // every n-th recording is an event recording (0: none)
  bool flat = false;           // all files directly in the output folder
  RecordingOptions recording;  // template; start, driveOffsetSec and event set per file
};

// Writes one recording file. Returns false and sets *error on failure.
bool WriteRecording(const QString& path, const RecordingOptions& options, QString* error = nullptr);

// Writes options.count recordings into dir, in camera-like folders (RECORD/NORMAL and
// RECORD/EVENT unless flat). Returns the written paths in recording order, empty on
// failure (then *error says why).
QStringList WriteCard(const QString& dir, const CardOptions& options, QString* error = nullptr);

// The recording file name for a start time: "YYMMDD_HHMMSS_I1.mp4" (normal) or
// "YYMMDD_HHMMSS_E1.mp4" (event); the last character of the stem is the video count.
QString RecordingFileName(const QDateTime& start, bool event, int videoCount);

// The RMC sentences of an NMEA log ($xxRMC, any talker), in order, without line ends.
std::vector<std::string> ReadRmcSentences(const QString& logPath);

// The metadata records a recording with these options holds, in time order
// (the same bytes the file carries; extra records included).
struct Record {
  uint32_t timeMs = 0;
  std::string bytes;
};
std::vector<Record> MakeRecords(const RecordingOptions& options);

// One second of the simulated drive as the GPS saw it (no fix in the tunnel stretch).
struct DriveSecond {
  uint32_t timeMs = 0;  // of the second's GPS record in the recording
  QDateTime utc;
  bool fix = false;
  double latitude = 0, longitude = 0;          // signed degrees
  double nextLatitude = 0, nextLongitude = 0;  // a second later
  double speedKmh = 0, courseDeg = 0;
};
std::vector<DriveSecond> MakeDrive(const RecordingOptions& options);

// The same drive in other cameras' layouts: GPMF payloads (one a second, for the `gpmd`
// track), NMEA text with a millisecond prefix per line, and a GPX track.
std::vector<Record> MakeGpmfPayloads(const RecordingOptions& options);
// Camera-motion metadata records: acceleration (type 3) for each G-sensor sample, GPS (type 6)
// for each second; written as the metadata track whose sample entry becomes `camm`.
std::vector<Record> MakeCammSamples(const RecordingOptions& options);
// One timed-text sample a second: the second's RMC sentence with its 2-byte length.
std::vector<Record> MakeNmeaTextSamples(const RecordingOptions& options);
// Renames the metadata track's sample entry of a written recording to `camm`.
bool MarkCammTrack(const QString& path, QString* error);
QByteArray MakeNmeaSidecar(const RecordingOptions& options);
// The accelerometer records of the `3gf ` box (and of a `.3gf` file beside the video):
// 10 bytes each, time in ms and X, Y, Z in 0.1 m/s², ended by a record of time 0xffffffff.
QByteArray Make3gfRecords(const RecordingOptions& options);
QByteArray MakeGpxSidecar(const RecordingOptions& options);
// Adds the drive to a written recording as Novatek freeGPS blocks (a `gps ` offset table in
// moov, one 32 KiB block a second after it) or as an NMEA box (a top-level `free` box with
// `sttm`, `gps ` and `3gf ` boxes). The recording's moov must be its last box.
bool AddFreeGps(const QString& path, const RecordingOptions& options, QString* error);
bool AddNmeaBox(const QString& path, const RecordingOptions& options, QString* error);

// Other cameras' card layouts (docs/camera-files.md): a file per camera, named and placed
// as those cameras do, with their sidecar files and chapters.
enum class CardLayoutKind { kDatedRecord, kOemMovie, kTeslaCam, kActionCam, kPlainFolder };
// The layout of a --layout name ("record", "movie", "teslacam", "gopro", "plain").
bool CardLayoutFromName(const QString& name, CardLayoutKind* kind);

// Writes options.count recordings of a card in the layout into dir: each camera of
// options.recording.video (front, then rear) in a file of its own (the front file with the
// sound and the telemetry; TeslaCam adds both repeater cameras, showing the rear picture),
// an action camera's recording split into two chapter files, every eventEvery-th recording
// an event where the layout has events. Returns the video files written, in recording order,
// each recording's files front first; empty on failure (*error says why).
QStringList WriteLayoutCard(const QString& dir, CardLayoutKind layout, const CardOptions& options,
                            QString* error = nullptr);

// Reads the frame index strip of a decoded frame (any scale, moderate brightness change).
// Returns the frame number, or -1 when no valid index is found. A horizontally mirrored
// picture is read with mirrored = true.
int ReadFrameIndex(const QImage& frame, bool mirrored = false);
// The camera whose tint the picture's background has (RecordingOptions::firstCamera, modulo
// the four tints), read near its top left corner; -1 for a picture of no tint (none, grey).
int ReadCameraTint(const QImage& frame);

}  // namespace cardgen
