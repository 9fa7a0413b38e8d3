/*
 * Ties each setting key to a ConfigRecord member with its kind, range and step, and uses that one
 * table for lookup, value texts and input checks. FindConfigField or ConfigFields yields an entry;
 * ConfigValueText and ParseConfigValueText then work from that entry alone, so a changed range or
 * step takes effect in both the check and its message. ParseDecimal stands apart: it knows no
 * field and reports no failure, which leaves range checks to its caller.
 */
#include "config/ConfigRecord.h"

#include <QStringList>
#include <array>
#include <climits>

namespace {

// The configuration dialog's ranges: slider ends and steps, and the choice buttons.
constexpr std::array kFields = {
    ConfigField{"DRIVE_SHOCK_SENSITIVITY", &ConfigRecord::driveShockSensitivity,
                ConfigValueKind::Number, 0, 10, 1},
    ConfigField{"PARKING_SHOCK_SENSITIVITY", &ConfigRecord::parkingShockSensitivity,
                ConfigValueKind::Number, 1, 3, 1},
    ConfigField{"MOTION_FRONT_SENSITIVITY", &ConfigRecord::motionFrontSensitivity,
                ConfigValueKind::Number, 1, 3, 1},
    ConfigField{"MOTION_REAR_SENSITIVITY", &ConfigRecord::motionRearSensitivity,
                ConfigValueKind::Number, 1, 3, 1},
    ConfigField{"VOICE_RECORD", &ConfigRecord::voiceRecord, ConfigValueKind::OffOn, 0, 1, 1},
    ConfigField{"SPK_VOLUME", &ConfigRecord::speakerVolume, ConfigValueKind::Number, 0, 5, 1},
    ConfigField{"SECURITY_LED", &ConfigRecord::securityLed, ConfigValueKind::OffOn, 0, 1, 1},
    ConfigField{"LED_BLINK", &ConfigRecord::ledBlink, ConfigValueKind::Number, 100, 2000, 10},
    ConfigField{"LED_OPERATION", &ConfigRecord::ledOperation, ConfigValueKind::ABC, 0, 2, 1},
    ConfigField{"PARKING_TIMER", &ConfigRecord::parkingTimer, ConfigValueKind::Number, 5, 20, 5},
    ConfigField{"FACTORY_RESET", &ConfigRecord::factoryReset, ConfigValueKind::NoYes, 0, 1, 1},
    ConfigField{"BEEP_SOUND", &ConfigRecord::beepSound, ConfigValueKind::OffOn, 0, 1, 1},
};

}  // namespace

// These numbers repeat the member initializers of ConfigRecord, so a changed default has to be
// changed in both places.
void ConfigRecord::LoadDefaults() {
  driveShockSensitivity = 5;
  parkingShockSensitivity = 1;
  motionFrontSensitivity = 3;
  motionRearSensitivity = 3;
  voiceRecord = 1;
  speakerVolume = 4;
  securityLed = 1;
  ledBlink = 500;
  ledOperation = 2;
  // The default table holds slider step 1 here, which the dialog shows as 10 minutes.
  parkingTimer = 10;
  factoryReset = 0;
  beepSound = 1;
}

std::span<const ConfigField> ConfigFields() { return kFields; }

// Values outside a choice field's range still get a text: with OffOn any nonzero value is ON, with
// ABC anything but 0 and 1 is C, and with NoYes anything but 1 is NO.
QString ConfigValueText(const ConfigField& field, int value) {
  switch (field.kind) {
    case ConfigValueKind::Number:
      return QString::number(value);
    case ConfigValueKind::OffOn:
      return value == 0 ? QStringLiteral("OFF") : QStringLiteral("ON");
    case ConfigValueKind::ABC:
      return value == 0   ? QStringLiteral("A")
             : value == 1 ? QStringLiteral("B")
                          : QStringLiteral("C");
    case ConfigValueKind::NoYes:
      return value == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
  }
  return QString();
}

const ConfigField* FindConfigField(QStringView key) {
  for (const ConfigField& field : kFields) {
    if (key.compare(QLatin1StringView(field.key), Qt::CaseInsensitive) == 0) return &field;
  }
  return nullptr;
}

namespace {

QString NumberChoices(const ConfigField& field) {
  // Up to four values are listed singly: PARKING_TIMER spans 15 = 3 * 5 and gives "one of 5, 10,
  // 15, 20", while LED_BLINK gives "100..2000 in steps of 10".
  if (field.maximum - field.minimum <= 3 * field.step) {
    QStringList values;
    for (int v = field.minimum; v <= field.maximum; v += field.step) values << QString::number(v);
    return QStringLiteral("one of ") + values.join(QStringLiteral(", "));
  }
  QString text = QStringLiteral("%1..%2").arg(field.minimum).arg(field.maximum);
  if (field.step > 1) text += QStringLiteral(" in steps of %1").arg(field.step);
  return text;
}

}  // namespace

bool ParseConfigValueText(const ConfigField& field, QStringView text, int* value, QString* error) {
  // error may be null, and *value is left untouched on every rejection.
  auto reject = [&](const QString& allowed) {
    if (error) {
      *error = QStringLiteral("%1: \"%2\" is not allowed (%3)")
                   .arg(QLatin1StringView(field.key), text.toString(), allowed);
    }
    return false;
  };
  if (field.kind == ConfigValueKind::Number) {
    const QString allowed = NumberChoices(field);
    // Digits only, and few enough that the number cannot overflow.
    if (text.isEmpty() || text.size() > 9) return reject(allowed);
    for (const QChar c : text) {
      if (c < u'0' || c > u'9') return reject(allowed);
    }
    const int number = text.toInt();
    // The step counts from minimum, not from zero: for PARKING_TIMER 15 passes because (15 - 5) %
    // 5 is 0, and 12 fails with remainder 2.
    if (number < field.minimum || number > field.maximum ||
        (number - field.minimum) % field.step != 0) {
      return reject(allowed);
    }
    *value = number;
    return true;
  }
  // Comparing with ConfigValueText itself keeps the accepted and the displayed texts the same; "b"
  // for LED_OPERATION stores 1.
  for (int choice = field.minimum; choice <= field.maximum; ++choice) {
    if (text.compare(ConfigValueText(field, choice), Qt::CaseInsensitive) == 0) {
      *value = choice;
      return true;
    }
  }
  QStringList choices;
  for (int choice = field.minimum; choice <= field.maximum; ++choice) {
    choices << ConfigValueText(field, choice);
  }
  return reject(choices.join(u'/'));
}

int ParseDecimal(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  long long value = 0;
  for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i].unicode() - u'0');
    // Capping after each digit keeps the next multiplication inside long long, however long the
    // input is. The cap is INT_MAX + 1 for the negative side: "-2147483648" must still reach
    // INT_MIN, while the same digits without a sign are cut to INT_MAX below.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
