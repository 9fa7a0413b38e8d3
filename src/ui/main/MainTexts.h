#pragma once

#include "app/Language.h"

// Texts of the main window and its commands, in the four languages.
namespace maintext {

// The close question asks about quitting this program (not about going back to the
// desktop), in each language.
inline constexpr TextTable kQuitQuestion = {u"Roadlog를 종료하시겠습니까?", u"Quit Roadlog ?",
                                            u"Roadlogを終了しますか？", u"退出 Roadlog 吗？"};
// The name line while playback passes over a recording it cannot play (%1: its file name;
// the line is short, so the name says the rest).
inline constexpr TextTable kSkipped = {u"%1 건너뜀", u"Skipped %1", u"%1 をスキップ", u"已跳过 %1"};
inline constexpr TextTable kSelectDrive = {u"드라이브 선택", u"Select Drive", u"ドライブの選択",
                                           u"选择驱动器"};
inline constexpr TextTable kLoadingError = {u"파일을 불러올 수 없습니다.", u"Loading Error.",
                                            u"ファイルを読み込む事ができません。", u"文件打开失败"};
inline constexpr TextTable kInvalidDrive = {u"이동식 디스크가 제거되었습니다.", u"Invalid Drive",
                                            u"リムーバブルディスクが削除されました。",
                                            u"SD卡被删除"};
// The keys of the main window, as the about window lists them: the key and what it does.
struct KeyHelp {
  TextTable key;
  TextTable action;
};
inline constexpr KeyHelp kKeyHelp[] = {
    {{u"Space", u"Space", u"Space", u"Space"},
     {u"재생 / 일시정지", u"Play / pause", u"再生 / 一時停止", u"播放 / 暂停"}},
    {{u"Enter", u"Enter", u"Enter", u"Enter"},
     {u"전체 화면 (전체 화면에서: 카메라 전환)", u"Full screen (in full screen: other camera)",
      u"全画面 (全画面中: カメラ切替)", u"全屏 (全屏时: 切换摄像头)"}},
    {{u"Esc", u"Esc", u"Esc", u"Esc"},
     {u"전체 화면 끝내기", u"Leave full screen", u"全画面を終了", u"退出全屏"}},
    {{u",  .", u",  .", u",  .", u",  ."},
     {u"일시정지 중 한 프레임 뒤로 / 앞으로", u"One frame back / forward while paused",
      u"一時停止中に1コマ戻る / 進む", u"暂停时后退 / 前进一帧"}},
    {{u"1  2", u"1  2", u"1  2", u"1  2"},
     {u"카메라 1 / 카메라 2 좌우 반전", u"Mirror camera 1 / camera 2",
      u"カメラ1 / カメラ2 の左右反転", u"摄像头1 / 摄像头2 左右翻转"}},
    {{u"\u2191 \u2193", u"\u2191 \u2193", u"\u2191 \u2193", u"\u2191 \u2193"},
     {u"목록에서 고르기, Enter로 재생", u"Choose in the list, Enter plays it",
      u"リストで選択、Enterで再生", u"在列表中选择，Enter 播放"}},
    {{u"휠", u"Wheel", u"ホイール", u"滚轮"},
     {u"볼륨 또는 밝기 (마지막에 쓴 슬라이더)", u"Volume or brightness (slider used last)",
      u"音量または明るさ (最後に使ったスライダー)", u"音量或亮度 (最后使用的滑块)"}},
};

}  // namespace maintext
