#include "ui/main/ControlState.h"

#include "ui/main/MainWindowLayout.h"

namespace {

namespace id = mainlayout::id;

// Buttons usable only while a recording is open.
constexpr int kOpenOnly[] = {id::kFullScreen, id::kSlower, id::kFaster,      id::kPrevFile,
                             id::kStepBack,   id::kPause,  id::kStepForward, id::kNextFile};
// The list buttons: usable once a folder is loaded.
constexpr int kListButtons[] = {id::kNormalCheck,   id::kNormalUncheck, id::kEventCheck,
                                id::kEventUncheck,  id::kUserCheck,     id::kUserUncheck,
                                id::kSortAscending, id::kSortDescending};
constexpr int kRefusedWhileBusy[] = {id::kClose, id::kMinimise, id::kFolder, id::kConfig,
                                     id::kAbout, id::kCapture,  id::kPrint};

}  // namespace

bool RefusedWhileBusy(int controlId) {
  for (int refused : kRefusedWhileBusy) {
    if (refused == controlId) return true;
  }
  return false;
}

std::vector<ControlLook> ControlLooks(const ControlContext& context) {
  const ControlState state = context.state;
  const bool open = IsOpen(state);
  std::vector<ControlLook> looks;
  auto set = [&looks](int controlId, std::optional<bool> visible, std::optional<bool> enabled) {
    for (ControlLook& look : looks) {
      if (look.id != controlId) continue;
      if (visible) look.visible = visible;
      if (enabled) look.enabled = enabled;
      return;
    }
    looks.push_back({controlId, visible, enabled});
  };

  if (state == ControlState::Idle || state == ControlState::Loading) {
    // Nothing plays: the pause button holds the place, the memo has nothing to edit.
    set(id::kPlay, false, std::nullopt);
    set(id::kPause, true, std::nullopt);
    set(id::kMemo, std::nullopt, false);
  }
  if (state == ControlState::Idle) {
    // A new folder starts with every type listed in ascending order, at normal speed.
    set(id::kNormalSpeed, std::nullopt, false);
    set(id::kNormalCheck, true, std::nullopt);
    set(id::kNormalUncheck, false, std::nullopt);
    set(id::kEventCheck, true, std::nullopt);
    set(id::kEventUncheck, false, std::nullopt);
    set(id::kSortAscending, true, std::nullopt);
    set(id::kSortDescending, false, std::nullopt);
  }
  if (state == ControlState::Loading) set(id::kMap, std::nullopt, true);
  if (state == ControlState::Playing) {
    set(id::kPause, true, std::nullopt);
    set(id::kPlay, false, std::nullopt);
  }
  if (state == ControlState::Paused) {
    set(id::kPlay, true, true);
    set(id::kPause, false, std::nullopt);
  }

  // While busy the commands that refuse themselves look disabled, so the refusal shows.
  for (int controlId : kRefusedWhileBusy) set(controlId, std::nullopt, !context.busy);
  set(id::kCapture, std::nullopt, open && !context.fullScreenVisible && !context.busy);
  set(id::kPrint, std::nullopt, open && !context.fullScreenVisible && !context.busy);
  for (int controlId : kOpenOnly) set(controlId, std::nullopt, open);
  set(id::kPrevBookmark, std::nullopt, open && context.hasBookmarks);
  set(id::kNextBookmark, std::nullopt, open && context.hasBookmarks);
  for (int controlId : kListButtons) set(controlId, std::nullopt, state != ControlState::Idle);
  // The user-type filter never shows: parking recordings stay filtered out of the list.
  set(id::kUserCheck, false, std::nullopt);
  set(id::kUserUncheck, false, std::nullopt);
  return looks;
}

CompanionLook CompanionLooks(ControlState state) {
  switch (state) {
    case ControlState::Idle:
      return {false, false, false};
    case ControlState::Loading:
      return {true, false, false};
    case ControlState::Playing:
    case ControlState::Paused:
      return {std::nullopt, std::nullopt, std::nullopt};
  }
  return {};
}
