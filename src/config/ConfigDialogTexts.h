#pragma once

#include <QString>

// The configuration dialog's captions and messages in the installed language (English source
// texts, context "ConfigDialog" of the translation files).

enum class ConfigCaption {
  Title,
  FolderLabel,
  DriveShock,
  ParkingShock,
  Motion,
  VoiceRecord,
  Beep,
  ParkingEntry,
  SecurityLed,
  LedBlink,
  LedDisplay,
  SpeakerVolume,
  SystemTime,
  TimeZone,
  FactoryReset,
  Ok,
  Cancel,
  Default,
  Version,
  FolderChooserTitle,
};

enum class ConfigMessage {
  NoFolder,    // warning: choose the configuration folder first
  NoFileYet,   // question: create a new setting file?
  BadTime,     // warning: the date or time is not valid
  Defaults,    // question: back to the defaults?
  WriteFailed  // warning: a file could not be written (the reason follows on a new line)
};

// The captions of the choice buttons.
enum class ConfigChoice { Off, On, White, Blue, WhiteBlue, Apply };

QString ConfigCaptionText(ConfigCaption caption);
QString ConfigMessageText(ConfigMessage message);
// An ideographic space, a blank and the word.
QString ConfigChoiceText(ConfigChoice choice);

// The time zone the camera keeps.
inline const QString kConfigTimeZoneText = QStringLiteral("[GMT +09:00] Asia / Tokyo");
