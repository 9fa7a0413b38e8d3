// The key table every window reads.
#include <gtest/gtest.h>

#include <set>

#include "playback/KeyBindings.h"

namespace {

struct KeyCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  KeyCommand expected;
};

TEST(KeyBindings, KeysAndModifiersGiveTheirCommand) {
  const KeyCase cases[] = {
      {Qt::Key_Space, Qt::NoModifier, KeyCommand::kPlayPause},
      {Qt::Key_Return, Qt::NoModifier, KeyCommand::kFullScreen},
      {Qt::Key_Enter, Qt::KeypadModifier, KeyCommand::kFullScreen},
      {Qt::Key_Escape, Qt::NoModifier, KeyCommand::kLeaveFullScreen},
      {Qt::Key_1, Qt::NoModifier, KeyCommand::kMirrorFront},
      {Qt::Key_2, Qt::NoModifier, KeyCommand::kMirrorRear},
      {Qt::Key_Comma, Qt::NoModifier, KeyCommand::kFrameBack},
      {Qt::Key_Period, Qt::NoModifier, KeyCommand::kFrameForward},
      // Shift is how some layouts type these keys; it changes nothing.
      {Qt::Key_Period, Qt::ShiftModifier, KeyCommand::kFrameForward},
      {Qt::Key_BracketLeft, Qt::NoModifier, KeyCommand::kPreviousEvent},
      {Qt::Key_BracketRight, Qt::NoModifier, KeyCommand::kNextEvent},
      // Keypad digits, and keys with Ctrl, Alt or Meta, are left to the window.
      {Qt::Key_1, Qt::KeypadModifier, KeyCommand::kNone},
      {Qt::Key_2, Qt::KeypadModifier, KeyCommand::kNone},
      {Qt::Key_Space, Qt::ControlModifier, KeyCommand::kNone},
      {Qt::Key_1, Qt::AltModifier, KeyCommand::kNone},
      {Qt::Key_Return, Qt::MetaModifier, KeyCommand::kNone},
      // Keys the lists and fields use stay theirs.
      {Qt::Key_Down, Qt::NoModifier, KeyCommand::kNone},
      {Qt::Key_A, Qt::NoModifier, KeyCommand::kNone},
      {Qt::Key_3, Qt::NoModifier, KeyCommand::kNone},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(CommandOfKey(c.key, c.modifiers), c.expected) << "key " << c.key;
  }
}

TEST(KeyBindings, EveryKeyIsBoundOnceAndEveryCommandHasAKey) {
  std::set<int> keys;
  std::set<KeyCommand> commands;
  for (const KeyBinding& binding : KeyBindings()) {
    EXPECT_TRUE(keys.insert(binding.key).second) << "key bound twice: " << binding.key;
    EXPECT_NE(binding.command, KeyCommand::kNone);
    commands.insert(binding.command);
  }
  EXPECT_EQ(commands.size(), 9u);
}

// The about window's key list tells of every command of the table once, and of nothing the
// table does not bind.
TEST(KeyBindings, TheKeyListTellsOfEveryCommandOnce) {
  std::set<KeyCommand> bound;
  for (const KeyBinding& binding : KeyBindings()) bound.insert(binding.command);
  std::set<KeyCommand> told;
  for (const KeyHelp& help : KeyHelpLines()) {
    for (KeyCommand command : help.commands) {
      if (command == KeyCommand::kNone) continue;
      EXPECT_TRUE(bound.count(command)) << "not bound: " << static_cast<int>(command);
      EXPECT_TRUE(told.insert(command).second) << "told twice: " << static_cast<int>(command);
    }
  }
  EXPECT_EQ(told, bound);
}

}  // namespace
