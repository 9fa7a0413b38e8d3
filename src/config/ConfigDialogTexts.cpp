#include "config/ConfigDialogTexts.h"

#include "app/Language.h"

namespace {

const TextTable kCaptions[] = {
    {u"환경설정", u"Config", u"環境設定", u"环境设置"},
    {u"설정 파일경로", u"Setting File", u"設定ファイルのフォルダー", u"选择文件夹"},
    {u"주행시 충격센서", u"Drive G-Sensor", u"走行時の衝撃センサー", u"行车撞击感应"},
    {u"주차시 충격센서", u"Parking G-Sensor", u"駐車時の衝撃センサー", u"停车撞击感应"},
    {u"전후방 모션센서", u"Front & Rear Sensor", u"前後モーションセンサー", u"前/后方 移动侦测"},
    {u"음성녹음", u"Voice Record", u"音声録音", u"录音"},
    {u"효과음 설정", u"Beep", u"動作音", u"Beep"},
    {u"주차모드 진입", u"Req Parking Mode", u"駐車モード移行", u"进入停车模式"},
    {u"보안 LED", u"Security LED", u"セキュリティ LED", u"警示灯 LED"},
    {u"LED점멸간격", u"LED Blinking Inter", u"LED 点滅間隔", u"LED提示间隔"},
    {u"LED동작방법", u"LED Display", u"LEDの動作方法", u"LED提示间隔"},
    {u"스피커음량", u"Speaker vol.", u"スピーカーの音量", u" 声音音量"},
    {u"시스템시간", u"System Time", u"システム時間", u"时间设置"},
    {u"표준시간대", u"GMT", u"タイムゾーン", u"GMT"},
    {u"공장 초기화", u"Default Setting", u"本体初期化", u"行车记录仪 初始化"},
    {u"확 인", u"Ok", u"確認", u"确认"},
    {u"취 소", u"Cancel", u"キャンセル", u"取消"},
    {u"초기값", u"Default", u"初期値", u"初始化"},
    {u"버전확인", u"Version", u"バージョン確認", u"版本升级确认"},
    {u"드라이브 선택", u"Select Drive", u"ドライブの選択", u"选择硬盘"},
};

const TextTable kMessages[] = {
    {u"설정파일 경로를 선택하여 주십시오.", u"Select Configuration Path",
     u"設定ファイルのパスを選択してください。", u"请选择设置文件路径"},
    {u"설정파일이 존재하지 않습니다.\n 새로운 설정파일을 만들겠습니까 ?",
     u"Create New Configuration File ?",
     u"設定ファイルが存在しません。\n新しい設定ファイルを作成しますか？",
     u"没有设置文件。是否新建设置文件?"},
    {u"유효하지 않은 시간입니다.", u"Input Valid Date",
     u"時間設定のエラーです。時間を確かめてください。", u"无效时间"},
    {u"초기값으로 설정하겠습니까 ?", u"Set to Default ?", u"出荷時、初期設定にしますか？",
     u"是否初始化设置?"},
    {u"설정을 저장하지 못했습니다.", u"Cannot Save Configuration", u"設定を保存できませんでした。",
     u"无法保存设置"},
};

const TextTable kChoices[] = {
    {u"OFF", u"OFF", u"OFF", u"关"},          {u"ON", u"ON", u"ON", u"开"},
    {u"White", u"White", u"White", u"白"},    {u"Blue", u"Blue", u"Blue", u"蓝"},
    {u"W + B", u"W + B", u"W + B", u"白+蓝"}, {u"설정", u"Apply", u"適用", u"设置"},
};

}  // namespace

QString ConfigCaptionText(ConfigCaption caption, int languageIndex) {
  return Tr(kCaptions[static_cast<int>(caption)], languageIndex);
}

QString ConfigMessageText(ConfigMessage message, int languageIndex) {
  return Tr(kMessages[static_cast<int>(message)], languageIndex);
}

QString ConfigChoiceText(ConfigChoice choice, int languageIndex) {
  return QStringLiteral("\u3000 ") + Tr(kChoices[static_cast<int>(choice)], languageIndex);
}
