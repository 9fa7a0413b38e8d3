#pragma once

#include "app/Language.h"

// Texts of the video windows and of the open sequence's messages, in the four languages.
namespace VideoWindowTexts {

inline constexpr TextTable kCamera1{u"카메라 1", u"Camera 1", u"カメラ 1", u"摄像头 1"};
inline constexpr TextTable kCamera2{u"카메라 2", u"Camera 2", u"カメラ 2", u"摄像头 2"};
inline constexpr TextTable kToggleZoom{u"화면 확대/축소", u"Toggle Zoom", u"画面拡大 / 縮小",
                                       u"画面 放大/缩小"};
inline constexpr TextTable kFullScreenHint{
    u"[ ESC ] 전체화면 종료          [ 스페이스바 ] 일시정지 / 재생          [ 엔터 ] 카메라 전환",
    u"[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2",
    u"[Esc] 全画面表示を終了          [Space bar] 一時停止 / 再生          [Enter] "
    u"カメラの切り替え",
    u"[ ESC ] 退出全部画面  [ SPACE ] 暂停/播放             [ ENTER ] 摄像头 1/摄像头 2"};
inline constexpr TextTable kLeaveFullScreen{u"전체화면 종료", u"Exit full screen",
                                            u"全画面表示を終了", u"退出全部画面"};
inline constexpr TextTable kLoadingError{u"파일을 불러올 수 없습니다.", u"Loading Error.",
                                         u"ファイルを読み込む事ができません。", u"文件打开失败"};
inline constexpr TextTable kInvalidDrive{u"이동식 디스크가 제거되었습니다.", u"Invalid Drive",
                                         u"リムーバブルディスクが削除されました。", u"SD卡被删除"};
// Put before a camera's name while its picture is mirrored: the sign and an ideographic space.
inline constexpr char16_t kMirrorMark[] = u"◑　";

inline QString CameraCaption(int camera, bool mirrored, int languageIndex) {
  const QString name = Tr(camera == 2 ? kCamera2 : kCamera1, languageIndex);
  return mirrored ? QString::fromUtf16(kMirrorMark) + name : name;
}

}  // namespace VideoWindowTexts
