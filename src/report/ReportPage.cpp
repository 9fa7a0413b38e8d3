/*
 * Builds the report as one HTML string from ReportPageInputs, encodes it as UTF-16 and replaces
 * the file at the given path. The page holds no pictures, only relative names such as
 * "./_map.bmp", so it must lie in the same folder as they do. ReportHasGps alone decides between
 * coordinates and the texts for a missing position, for the table rows and the map alike.
 */
#include "report/ReportPage.h"

#include <cmath>

#include "app/Language.h"
#include "config/FileReplace.h"

namespace {

// Pads to at least two digits and does not cut longer values: 5 gives "05", 125 gives "125".
QString TwoDigits(int value) { return QString::asprintf("%02d", value); }

// Joins the recording's date and time, cut from the file name, with the playback position in
// brackets. The date follows languageIndex, while the unit words come ready-made from the inputs.
QString HeaderLine(const ReportPageInputs& in) {
  const QString& label = in.fileNameLabel;
  // Characters of the name YYMMDD_HHMMSS...: date at 0, 2, 4 and time at 7, 9, 11.
  const QString year = label.mid(0, 2), month = label.mid(2, 2), day = label.mid(4, 2);
  // Starting at 7 skips the separator at index 6. A label that is too short gives empty pieces,
  // because mid() past the end returns an empty string.
  const QString hour = label.mid(7, 2), minute = label.mid(9, 2), second = label.mid(11, 2);
  const QString date = in.languageIndex == kLanguageKorean
                           ? QStringLiteral("20%1년 %2월 %3일").arg(year, month, day)
                           : QStringLiteral("20%1 / %2 / %3").arg(year, month, day);
  return QStringLiteral("<strong>&nbsp;") + date + QStringLiteral("&nbsp;-&nbsp;") + hour +
         in.hourWord + QStringLiteral("&nbsp;") + minute + in.minuteWord +
         QStringLiteral("&nbsp;") + second + in.secondWord + QStringLiteral("&nbsp;(") +
         TwoDigits(in.position / 60) + u':' + TwoDigits(in.position % 60) +
         QStringLiteral(")&nbsp;</strong>\n");
}

// The caller passes the opening td tag with its own width and height; the closing tag is added
// here, so the cell must not be closed again.
QString DotLabel(const char* cell, const QString& text) {
  return QString::fromLatin1(cell) +
         QStringLiteral("<img src=\"./_dot.gif\" width=\"9\" height=\"9\" align=\"absmiddle\"> ") +
         text + QStringLiteral("</td>\n");
}

QString Fixed6(double value) { return QString::number(value, 'f', 6); }

}  // namespace

bool ReportHasGps(const ReportPageInputs& in) {
  // Testing the optional first keeps the two reads behind it valid. Callers may use in.gps without
  // a check of their own once this returns true.
  return in.gps && in.gps->latitude != 0.0 && in.gps->longitude != 0.0;
}

QString ReportMemoHtml(const QString& memo) {
  QString html = memo;
  // The ampersand must go first; after the other replacements it would also hit their entities and
  // turn &lt; into &amp;lt;.
  html.replace(u'&', QStringLiteral("&amp;"));
  html.replace(u'<', QStringLiteral("&lt;"));
  html.replace(u'>', QStringLiteral("&gt;"));
  // Only the pair CR LF becomes a break; a lone CR or LF stays as it is.
  html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  // Keeps runs of blanks at their full width, which HTML would otherwise collapse into one. None
  // of the texts inserted above contains a blank, so the tags stay whole.
  html.replace(u' ', QStringLiteral("&nbsp;"));
  return html;
}

