/*
 * Answers key presses and lists the keys from two constant tables, one pairing key codes with
 * commands and one pairing key names with descriptions. CommandOfKey filters by modifiers before
 * it searches the first table. The tables are separate, so a binding added to one needs its line
 * in the other. The returned spans view static storage and stay valid for the whole run.
 */
#include "playback/KeyBindings.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
  // nothing and returns the English source.
  return QCoreApplication::translate("KeyHelp", source);
}

// One row per key, as a table reads.
// clang-format off
constexpr KeyBinding kBindings[] = {
    {Qt::Key_Space, KeyCommand::kPlayPause},
    {Qt::Key_Return, KeyCommand::kFullScreen},
    {Qt::Key_Enter, KeyCommand::kFullScreen},
    {Qt::Key_Escape, KeyCommand::kLeaveFullScreen},
    {Qt::Key_1, KeyCommand::kMirrorFront},
    {Qt::Key_2, KeyCommand::kMirrorRear},
    {Qt::Key_Comma, KeyCommand::kFrameBack},
    {Qt::Key_Period, KeyCommand::kFrameForward},
    {Qt::Key_BracketLeft, KeyCommand::kPreviousEvent},
    {Qt::Key_BracketRight, KeyCommand::kNextEvent},
};
// clang-format on

using C = KeyCommand;
// QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal as it is, so the table
// can be constexpr and the translation happens at each call. The last two lines name no command,
// so both their entries stay kNone.
constexpr KeyHelp kHelp[] = {
    {QT_TRANSLATE_NOOP("KeyHelp", "Space"),
     QT_TRANSLATE_NOOP("KeyHelp", "Play / pause"),
     {C::kPlayPause}},
    {QT_TRANSLATE_NOOP("KeyHelp", "Enter"),
     QT_TRANSLATE_NOOP("KeyHelp", "Full screen (in full screen: other camera)"),
     {C::kFullScreen}},
    {QT_TRANSLATE_NOOP("KeyHelp", "Esc"),
     QT_TRANSLATE_NOOP("KeyHelp", "Leave full screen"),
     {C::kLeaveFullScreen}},
    {QT_TRANSLATE_NOOP("KeyHelp", ",  ."),
     QT_TRANSLATE_NOOP("KeyHelp", "One frame back / forward while paused"),
     {C::kFrameBack, C::kFrameForward}},
    {QT_TRANSLATE_NOOP("KeyHelp", "[  ]"),
     QT_TRANSLATE_NOOP("KeyHelp", "Previous / next driving event"),
     {C::kPreviousEvent, C::kNextEvent}},
    {QT_TRANSLATE_NOOP("KeyHelp", "1  2"),
     QT_TRANSLATE_NOOP("KeyHelp", "Mirror camera 1 / camera 2"),
     {C::kMirrorFront, C::kMirrorRear}},
    {QT_TRANSLATE_NOOP("KeyHelp", "↑ ↓"),
     QT_TRANSLATE_NOOP("KeyHelp", "Choose in the list, Enter plays it")},
    {QT_TRANSLATE_NOOP("KeyHelp", "Wheel"),
     QT_TRANSLATE_NOOP("KeyHelp", "Volume or brightness (slider used last)")},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

std::span<const KeyHelp> KeyHelpLines() { return kHelp; }

QString KeysText(const KeyHelp& line) { return TranslatedText(line.keys); }

QString ActionText(const KeyHelp& line) { return TranslatedText(line.action); }

KeyCommand CommandOfKey(int key, Qt::KeyboardModifiers modifiers) {
  // Shift is not in this mask, so Shift+Space still gives kPlayPause while Ctrl+Space gives kNone.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return KeyCommand::kNone;
  }
  // The Enter of the keypad is Enter; its digits are not the camera keys.
  if (modifiers.testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9) {
    return KeyCommand::kNone;
  }
  // The first matching row wins, so a second row for the same key would have no effect.
  const auto found = std::find_if(std::begin(kBindings), std::end(kBindings),
                                  [key](const KeyBinding& binding) { return binding.key == key; });
  return found == std::end(kBindings) ? KeyCommand::kNone : found->command;
}
