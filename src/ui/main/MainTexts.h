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

}  // namespace maintext
