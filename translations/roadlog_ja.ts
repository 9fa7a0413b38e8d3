<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation type="vanished">バージョン %1</translation>
    </message>
</context>
<context>
    <name>CaptureCommand</name>
    <message>
        <source>Capture Complete.</source>
        <translation type="vanished">キャプチャが 完了しました。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">フォルダを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">閉じる</translation>
    </message>
    <message>
        <source>Capture Failed.</source>
        <translation type="vanished">キャプチャを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Config</source>
        <translation type="vanished">環境設定</translation>
    </message>
    <message>
        <source>Setting File</source>
        <translation type="vanished">設定ファイルのフォルダー</translation>
    </message>
    <message>
        <source>Drive G-Sensor</source>
        <translation type="vanished">走行時の衝撃センサー</translation>
    </message>
    <message>
        <source>Parking G-Sensor</source>
        <translation type="vanished">駐車時の衝撃センサー</translation>
    </message>
    <message>
        <source>Front &amp; Rear Sensor</source>
        <translation type="vanished">前後モーションセンサー</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation type="vanished">音声録音</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation type="vanished">動作音</translation>
    </message>
    <message>
        <source>Req Parking Mode</source>
        <translation type="vanished">駐車モード移行</translation>
    </message>
    <message>
        <source>Security LED</source>
        <translation type="vanished">セキュリティ LED</translation>
    </message>
    <message>
        <source>LED Blinking Inter</source>
        <translation type="vanished">LED 点滅間隔</translation>
    </message>
    <message>
        <source>LED Display</source>
        <translation type="vanished">LEDの動作方法</translation>
    </message>
    <message>
        <source>Speaker vol.</source>
        <translation type="vanished">スピーカーの音量</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation type="vanished">システム時間</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation type="vanished">タイムゾーン</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation type="vanished">本体初期化</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="vanished">初期値</translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="vanished">バージョン確認</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation type="vanished">ドライブの選択</translation>
    </message>
    <message>
        <source>Select Configuration Path</source>
        <translation type="vanished">設定ファイルのパスを選択してください。</translation>
    </message>
    <message>
        <source>Create New Configuration File ?</source>
        <translation type="vanished">設定ファイルが存在しません。
新しい設定ファイルを作成しますか？</translation>
    </message>
    <message>
        <source>Input Valid Date</source>
        <translation type="vanished">時間設定のエラーです。時間を確かめてください。</translation>
    </message>
    <message>
        <source>Set to Default ?</source>
        <translation type="vanished">出荷時、初期設定にしますか？</translation>
    </message>
    <message>
        <source>Cannot Save Configuration</source>
        <translation type="vanished">設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="vanished">OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="vanished">ON</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="vanished">White</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">Blue</translation>
    </message>
    <message>
        <source>W + B</source>
        <translation type="vanished">W + B</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="vanished">適用</translation>
    </message>
</context>
<context>
    <name>EmptyListHint</name>
    <message>
        <source>No card is open.</source>
        <translation type="vanished">カードが開かれていません。</translation>
    </message>
    <message>
        <source>Click here (or the folder button) to choose the folder of a memory card.</source>
        <translation type="vanished">ここ（またはフォルダボタン）をクリックして、カードのフォルダを選択してください。</translation>
    </message>
