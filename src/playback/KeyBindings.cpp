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
    {Qt::Key_C, KeyCommand::kNextCamera},
};
// clang-format on

using C = KeyCommand;
constexpr KeyHelp kHelp[] = {
    {{u"Space", u"Space", u"Space", u"Space"},
     {u"재생 / 일시정지", u"Play / pause", u"再生 / 一時停止", u"播放 / 暂停"},
     {C::kPlayPause}},
    {{u"Enter", u"Enter", u"Enter", u"Enter"},
     {u"전체 화면 (전체 화면에서: 카메라 전환)", u"Full screen (in full screen: other camera)",
      u"全画面 (全画面中: カメラ切替)", u"全屏 (全屏时: 切换摄像头)"},
     {C::kFullScreen}},
    {{u"Esc", u"Esc", u"Esc", u"Esc"},
     {u"전체 화면 끝내기", u"Leave full screen", u"全画面を終了", u"退出全屏"},
     {C::kLeaveFullScreen}},
    {{u",  .", u",  .", u",  .", u",  ."},
     {u"일시정지 중 한 프레임 뒤로 / 앞으로", u"One frame back / forward while paused",
      u"一時停止中に1コマ戻る / 進む", u"暂停时后退 / 前进一帧"},
     {C::kFrameBack, C::kFrameForward}},
    {{u"1  2", u"1  2", u"1  2", u"1  2"},
     {u"카메라 1 / 카메라 2 좌우 반전", u"Mirror camera 1 / camera 2",
      u"カメラ1 / カメラ2 の左右反転", u"摄像头1 / 摄像头2 左右翻转"},
     {C::kMirrorFront, C::kMirrorRear}},
    {{u"C", u"C", u"C", u"C"},
     {u"뒤 화면: 다음 카메라 (3대 이상)", u"Rear view: next camera (3+ cameras)",
      u"リア画面: 次のカメラ (3台以上)", u"后视: 下一个摄像头 (3个以上)"},
     {C::kNextCamera}},
    {{u"\u2191 \u2193", u"\u2191 \u2193", u"\u2191 \u2193", u"\u2191 \u2193"},
     {u"목록에서 고르기, Enter로 재생", u"Choose in the list, Enter plays it",
      u"リストで選択、Enterで再生", u"在列表中选择，Enter 播放"}},
    {{u"휠", u"Wheel", u"ホイール", u"滚轮"},
     {u"볼륨 또는 밝기 (마지막에 쓴 슬라이더)", u"Volume or brightness (slider used last)",
      u"音量または明るさ (最後に使ったスライダー)", u"音量或亮度 (最后使用的滑块)"}},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

std::span<const KeyHelp> KeyHelpLines() { return kHelp; }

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
