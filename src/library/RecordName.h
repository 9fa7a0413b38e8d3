#pragma once

#include <QString>

#include "library/RecEntry.h"

// The camera's file-name grammar: "YYMMDD_HHMMSS_TC.mp4", exactly 20 characters, where T is
// "I" for a normal recording and anything else for an event recording.

// True when a directory entry name is a recording file name.
bool IsRecordingName(const QString& fileName);

// Fills a row from the recording's sub-folder (relative, "/"-separated, no trailing "/";
// empty for the recording folder itself) and its accepted file name.
RecEntry MakeRecEntry(const QString& subFolder, const QString& fileName);

// The leading decimal number of text, as a decimal string-to-double conversion reads it.
double RecIdFromText(const QString& text);

// RecId as it is stored in the information database: twelve digits, zero-padded.
QString RecIdText(double recId);

// Derived paths; recordingFolder ends with "/". For other cameras' recordings the file path
// and label are those of the first file (the front camera's, when there is one).
QString RecordingFilePath(const QString& recordingFolder, const RecEntry& entry);
QString FileNameLabel(const RecEntry& entry);
QString InfoDatabasePath(const QString& recordingFolder, const RecEntry& entry);
QString InfoBackupPath(const QString& recordingFolder, const RecEntry& entry);

// The list text of a row: the type digit (which the list uses to pick the icon set and does
// not draw) followed by "YY.MM.DD - HH<h>MM<m>SS<s>" with the unit words of the installed language.
QString ListDisplayText(const RecEntry& entry);

// The part of ListDisplayText a list shows (without the type digit).
QString ShownDisplayText(const RecEntry& entry);

// The hour, minute and second words of the installed language ("h", "m", "s" in English).
struct TimeUnitWords {
  QString hour;
  QString minute;
  QString second;
};
TimeUnitWords UnitWords();