</context>
<context>
    <name>ExportClip</name>
    <message>
        <source>Export clip...</source>
        <translation type="vanished">クリップを書き出す...</translation>
    </message>
    <message>
        <source>Export GPX track...</source>
        <translation type="vanished">GPXトラックを書き出す...</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation type="vanished">保存先フォルダを開く</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation type="vanished">クリップの書き出し</translation>
    </message>
    <message>
        <source>Export GPX track</source>
        <translation type="vanished">GPXトラックの書き出し</translation>
    </message>
    <message>
        <source>GPX track (*.gpx)</source>
        <translation type="vanished">GPXトラック (*.gpx)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation type="vanished">MP4動画 (*.mp4)</translation>
    </message>
    <message>
        <source>From</source>
        <translation type="vanished">開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation type="vanished">終了</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="vanished">レイアウト</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="vanished">保存先</translation>
    </message>
    <message>
        <source> s</source>
        <translation type="vanished"> 秒</translation>
    </message>
    <message>
        <source>Date, time, speed and position on the picture</source>
        <translation type="vanished">日付・時刻・速度・位置を映像に表示</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="vanished">参照...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">書き出し</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">閉じる</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="vanished">書き出し中...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="vanished">キャンセル中...</translation>
    </message>
    <message>
        <source>Export cancelled.</source>
        <translation type="vanished">書き出しをキャンセルしました。</translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation type="vanished">%1 を保存しました (%2 秒)。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation type="vanished">%1 を読み込めません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="vanished">%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation type="vanished">ピクチャーインピクチャー</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation type="vanished">左右に並べる</translation>
    </message>
    <message>
        <source>Front camera</source>
        <translation type="vanished">フロントカメラ</translation>
    </message>
    <message>
        <source>Rear camera</source>
        <translation type="vanished">リアカメラ</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space</source>
        <translation type="vanished">Space</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation type="vanished">再生 / 一時停止</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="vanished">Enter</translation>
    </message>
    <message>
        <source>Full screen (in full screen: other camera)</source>
        <translation type="vanished">全画面 (全画面中: カメラ切替)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="vanished">Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation type="vanished">全画面を終了</translation>
    </message>
    <message>
        <source>,  .</source>
        <translation type="vanished">,  .</translation>
    </message>
    <message>
        <source>One frame back / forward while paused</source>
        <translation type="vanished">一時停止中に1コマ戻る / 進む</translation>
    </message>
    <message>
        <source>1  2</source>
        <translation type="vanished">1  2</translation>
    </message>
    <message>
        <source>Mirror camera 1 / camera 2</source>
        <translation type="vanished">カメラ1 / カメラ2 の左右反転</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation type="vanished">↑ ↓</translation>
    </message>
    <message>
        <source>Choose in the list, Enter plays it</source>
        <translation type="vanished">リストで選択、Enterで再生</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="vanished">ホイール</translation>
    </message>
    <message>
        <source>Volume or brightness (slider used last)</source>
        <translation type="vanished">音量または明るさ (最後に使ったスライダー)</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Rec File Loading...</source>
        <translation type="vanished">ファイルを読み込んでいます。</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="vanished">録画ファイルがありません。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Roadlog ?</source>
        <translation type="vanished">Roadlogを終了しますか？</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation type="vanished">%1 をスキップ</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation type="vanished">ドライブの選択</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation type="vanished">ファイルを読み込む事ができません。</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation type="vanished">リムーバブルディスクが削除されました。</translation>
    </message>
    <message>
        <source>Dashcam card found at %1 —</source>
        <translation type="vanished">ドライブレコーダーのカードが見つかりました: %1 —</translation>
    </message>
    <message>
        <source>Card found</source>
        <translation type="vanished">カードを検出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">開く</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="vanished">閉じる</translation>
    </message>
    <message>
        <source>Recent cards</source>
        <translation type="vanished">最近のカード</translation>
    </message>
    <message>
        <source>No recent cards</source>
        <translation type="vanished">最近のカードはありません</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation type="vanished">フォルダーを選択…</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="vanished">フォルダを選択</translation>
    </message>
    <message>
        <source>Map On/Off</source>
        <translation type="vanished">地図On/Off</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="vanished">画面キャプチャ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="vanished">印刷</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="vanished">フルスクリーン</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">環境設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">バージョン情報</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation type="vanished">最小化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">終了</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>newest first</comment>
        <translation type="vanished">最新の日付順</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>oldest first</comment>
        <translation type="vanished">古い日付順</translation>
    </message>
    <message>
        <source>New/Modify Memo</source>
        <translation type="vanished">メモ登録 / 修正</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="vanished">再生速度遅く</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="vanished">通常の速度で再生</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="vanished">再生速度速く</translation>
    </message>
    <message>
        <source>Prev. File</source>
        <translation type="vanished">以前のファイル</translation>
    </message>
    <message>
        <source>Prev. Bookmark</source>
        <translation type="vanished">前のブックマーク</translation>
    </message>
    <message>
        <source>Prev. Step</source>
        <translation type="vanished">5秒前に</translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="vanished">再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="vanished">一時停止</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="vanished">5秒後に</translation>
    </message>
    <message>
        <source>Next Bookmark</source>
        <translation type="vanished">次のブックマーク</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation type="vanished">次のファイル</translation>
    </message>
    <message>
        <source>Mute On</source>
        <translation type="vanished">ミュート</translation>
    </message>
    <message>
        <source>Mute Off</source>
        <translation type="vanished">ミュートを解除</translation>
    </message>
    <message>
        <source>&#x3000; Nor.</source>
        <translation type="vanished">&#x3000; 常時</translation>
    </message>
    <message>
        <source>&#x3000; Event</source>
        <translation type="vanished">&#x3000; イベント</translation>
    </message>
    <message>
        <source>&#x3000; Parking</source>
        <translation type="vanished">&#x3000; 駐車場</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation type="vanished">カメラ 1</translation>
    </message>
    <message>
        <source>1x</source>
        <translation type="vanished">1x</translation>
    </message>
    <message>
        <source>0 km/h</source>
        <translation type="vanished">0 km/h</translation>
    </message>
    <message>
        <source>0 km </source>
        <translation type="vanished">0 km </translation>
    </message>
    <message>
        <source>0 / 0 km/h </source>
        <translation type="vanished">0 / 0 km/h </translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="vanished">メモ</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation type="vanished">総走行距離</translation>
    </message>
    <message>
        <source>Average / Max :</source>
        <translation type="vanished">平均/最高速度</translation>
    </message>
    <message>
        <source>G value</source>
        <translation type="vanished">衝撃</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="vanished">速度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="vanished">ボリュームの調整</translation>
    </message>
