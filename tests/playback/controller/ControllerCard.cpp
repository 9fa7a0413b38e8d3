/*
 * Generates a card of tiny silent recordings on disk, then scans the folder, so the table tests
 * get comes from the files and not from the options. The public functions all end in Write, which
 * fixes what the cards share; they differ in lengths, streams and whether picture numbers run on
 * across files.
 */
#include "ControllerCard.h"

#include "cardgen/CardGen.h"
#include "library/RecordFolderScanner.h"

namespace controller_card {

RecordingTable WriteCard(const QString& dir, int count, QStringList* paths) {
  return WriteCard(dir, count, kSeconds, 2, kFps, paths);
}

namespace {
RecordingTable Write(const QString& dir, int count, int seconds, int streams, int fps,
                     bool driveFrameIndex, QStringList* paths) {
  cardgen::CardOptions options;
  options.count = count;
  options.eventEvery = 0;
  options.flat = true;
  options.recording.durationSec = seconds;
  options.recording.video = {{160, 96, fps}};
  // Any count above 1 gives exactly two streams: 3 still adds just this one.
  if (streams > 1) options.recording.video.push_back({128, 64, fps});
  options.recording.audio = cardgen::AudioKind::kNone;
  options.recording.south = true;
  options.recording.west = true;
  options.recording.noFixLengthSec = 0;
  options.recording.driveFrameIndex = driveFrameIndex;
  const QStringList written = cardgen::WriteCard(dir, options);
  // A partly written card counts as failure: the table is empty and `paths` keeps its old content.
  if (written.size() != count) return {};
  if (paths) *paths = written;
  RecordFolderScanner scanner(RecordFolderScanner::Options{.maintain = false});
  return scanner.ScanRecordFolder(dir);
}
}  // namespace

RecordingTable WriteCard(const QString& dir, int count, int seconds, int streams, int fps,
                         QStringList* paths) {
  return Write(dir, count, seconds, streams, fps, false, paths);
}

RecordingTable WriteDriveCard(const QString& dir, int count, int seconds, int fps) {
  return Write(dir, count, seconds, 1, fps, true, nullptr);
}

}  // namespace controller_card
