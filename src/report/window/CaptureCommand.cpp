#include "report/window/CaptureCommand.h"

#include <QDesktopServices>
#include <QDir>

#include "app/Language.h"
#include "ui/skin/MessageBoxes.h"

namespace {

const TextTable kComplete = {u"캡쳐가 완료되었습니다.", u"Capture Complete.",
                             u"キャプチャが 完了しました。", u"完成截屏"};
const TextTable kOpen = {u"폴더열기", u"Open", u"フォルダを開く", u"打开文件"};
const TextTable kClose = {u"닫기", u"Close", u"閉じる", u"关闭"};
const TextTable kFailed = {u"캡쳐를 저장하지 못했습니다.", u"Capture Failed.",
                           u"キャプチャを保存できませんでした。", u"截屏保存失败"};

}  // namespace

CaptureCommand::CaptureCommand(IMessageBoxOwner* boxOwner, int languageIndex, QString folder)
    : boxOwner_(boxOwner),
      languageIndex_(languageIndex),
      folder_(std::move(folder)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  if (!folder_.endsWith(u'/')) folder_ += u'/';
}

CaptureResult CaptureCommand::Run(const QImage& front, const QImage& rear, const QDateTime& when) {
  CaptureResult result = WriteCapture(folder_, when, front, rear);
  switch (result.status) {
    case CaptureResult::kNoPicture:
      break;
    case CaptureResult::kFailed:
      ShowMessageBox(boxOwner_, kMbWarning, FailedText(languageIndex_) + u'\n' + result.error, 0,
                     1);
      break;
    case CaptureResult::kSaved:
      if (AskTwoChoices(boxOwner_, CompleteText(languageIndex_), Tr(kOpen, languageIndex_),
                        Tr(kClose, languageIndex_)) == 1) {
        opener_(QUrl::fromLocalFile(QDir::cleanPath(folder_)));
      }
      break;
  }
  return result;
}

QString CaptureCommand::CompleteText(int languageIndex) { return Tr(kComplete, languageIndex); }

QString CaptureCommand::FailedText(int languageIndex) { return Tr(kFailed, languageIndex); }
