/*
 * Show, Clear and OnRead all end in Fold, which rebuilds the figures from stops_ and whatever
 * parts_ holds, then tells the listeners. Show replaces the stops and queues only recordings that
 * parts_ lacks; their results come back through OnRead, so the figures grow one recording at a
 * time. Reset bypasses Fold, because it empties the parts and distances as well as the drive.
 */
#include "playback/OpenDrive.h"

namespace {

bool SameStops(const std::vector<DriveStop>& a, const std::vector<DriveStop>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const DriveStop& x, const DriveStop& y) {
                      return x.recordIndex == y.recordIndex && x.start == y.start &&
                             x.lengthMs == y.lengthMs && x.event == y.event;
                    });
}

}  // namespace

OpenDrive::OpenDrive(QObject* parent) : QObject(parent) {
  connect(&reader_, &DriveTelemetryReader::recordingRead, this,
          [this](const DriveRecordingTelemetry& part, int, int) { OnRead(part); });
}

void OpenDrive::Show(std::vector<DriveStop> stops, std::vector<QString> paths,
                     const EventThresholds& thresholds) {
  if (SameStops(stops, stops_)) return;
  reader_.Cancel();
  stops_ = std::move(stops);
  std::vector<DriveTelemetryReader::Item> unread;
  for (size_t i = 0; i < stops_.size() && i < paths.size(); ++i) {
    // Parts outlive the drive they were read for, so returning to a drive queues only what is
    // lacking. A stop beyond the end of paths is not queued.
    if (!parts_.contains(stops_[i].recordIndex))
      unread.push_back({stops_[i].recordIndex, paths[i]});
  }
  if (!unread.empty()) reader_.Start(std::move(unread), thresholds);
  Fold();
}

void OpenDrive::Clear() {
  if (stops_.empty()) return;
  reader_.Cancel();
  stops_.clear();
  Fold();
}

void OpenDrive::Reset() {
  reader_.Cancel();
  parts_.clear();
  distances_.clear();
  // Noted before stops_ is emptied, so changed is sent only if a drive was on show.
  const bool shown = !stops_.empty();
  stops_.clear();
  telemetry_ = DriveTelemetry();
  if (shown) emit changed();
}

const DriveRecordingTelemetry* OpenDrive::PartOf(int recordIndex) const {
  const auto it = parts_.find(recordIndex);
  return it == parts_.end() ? nullptr : &it->second;
}

std::optional<double> OpenDrive::DistanceKm(qint64 driveKey) const {
  const auto it = distances_.constFind(driveKey);
  if (it == distances_.constEnd()) return std::nullopt;
  return *it;
}

void OpenDrive::OnRead(const DriveRecordingTelemetry& part) {
  parts_[part.recordIndex] = part;
  Fold();
}

void OpenDrive::Fold() {
  std::vector<const DriveRecordingTelemetry*> parts;
  parts.reserve(stops_.size());
  // A stop not read yet gives a null entry, which keeps parts the same length and order as stops_.
  for (const DriveStop& stop : stops_) parts.push_back(PartOf(stop.recordIndex));
  telemetry_ = FoldDrive(stops_, parts);
  emit changed();
  if (telemetry_.Complete() && stops_.front().start.isValid()) {
    const qint64 key = stops_.front().start.toMSecsSinceEpoch();
    const auto known = distances_.constFind(key);
    // Folding a known drive again does not repeat the signal unless its distance came out
    // different.
    if (known == distances_.constEnd() || *known != telemetry_.distanceKm) {
      distances_.insert(key, telemetry_.distanceKm);
      emit distanceKnown(key, telemetry_.distanceKm);
    }
  }
}

MapDrive MapDriveOf(const OpenDrive& drive, int openRecordIndex, SpeedUnit unit) {
  MapDrive map;
  for (const DriveStop& stop : drive.Stops()) {
    // The size before the push is this stop's own index: the third stop finds two recordings there
    // and gets 2.
    if (stop.recordIndex == openRecordIndex)
      map.openMember = static_cast<int>(map.recordings.size());
    MapDrive::Recording recording{stop.recordIndex, {}};
    if (const DriveRecordingTelemetry* part = drive.PartOf(stop.recordIndex))
      recording.fixes = part->fixes;
    map.recordings.push_back(std::move(recording));
  }
  for (const DriveEventMark& mark : drive.Telemetry().events)
    map.events.push_back({mark.member, mark.event});
  map.note = DriveNoteText(drive.Telemetry(), unit);
  return map;
}
