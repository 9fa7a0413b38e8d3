#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "map/MapDrive.h"
#include "playback/DriveTelemetryReader.h"
#include "telemetry/DriveTelemetry.h"

// The drive of the open recording and its telemetry: the recordings' parts read in the
// background (DriveTelemetryReader), kept for the folder so a drive shown again is not read
// again, folded into the drive's figures as they arrive. The distance of every drive read
// completely is kept by its key (the start of its first recording, as the record list's
// drive rows name it).
// Threads: user-interface thread only.
class OpenDrive : public QObject {
  Q_OBJECT

 public:
  explicit OpenDrive(QObject* parent = nullptr);

  // The drive to show (its recordings in order and their main files) and the thresholds its
  // events are found with. The same drive again changes nothing; another drops the reading
  // of the last one and reads what the folder's parts lack.
  void Show(std::vector<DriveStop> stops, std::vector<QString> paths,
            const EventThresholds& thresholds);
  // No drive is shown (a recording alone, nothing open); the parts read stay.
  void Clear();
  // A new folder, or none: the parts and distances read are forgotten.
  void Reset();

  // The recordings shown (empty: none), the part read of each (null: not yet).
  const std::vector<DriveStop>& Stops() const { return stops_; }
  const DriveRecordingTelemetry* PartOf(int recordIndex) const;
  const DriveTelemetry& Telemetry() const { return telemetry_; }
  bool IsReading() const { return reader_.IsRunning(); }
  // The distance of a drive read completely, by the start of its first recording (ms since
  // the epoch).
  std::optional<double> DistanceKm(qint64 driveKey) const;

 signals:
  // The drive shown changed, or another of its recordings was read.
  void changed();
  // A drive has been read completely: its distance is known.
  void distanceKnown(qint64 driveKey, double distanceKm);

 private:
  void OnRead(const DriveRecordingTelemetry& part);
  void Fold();

  DriveTelemetryReader reader_;
  std::vector<DriveStop> stops_;
  std::unordered_map<int, DriveRecordingTelemetry> parts_;  // by record index
  DriveTelemetry telemetry_;
  QHash<qint64, double> distances_;
};

// The drive as the maps show it beside the open recording (its record index), its note in
// the unit; no recordings when no drive is shown.
MapDrive MapDriveOf(const OpenDrive& drive, int openRecordIndex, SpeedUnit unit);
