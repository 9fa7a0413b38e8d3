#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/DriveSettings.h"

// The one-page report of the moment being watched, "_report.html": written beside the
// pictures it refers to ("_screen_front.bmp", "_screen_rear.bmp", "_map.bmp" and the page's
// GIF files) and printed from the browser.

// G-sensor values of the current second.
struct ReportGSensorRow {
  int x = 0;
  int y = 0;
  int z = 0;
};

// GPS fix of the current second.
struct ReportGpsRow {
  double latitude = 0.0;
  double longitude = 0.0;
  int speed = 0;  // whole km/h
};

struct ReportPageInputs {
  int languageIndex = 0;  // 0 Korean labels and date form, any other value English
  QString fileNameLabel;  // the main window's file-name label: stem + ".mp4"
  QString hourWord;       // unit words of the user-interface language
  QString minuteWord;
  QString secondWord;
  int position = 0;  // playback position in whole seconds when printing started
  // The rows of the current telemetry second; empty when the recording has no such table.
  std::optional<ReportGSensorRow> gSensor;
  std::optional<ReportGpsRow> gps;
  int channels = 1;  // video channels of the recording; 2 adds the rear picture
  QString memo;      // the memo display's text, lines separated by CR LF
  SpeedUnit unit = SpeedUnit::kKilometres;  // of the speed row
};

inline const QString kReportPageFileName = QStringLiteral("_report.html");

// True when the GPS row exists and both coordinates are non-zero.
bool ReportHasGps(const ReportPageInputs& inputs);

// The memo as page text: &, < and > as entities, CR LF as <br>, blanks as &nbsp;.
QString ReportMemoHtml(const QString& memo);

// The page text (without the byte-order mark).
QString BuildReportPage(const ReportPageInputs& inputs);

// The file's bytes: byte-order mark FF FE, then the page in UTF-16 little-endian.
QByteArray EncodeReportPage(const QString& page);

// Writes the page to path, replacing an older one; on failure *error says why.
bool WriteReportPage(const QString& path, const ReportPageInputs& inputs, QString* error = nullptr);
