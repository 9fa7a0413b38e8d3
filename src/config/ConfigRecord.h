#pragma once

#include <QString>
#include <QStringView>
#include <span>

// The camera's configuration as the configuration dialog edits it and the setting file
// stores it. Choice fields hold 0 = OFF / A / NO, 1 = ON / B / YES, 2 = C.
struct ConfigRecord {
  // Free texts of the file header; they have no key and LoadDefaults leaves them alone.
  QString modelName = QStringLiteral("BLACKBOX");
  QString hardwareVersion = QStringLiteral("Ver. 1.0.0");
  QString softwareVersion = QStringLiteral("Ver. 1.0.7");

  int factoryReset = 0;             // FACTORY_RESET: request a factory reset (never read back)
  int driveShockSensitivity = 5;    // DRIVE_SHOCK_SENSITIVITY: 0 off, 1 most .. 10 least
  int parkingShockSensitivity = 1;  // PARKING_SHOCK_SENSITIVITY: 1..3
  int motionFrontSensitivity = 3;   // MOTION_FRONT_SENSITIVITY: 1..3
  int motionRearSensitivity = 3;    // MOTION_REAR_SENSITIVITY: 1..3
  int voiceRecord = 1;              // VOICE_RECORD: OFF / ON
  int speakerVolume = 4;            // SPK_VOLUME: 0..5
  int beepSound = 1;                // BEEP_SOUND: OFF / ON
  int securityLed = 1;              // SECURITY_LED: OFF / ON
  int ledBlink = 500;               // LED_BLINK: milliseconds, 100..2000 in steps of 10
  int ledOperation = 2;             // LED_OPERATION: A white, B blue, C white + blue
  int parkingTimer = 10;            // PARKING_TIMER: minutes before parking mode (5..20)

  // Applies the default table; the three free texts keep their values.
  void LoadDefaults();

  bool operator==(const ConfigRecord&) const = default;
};

// How a field's value is written as a value text of the configuration dialog.
enum class ConfigValueKind { Number, OffOn, ABC, NoYes };

// One field of the record, with the values the configuration dialog can set.
struct ConfigField {
  const char* key;
  int ConfigRecord::*member;
  ConfigValueKind kind;
  int minimum;
  int maximum;
  int step;  // the dialog's slider step between minimum and maximum
};

// Every field, in the order of the default table.
std::span<const ConfigField> ConfigFields();

// The dialog's value text of a field value: "%d" for numbers, else OFF/ON, A/B/C, NO/YES.
QString ConfigValueText(const ConfigField& field, int value);

// The field of a key ("SPK_VOLUME"); nullptr for an unknown key.
const ConfigField* FindConfigField(QStringView key);

// Checks a value text given for a field against the dialog's choices: a decimal number on
// the field's slider (range and step), or OFF/ON, A/B/C, NO/YES (any letter case). On
// success stores the value; otherwise returns false with the reason in *error.
bool ParseConfigValueText(const ConfigField& field, QStringView text, int* value, QString* error);

// Parses a value text the way the dialog's values are parsed for writing: leading blanks,
// an optional sign, then decimal digits; 0 when no digit follows. Values beyond the range of
// int saturate at its limits.
int ParseDecimal(QStringView text);
