#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <span>

// What a key does, in every window of the viewer (main window, record list, maps, rear and
// full-screen windows): each reads the same table, so a key means the same wherever the
// keyboard focus is.
enum class KeyCommand {
  kNone,
  kPlayPause,        // pause while playing, else play
  kFullScreen,       // enter full screen; in full screen, show the other camera
  kLeaveFullScreen,  // leave full screen
  kMirrorFront,      // mirror camera 1
  kMirrorRear,       // mirror camera 2
  kFrameBack,        // one frame back while paused
  kFrameForward,     // one frame forward while paused
  kPreviousEvent,    // to the driving event before the position
  kNextEvent,        // to the driving event after the position
};

struct KeyBinding {
  int key;  // Qt key code
  KeyCommand command;
};

// Every key binding, one row per key.
std::span<const KeyBinding> KeyBindings();

// A line of the key list the about window shows: the keys as written, what they do, and the
// commands of the table it tells of (none: what a window does with its own keys and the mouse,
// as the list's arrows and the wheel over the sliders).
struct KeyHelp {
  const char* keys;  // English source texts, translated by KeysText and ActionText
  const char* action;
  std::array<KeyCommand, 2> commands{KeyCommand::kNone, KeyCommand::kNone};
};

// The key list, in the order the about window shows it; every command of the table has its line.
std::span<const KeyHelp> KeyHelpLines();

// A key list line's texts in the installed language.
QString KeysText(const KeyHelp& line);
QString ActionText(const KeyHelp& line);

// The command of a key press. Keypad digits and keys held with Ctrl, Alt or Meta are none,
// so window shortcuts and number entry keep them.
KeyCommand CommandOfKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
