/*
 * Supplies the configuration dialog's texts by enum value. Each enum has a table of English source
 * texts; its value is the index, and the text found there is translated at the moment of the call.
 * Nothing is cached, so a call made after another translation is installed returns the new
 * language.
 */
#include "config/ConfigDialogTexts.h"

#include <QCoreApplication>

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  // Gives back the English source when no translation is found. The context must equal the one in
  // the tables' macros, or the lookup finds nothing.
  return QCoreApplication::translate("ConfigDialog", source);
}

// One entry for each ConfigCaption, in the enum's order; an entry added or moved in only one of
// them shifts the captions after it. The macro marks the text for the translation tools and leaves
// the plain literal.
constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("ConfigDialog", "Config"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Setting File"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Drive G-Sensor"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Parking G-Sensor"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Front & Rear Sensor"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Voice Record"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Beep"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Req Parking Mode"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Security LED"),
    QT_TRANSLATE_NOOP("ConfigDialog", "LED Blinking Inter"),
    QT_TRANSLATE_NOOP("ConfigDialog", "LED Display"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Speaker vol."),
    QT_TRANSLATE_NOOP("ConfigDialog", "System Time"),
    QT_TRANSLATE_NOOP("ConfigDialog", "GMT"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Default Setting"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Ok"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Cancel"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Default"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Version"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Select Drive"),
};

// Follows the order of ConfigMessage.
constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("ConfigDialog", "Select Configuration Path"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Create New Configuration File ?"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Input Valid Date"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Set to Default ?"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Cannot Save Configuration"),
};

// Follows the order of ConfigChoice, read row by row: Off, On, White, Blue, WhiteBlue, Apply.
constexpr const char* kChoices[] = {
    QT_TRANSLATE_NOOP("ConfigDialog", "OFF"),   QT_TRANSLATE_NOOP("ConfigDialog", "ON"),
    QT_TRANSLATE_NOOP("ConfigDialog", "White"), QT_TRANSLATE_NOOP("ConfigDialog", "Blue"),
    QT_TRANSLATE_NOOP("ConfigDialog", "W + B"), QT_TRANSLATE_NOOP("ConfigDialog", "Apply"),
};

}  // namespace

QString ConfigCaptionText(ConfigCaption caption) {
  // The index is not checked, so the caption must be one of the enum's named values.
  return TranslatedText(kCaptions[static_cast<int>(caption)]);
}

QString ConfigMessageText(ConfigMessage message) {
  return TranslatedText(kMessages[static_cast<int>(message)]);
}

QString ConfigChoiceText(ConfigChoice choice) {
  // The leading spaces are added after translation, so translators see only the word.
  return QStringLiteral("\u3000 ") + TranslatedText(kChoices[static_cast<int>(choice)]);
}
