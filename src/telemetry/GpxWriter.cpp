/*
 * Turns fixes into GPX text in two stages: one function filters a timeline into a segment, the
 * other streams a list of segments into one byte array. The XML writer closes whichever element
 * was opened last, so the order of start and end calls alone shapes the document. Optional values
 * are tested point by point, and an absent one leaves its element out.
 */
#include "telemetry/GpxWriter.h"

#include <QDateTime>
#include <QXmlStreamWriter>

#include "telemetry/MetadataTimeline.h"

namespace {
const QString kGpxNamespace = QStringLiteral("http://www.topografix.com/GPX/1/1");
const QString kExtensionNamespace =
    QStringLiteral("http://www.garmin.com/xmlschemas/TrackPointExtension/v2");
constexpr int kCoordinateDecimals = 8;  // finer than the sentences' 0.0001 minute
}  // namespace

GpxSegment GpxSegmentFromTimeline(const QString& recording, const MetadataTimeline& timeline) {
  GpxSegment segment{recording, {}};
  for (const GpsFix& fix : timeline.GpsFixes()) {
    // Dropping a fix does not split the segment: the valid fixes on both sides of a gap become
    // neighbours. With no valid fix the segment stays empty but still yields a trkseg.
    if (fix.valid) segment.fixes.push_back(fix);
  }
  return segment;
}

QByteArray WriteGpx(const QString& trackName, const std::vector<GpxSegment>& segments) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  // Both namespaces are declared before the root element starts, so the declarations land on gpx
  // and the points below can use the prefix without repeating it.
  xml.writeDefaultNamespace(kGpxNamespace);
  xml.writeNamespace(kExtensionNamespace, QStringLiteral("gpxtpx"));
  xml.writeStartElement(kGpxNamespace, QStringLiteral("gpx"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("Roadlog"));
  xml.writeStartElement(kGpxNamespace, QStringLiteral("trk"));
  xml.writeTextElement(kGpxNamespace, QStringLiteral("name"), trackName);
  for (const GpxSegment& segment : segments) {
    // "--" may not stand in an XML comment; recording names never hold it, but be safe.
    xml.writeComment(
        QString(segment.recording).replace(QStringLiteral("--"), QStringLiteral("- -")));
    xml.writeStartElement(kGpxNamespace, QStringLiteral("trkseg"));
    for (const GpsFix& fix : segment.fixes) {
      xml.writeStartElement(kGpxNamespace, QStringLiteral("trkpt"));
      // Fixed notation keeps tiny coordinates out of exponent form, and the number always has a
      // decimal point, whatever the locale.
      xml.writeAttribute(QStringLiteral("lat"),
                         QString::number(fix.latitude, 'f', kCoordinateDecimals));
      xml.writeAttribute(QStringLiteral("lon"),
                         QString::number(fix.longitude, 'f', kCoordinateDecimals));
      // The GPX schema fixes the order of a point's children: ele, then time, then extensions.
      if (fix.altitudeM) {
        xml.writeTextElement(kGpxNamespace, QStringLiteral("ele"),
                             QString::number(*fix.altitudeM, 'f', 3));
      }
      if (fix.utcMs != GpsFix::kNoTime) {
        xml.writeTextElement(
            kGpxNamespace, QStringLiteral("time"),
            QDateTime::fromMSecsSinceEpoch(fix.utcMs, Qt::UTC).toString(Qt::ISODateWithMs));
      }
      xml.writeStartElement(kGpxNamespace, QStringLiteral("extensions"));
      xml.writeStartElement(kExtensionNamespace, QStringLiteral("TrackPointExtension"));
      // Dividing by 3.6 turns km/h into m/s: 90 becomes 25.000. A fix without a speed is written
      // as 0.000.
      xml.writeTextElement(kExtensionNamespace, QStringLiteral("speed"),
                           QString::number(fix.speedKmh / 3.6, 'f', 3));
      xml.writeEndElement();
      xml.writeEndElement();
      xml.writeEndElement();  // trkpt
    }
    xml.writeEndElement();  // trkseg
  }
  xml.writeEndElement();  // trk
  xml.writeEndElement();  // gpx
  xml.writeEndDocument();
  return out;
}