// Appends the page from top to bottom: heading, camera pictures, then a row with the telemetry and
// memo boxes on the left and the map on the right. Tags opened in one append are often closed many
// appends later, so moving or removing a line means checking its counterpart.
QString BuildReportPage(const ReportPageInputs& in) {
  const bool korean = in.languageIndex == kLanguageKorean;
  const bool gps = ReportHasGps(in);
  QString p;
  p.reserve(8192);
  p += u"<body scroll=\"no\" style=\"margin: 0px 0px 0px 0px\">\n";
  p += u"<table style=\"width: 615px; height: 10px; word-break:break-all;border:1px solid #000\" "
       u"border=\"0\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\">\n";
  // With a single camera picture the page is shorter, and the empty caption moves the table down
  // by a few lines.
  if (in.channels < 2) p += u"<caption><br><br><br></caption>\n";
  p += u"<tr><td style=\"font-size:14px;color:#000000\" align=\"center\" height=\"40\">\n";
  p += HeaderLine(in);
  p += u"</td></tr>\n<tr>\n";
  p += u"<td align=\"center\">\n<table border=\"0\" align=\"center\" cellpadding=\"3\" "
       u"cellspacing=\"3\" style=\"padding:1px; border:1px solid #000\">\n";
  // Two pictures share the height by being narrower, 450 and 300 pixels; a single one gets 600.
  if (in.channels >= 2) {
    p += u"<tr>\n<td align=\"center\" colspan=\"2\">\n"
         u"<img src=\"./_screen_front.bmp\" style=\"width: 450px\">\n</td>\n</tr>\n"
         u"<tr>\n<td align=\"center\" colspan=\"2\">\n"
         u"<img src=\"./_screen_rear.bmp\" style=\"width: 300px\">\n</td>\n</tr>\n";
  } else {
    p += u"<tr>\n<td align=\"center\" colspan=\"2\">\n"
         u"<img src=\"./_screen_front.bmp\" style=\"width: 600px\">\n</td>\n</tr>\n";
  }
  p += u"<tr>\n<td width=\"292\" height=\"453\" align=\"center\" valign=\"top\">\n";
  p += u"<table width=\"287\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">\n";
  p += u"<tr>\n<td width=\"287\" height=\"175\" align=\"left\" valign=\"top\">\n";
  // The inner div is positioned absolutely and takes up no room, so the _info_bg.gif image
  // appended after it starts at the same place and lies behind the table as its background.
  p += u"<div style=\"position:relative;top:20;left:10;z-index:2\">\n"
       u"<div style=\"position:absolute; height: 100px; left: 2px; top: 8px; width: 266px;\">\n";
  p += u"<table width=\"257\" height=\"126\" border=\"0\" align=\"center\" valign=\"top\" "
       u"style=\"font-size:12px;color:#000000;\">\n";

  p += u"<tr>\n";
  p += DotLabel("<td width=\"80\" height=\"20\">",
                korean ? QStringLiteral("충격값") : QStringLiteral("G-Value"));
  // The sensor row depends on its own optional and not on the position, so either can appear
  // without the other.
  if (in.gSensor) {
    p += QStringLiteral(
             "<td width=\"167\" bgcolor=\"#E7E7E7\"> X (%1),&nbsp;&nbsp;Y (%2),"
             "&nbsp;&nbsp;Z (%3)</td>\n")
             .arg(in.gSensor->x)
             .arg(in.gSensor->y)
             .arg(in.gSensor->z);
  } else {
    p += u"<td width=\"167\" bgcolor=\"#E7E7E7\"> No Sensor Info</span></td>\n";
  }
  p += u"</tr>\n";

  // Shared by the latitude, longitude and speed rows, which are filled or missing together:
  // without a valid position the speed is not shown either.
  const QString noGps = QStringLiteral("<td>No GPS Info</td>\n");
  p += u"<tr>\n";
  p += DotLabel("<td height=\"30\">", korean ? QStringLiteral("위도") : QStringLiteral("Latitude"));
  p += gps ? QStringLiteral("<td>") + Fixed6(in.gps->latitude) + QStringLiteral("</td>\n") : noGps;
  p += u"</tr>\n";
  p += u"<tr>\n";
  p +=
      DotLabel("<td height=\"30\">", korean ? QStringLiteral("경도") : QStringLiteral("Longitude"));
  p += gps ? QStringLiteral("<td bgcolor=\"#E7E7E7\">") + Fixed6(in.gps->longitude) +
                 QStringLiteral("</td>\n")
           : noGps;
  p += u"</tr>\n";
  p += u"<tr>\n";
  p += DotLabel("<td height=\"30\">", korean ? QStringLiteral("속도") : QStringLiteral("Speed"));
  // Converts to the chosen unit first and rounds afterwards, so the rounding error is at most half
  // a unit of what is printed.
  p += gps ? QStringLiteral("<td>%1 %2</td>\n")
                 .arg(std::lround(InUnit(in.gps->speed, in.unit)))
                 .arg(SpeedUnitText(in.unit))
           : noGps;
  p += u"</tr>\n";

  p += u"</table>\n</div>\n</div>\n<img src=\"./_info_bg.gif\" width=\"286\" height=\"166\">\n";
  p += u"</td>\n</tr>\n";
  p += u"<tr>\n<td height=\"4\" width=\"287\"><img src=\"./_blank.gif\" width=\"10\" "
       u"height=\"4\"></td>\n</tr>\n";
  p += u"<tr>\n<td width=\"287\" height=\"250\" align=\"left\" valign=\"top\">\n";
  // Built like the telemetry box above, with _memo_bg.gif behind the text.
  p += u"<div style=\"position:relative;top:20;left:10;z-index:3\">\n"
       u"<div style=\"position:absolute; height: 100px; left: 2px; top: 10px; width: 266px;\">\n";
  p += u"<table width=\"264\" border=\"0\" cellpadding=\"7\" cellspacing=\"2\" "
       u"style=\"font-size:12px;color:#000000;\">\n";
  p += u"<tr>\n<td height=\"250\" colspan=\"2\" align=\"left\" valign=\"top\">\n";
  // The memo is free text, so it has to pass through the escaping; added raw, a < in it would be
  // read as the start of a tag.
  p += ReportMemoHtml(in.memo);
  p += u"</td>\n</tr>\n";
  p += u"</table>\n</div>\n</div>\n<img src=\"./_memo_bg.gif\" width=\"286\">\n";
  p += u"</td>\n</tr>\n";
  p += u"</table>\n</td>\n<td width=\"301\" align=\"left\" style=\"width: 300px; text-align: "
       u"center\">\n";
  // The file name must match kReportMapPicture. PrintCommand makes its map choice by the same
  // ReportHasGps test, so a page that names the picture gets one written.
  p += gps ? u"<img src=\"./_map.bmp\">\n" : u"No Map\n";
  p += u"</td>\n</tr>\n";
  p += u"</table>\n</td>\n</tr>\n";
  p += u"</table>\n</body>\n";
  return p;
}

// Writes the low byte of each 16-bit unit first, whatever the machine's byte order: U+C704 becomes
// 04 C7. A character outside the basic plane is two units in a QString and passes through as such.
QByteArray EncodeReportPage(const QString& page) {
  QByteArray bytes;
  bytes.reserve(2 + page.size() * 2);
  // The page text declares no character set, so this mark is what tells the browser how to read
  // the Korean labels.
  bytes.append('\xFF').append('\xFE');
  for (const QChar c : page) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

bool WriteReportPage(const QString& path, const ReportPageInputs& inputs, QString* error) {
  return ReplaceFileContents(path, EncodeReportPage(BuildReportPage(inputs)), error);
}