</context>
<context>
    <name>MemoDialog</name>
    <message>
        <source>Memo</source>
        <translation type="vanished">メモ</translation>
    </message>
    <message>
        <source> charater limited.</source>
        <translation type="vanished"> 文字まで入力が可能です。</translation>
    </message>
    <message>
        <source> lines fill the memo box: it cannot take more text.</source>
        <translation type="vanished"> 行を超えるメモは入力できません。メモ欄がいっぱいです。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Prepare printing...</source>
        <translation type="vanished">印刷を準備中です。 しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Cannot Prepare the Report.</source>
        <translation type="vanished">印刷するページを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>RecordName</name>
    <message>
        <source>h</source>
        <translation type="vanished">時</translation>
    </message>
    <message>
        <source>m</source>
        <translation type="vanished">分</translation>
    </message>
    <message>
        <source>s</source>
        <translation type="vanished">秒</translation>
    </message>
</context>
<context>
    <name>SkinMessageBox</name>
    <message>
        <source>Ok</source>
        <translation type="vanished">確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">いいえ</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Camera 1</source>
        <translation type="vanished">カメラ 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation type="vanished">カメラ 2</translation>
    </message>
    <message>
        <source>Toggle Zoom</source>
        <translation type="vanished">画面拡大 / 縮小</translation>
    </message>
    <message>
        <source>[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2</source>
        <translation type="vanished">[Esc] 全画面表示を終了          [Space bar] 一時停止 / 再生          [Enter] カメラの切り替え</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation type="vanished">全画面表示を終了</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation type="vanished">ファイルを読み込む事ができません。</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation type="vanished">リムーバブルディスクが削除されました。</translation>
    </message>
</context>
</TS>
