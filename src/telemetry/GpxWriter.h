#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "telemetry/GpsFix.h"

class MetadataTimeline;

// One recording's part of a GPS track: its valid fixes in time order.
struct GpxSegment {
  QString recording;  // the recording's name, written as a comment before the segment
  std::vector<GpsFix> fixes;
};

// The valid fixes of an opened recording, one a second.
GpxSegment GpxSegmentFromTimeline(const QString& recording, const MetadataTimeline& timeline);

// A GPX 1.1 document with one track and one segment per recording: a track point per fix
// with its elevation when the camera gave one, its UTC time (when the sentence had a date) and its
// speed in metres per second as a TrackPointExtension v2 element, the extension that GPS programs
// read speed from.
QByteArray WriteGpx(const QString& trackName, const std::vector<GpxSegment>& segments);
