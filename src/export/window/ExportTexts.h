#pragma once

#include "app/Language.h"
#include "export/ExportLayout.h"

// Texts of the record list's context menu, the clip export dialog and the GPX export, in the
// four languages (Korean, English, Japanese, Chinese).
namespace exporttext {

inline constexpr TextTable kExportClipEntry = {u"클립 내보내기...", u"Export clip...",
                                               u"クリップを書き出す...", u"导出片段..."};
// A drive row's entry (the whole drive) and the open recording's (a range around the driving
// event nearest the position).
inline constexpr TextTable kExportDriveEntry = {u"주행 내보내기...", u"Export drive...",
                                                u"走行を書き出す...", u"导出行程..."};
inline constexpr TextTable kExportEventEntry = {u"이벤트 내보내기...", u"Export event...",
                                                u"イベントを書き出す...", u"导出事件..."};
inline constexpr TextTable kExportGpxEntry = {u"GPX 경로 내보내기...", u"Export GPX track...",
                                              u"GPXトラックを書き出す...", u"导出 GPX 轨迹..."};
inline constexpr TextTable kOpenFolderEntry = {u"저장된 폴더 열기", u"Open containing folder",
                                               u"保存先フォルダを開く", u"打开所在文件夹"};

inline constexpr TextTable kExportClipTitle = {u"클립 내보내기", u"Export clip",
                                               u"クリップの書き出し", u"导出片段"};
inline constexpr TextTable kExportGpxTitle = {u"GPX 경로 내보내기", u"Export GPX track",
                                              u"GPXトラックの書き出し", u"导出 GPX 轨迹"};
inline constexpr TextTable kGpxFilter = {u"GPX 경로 (*.gpx)", u"GPX track (*.gpx)",
                                         u"GPXトラック (*.gpx)", u"GPX 轨迹 (*.gpx)"};
inline constexpr TextTable kMp4Filter = {u"MP4 동영상 (*.mp4)", u"MP4 video (*.mp4)",
                                         u"MP4動画 (*.mp4)", u"MP4 视频 (*.mp4)"};

inline constexpr TextTable kFrom = {u"시작", u"From", u"開始", u"开始"};
inline constexpr TextTable kTo = {u"끝", u"To", u"終了", u"结束"};
inline constexpr TextTable kLayout = {u"화면 배치", u"Layout", u"レイアウト", u"布局"};
inline constexpr TextTable kSaveAs = {u"저장 위치", u"Save as", u"保存先", u"另存为"};
inline constexpr TextTable kSecondsSuffix = {u" 초", u" s", u" 秒", u" 秒"};
inline constexpr TextTable kOverlay = {
    u"날짜, 시간, 속도, 위치를 화면에 표시", u"Date, time, speed and position on the picture",
    u"日付・時刻・速度・位置を映像に表示", u"在画面上显示日期、时间、速度和位置"};
inline constexpr TextTable kBrowse = {u"찾아보기...", u"Browse...", u"参照...", u"浏览..."};
inline constexpr TextTable kExportButton = {u"내보내기", u"Export", u"書き出し", u"导出"};
inline constexpr TextTable kCancelButton = {u"취소", u"Cancel", u"キャンセル", u"取消"};
inline constexpr TextTable kCloseButton = {u"닫기", u"Close", u"閉じる", u"关闭"};
inline constexpr TextTable kExporting = {u"내보내는 중...", u"Exporting...", u"書き出し中...",
                                         u"正在导出..."};
inline constexpr TextTable kCancelling = {u"취소하는 중...", u"Cancelling...", u"キャンセル中...",
                                          u"正在取消..."};
inline constexpr TextTable kCancelled = {u"내보내기를 취소했습니다.", u"Export cancelled.",
                                         u"書き出しをキャンセルしました。", u"导出已取消。"};
// %1 the written file, %2 its length in seconds.
inline constexpr TextTable kSaved = {u"%1 저장됨 (%2 초).", u"Saved %1 (%2 s).",
                                     u"%1 を保存しました (%2 秒)。", u"已保存 %1 (%2 秒)。"};
// %1 a file name.
inline constexpr TextTable kCannotRead = {u"%1 파일을 읽을 수 없습니다.", u"%1 cannot be read.",
                                          u"%1 を読み込めません。", u"无法读取 %1。"};
// %1 a file, %2 the reason.
inline constexpr TextTable kCannotWrite = {u"%1 파일을 쓸 수 없습니다: %2", u"Cannot write %1: %2",
                                           u"%1 を書き込めません: %2", u"无法写入 %1: %2"};

// The layout names the dialog offers.
inline constexpr TextTable kLayoutPip = {u"화면 속 화면", u"Picture in picture",
                                         u"ピクチャーインピクチャー", u"画中画"};
inline constexpr TextTable kLayoutSideBySide = {u"나란히", u"Side by side", u"左右に並べる",
                                                u"并排"};
inline constexpr TextTable kLayoutFront = {u"앞 카메라", u"Front camera", u"フロントカメラ",
                                           u"前摄像头"};
inline constexpr TextTable kLayoutRear = {u"뒤 카메라", u"Rear camera", u"リアカメラ", u"后摄像头"};

inline QString LayoutText(ExportLayout layout, int languageIndex) {
  switch (layout) {
    case ExportLayout::kPip:
      return Tr(kLayoutPip, languageIndex);
    case ExportLayout::kSideBySide:
      return Tr(kLayoutSideBySide, languageIndex);
    case ExportLayout::kFront:
      return Tr(kLayoutFront, languageIndex);
    case ExportLayout::kRear:
      return Tr(kLayoutRear, languageIndex);
  }
  return {};
}

}  // namespace exporttext
