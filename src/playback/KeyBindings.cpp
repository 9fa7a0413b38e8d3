#include "playback/KeyBindings.h"

#include <algorithm>

namespace {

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
};
// clang-format on

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

KeyCommand CommandOfKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return KeyCommand::kNone;
  }
  // The Enter of the keypad is Enter; its digits are not the camera keys.
  if (modifiers.testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9) {
    return KeyCommand::kNone;
  }
  const auto found = std::find_if(std::begin(kBindings), std::end(kBindings),
                                  [key](const KeyBinding& binding) { return binding.key == key; });
  return found == std::end(kBindings) ? KeyCommand::kNone : found->command;
}
