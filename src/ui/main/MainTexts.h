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

// The notice of a card inserted while the viewer runs (%1: where it is mounted), its title,
// its buttons, and the folder button's menu of recently opened cards.
inline constexpr TextTable kCardFound = {u"블랙박스 카드 발견: %1 —", u"Dashcam card found at %1 —",
                                         u"ドライブレコーダーのカードが見つかりました: %1 —",
                                         u"发现行车记录仪存储卡：%1 —"};
inline constexpr TextTable kCardFoundTitle = {u"카드 발견", u"Card found", u"カードを検出",
                                              u"发现存储卡"};
inline constexpr TextTable kOpenCard = {u"열기", u"Open", u"開く", u"打开"};
inline constexpr TextTable kDismiss = {u"닫기", u"Dismiss", u"閉じる", u"关闭"};
inline constexpr TextTable kRecentCards = {u"최근 카드", u"Recent cards", u"最近のカード",
                                           u"最近的存储卡"};
inline constexpr TextTable kNoRecentCards = {u"최근 카드 없음", u"No recent cards",
                                             u"最近のカードはありません", u"没有最近的存储卡"};
inline constexpr TextTable kChooseFolder = {u"폴더 선택…", u"Choose folder…", u"フォルダーを選択…",
                                            u"选择文件夹…"};

// The record list's menu: list drives (consecutive recordings) as rows that unfold; the unit
// of speeds and distances.
inline constexpr TextTable kShowDrives = {u"주행별로 보기", u"Show drives", u"走行ごとに表示",
                                          u"按行程显示"};
inline constexpr TextTable kSpeedInMph = {u"속도를 mph로", u"Speeds in mph", u"速度をmphで",
                                          u"速度以 mph 显示"};

}  // namespace maintext
