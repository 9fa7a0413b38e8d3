<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>CaptureCommand</name>
    <message>
        <source>Capture Complete.</source>
        <translation>キャプチャが 完了しました。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Capture Failed.</source>
        <translation>キャプチャを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Config</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Setting File</source>
        <translation>設定ファイルのフォルダー</translation>
    </message>
    <message>
        <source>Drive G-Sensor</source>
        <translation>走行時の衝撃センサー</translation>
    </message>
    <message>
        <source>Parking G-Sensor</source>
        <translation>駐車時の衝撃センサー</translation>
    </message>
    <message>
        <source>Front &amp; Rear Sensor</source>
        <translation>前後モーションセンサー</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>音声録音</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>動作音</translation>
    </message>
    <message>
        <source>Req Parking Mode</source>
        <translation>駐車モード移行</translation>
    </message>
    <message>
        <source>Security LED</source>
        <translation>セキュリティ LED</translation>
    </message>
    <message>
        <source>LED Blinking Inter</source>
        <translation>LED 点滅間隔</translation>
    </message>
    <message>
        <source>LED Display</source>
        <translation>LEDの動作方法</translation>
    </message>
    <message>
        <source>Speaker vol.</source>
        <translation>スピーカーの音量</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>システム時間</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>本体初期化</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン確認</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation>ドライブの選択</translation>
    </message>
    <message>
        <source>Select Configuration Path</source>
        <translation>設定ファイルのパスを選択してください。</translation>
    </message>
    <message>
        <source>Create New Configuration File ?</source>
        <translation>設定ファイルが存在しません。
新しい設定ファイルを作成しますか？</translation>
    </message>
    <message>
        <source>Input Valid Date</source>
        <translation>時間設定のエラーです。時間を確かめてください。</translation>
    </message>
    <message>
        <source>Set to Default ?</source>
        <translation>出荷時、初期設定にしますか？</translation>
    </message>
    <message>
        <source>Cannot Save Configuration</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>W + B</source>
        <translation>W + B</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>EmptyListHint</name>
    <message>
        <source>No card is open.</source>
        <translation>カードが開かれていません。</translation>
    </message>
    <message>
        <source>Click here (or the folder button) to choose the folder of a memory card.</source>
        <translation>ここ（またはフォルダボタン）をクリックして、カードのフォルダを選択してください。</translation>
    </message>
</context>
<context>
    <name>ExportClip</name>
    <message>
        <source>Export clip...</source>
        <translation>クリップを書き出す...</translation>
    </message>
    <message>
        <source>Export GPX track...</source>
        <translation>GPXトラックを書き出す...</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>保存先フォルダを開く</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>クリップの書き出し</translation>
    </message>
    <message>
        <source>Export GPX track</source>
        <translation>GPXトラックの書き出し</translation>
    </message>
    <message>
        <source>GPX track (*.gpx)</source>
        <translation>GPXトラック (*.gpx)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4動画 (*.mp4)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Date, time, speed and position on the picture</source>
        <translation>日付・時刻・速度・位置を映像に表示</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>書き出し中...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <source>Export cancelled.</source>
        <translation>書き出しをキャンセルしました。</translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation>%1 を保存しました (%2 秒)。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>ピクチャーインピクチャー</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>左右に並べる</translation>
    </message>
    <message>
        <source>Front camera</source>
        <translation>フロントカメラ</translation>
    </message>
    <message>
        <source>Rear camera</source>
        <translation>リアカメラ</translation>
    </message>
    <message>
        <source>Export drive...</source>
        <translation>走行を書き出す...</translation>
    </message>
    <message>
        <source>Export event...</source>
        <translation>イベントを書き出す...</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>Add Bookmark ?</source>
        <translation>ポイントに
ブックマークを設定しますか？</translation>
    </message>
    <message>
        <source>Delete Bookmark ?</source>
        <translation>ポイントの
ブックマークを削除しますか？</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>前のイベント</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>次のイベント</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Full screen (in full screen: other camera)</source>
        <translation>全画面 (全画面中: カメラ切替)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>全画面を終了</translation>
    </message>
    <message>
        <source>,  .</source>
        <translation>,  .</translation>
    </message>
    <message>
        <source>One frame back / forward while paused</source>
        <translation>一時停止中に1コマ戻る / 進む</translation>
    </message>
    <message>
        <source>1  2</source>
        <translation>1  2</translation>
    </message>
    <message>
        <source>Mirror camera 1 / camera 2</source>
        <translation>カメラ1 / カメラ2 の左右反転</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rear view: next camera (3+ cameras)</source>
        <translation>リア画面: 次のカメラ (3台以上)</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>Choose in the list, Enter plays it</source>
        <translation>リストで選択、Enterで再生</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Volume or brightness (slider used last)</source>
        <translation>音量または明るさ (最後に使ったスライダー)</translation>
    </message>
    <message>
        <source>[  ]</source>
        <translation>[  ]</translation>
    </message>
    <message>
        <source>Previous / next driving event</source>
        <translation>前 / 次の走行イベント</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Rec File Loading...</source>
        <translation>ファイルを読み込んでいます。</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>録画ファイルがありません。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Roadlog ?</source>
        <translation>Roadlogを終了しますか？</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>%1 をスキップ</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation>ドライブの選択</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation>ファイルを読み込む事ができません。</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation>リムーバブルディスクが削除されました。</translation>
    </message>
    <message>
        <source>Dashcam card found at %1 —</source>
        <translation>ドライブレコーダーのカードが見つかりました: %1 —</translation>
    </message>
    <message>
        <source>Card found</source>
        <translation>カードを検出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Recent cards</source>
        <translation>最近のカード</translation>
    </message>
    <message>
        <source>No recent cards</source>
        <translation>最近のカードはありません</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Map On/Off</source>
        <translation>地図On/Off</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>newest first</comment>
        <translation>最新の日付順</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>oldest first</comment>
        <translation>古い日付順</translation>
    </message>
    <message>
        <source>New/Modify Memo</source>
        <translation>メモ登録 / 修正</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>再生速度遅く</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常の速度で再生</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>再生速度速く</translation>
    </message>
    <message>
        <source>Prev. File</source>
        <translation>以前のファイル</translation>
    </message>
    <message>
        <source>Prev. Bookmark</source>
        <translation>前のブックマーク</translation>
    </message>
    <message>
        <source>Prev. Step</source>
        <translation>5秒前に</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>5秒後に</translation>
    </message>
    <message>
        <source>Next Bookmark</source>
        <translation>次のブックマーク</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>次のファイル</translation>
    </message>
    <message>
        <source>Mute On</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Mute Off</source>
        <translation>ミュートを解除</translation>
    </message>
    <message>
        <source>&#x3000; Nor.</source>
        <translation>&#x3000; 常時</translation>
    </message>
    <message>
        <source>&#x3000; Event</source>
        <translation>&#x3000; イベント</translation>
    </message>
    <message>
        <source>&#x3000; Parking</source>
        <translation>&#x3000; 駐車場</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>カメラ 1</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>0 km/h</source>
        <translation>0 km/h</translation>
    </message>
    <message>
        <source>0 km </source>
        <translation>0 km </translation>
    </message>
    <message>
        <source>0 / 0 km/h </source>
        <translation>0 / 0 km/h </translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>総走行距離</translation>
    </message>
    <message>
        <source>Average / Max :</source>
        <translation>平均/最高速度</translation>
    </message>
    <message>
        <source>G value</source>
        <translation>衝撃</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリュームの調整</translation>
    </message>
    <message>
        <source>Show drives</source>
        <translation>走行ごとに表示</translation>
    </message>
    <message>
        <source>Speeds in mph</source>
        <translation>速度をmphで</translation>
    </message>
    <message>
        <source>Driving events</source>
        <translation>運転イベント</translation>
    </message>
    <message>
        <source>Hard braking</source>
        <translation>急ブレーキ</translation>
    </message>
    <message>
        <source>Hard acceleration</source>
        <translation>急加速</translation>
    </message>
    <message>
        <source>Sudden speed change</source>
        <translation>急な速度変化</translation>
    </message>
    <message>
        <source>Sharp turn</source>
        <translation>急旋回</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>衝撃</translation>
    </message>
</context>
<context>
    <name>MapWindows</name>
    <message>
        <source>Reading the drive: %1 of %2 recordings</source>
        <translation>ドライブを読み込み中: %2 件中 %1 件</translation>
    </message>
    <message>
        <source>Drive %1, average / max %2 / %3 %4</source>
        <translation>ドライブ %1、平均 / 最高 %2 / %3 %4</translation>
    </message>
    <message>
        <source>Drive %1, average / max %2 / %3 %4 (%5 not readable)</source>
        <translation>ドライブ %1、平均 / 最高 %2 / %3 %4（読み込めないファイル %5 件）</translation>
    </message>
</context>
<context>
    <name>MemoDialog</name>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source> charater limited.</source>
        <translation> 文字まで入力が可能です。</translation>
    </message>
    <message>
        <source> lines fill the memo box: it cannot take more text.</source>
        <translation> 行を超えるメモは入力できません。メモ欄がいっぱいです。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Prepare printing...</source>
        <translation>印刷を準備中です。 しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Cannot Prepare the Report.</source>
        <translation>印刷するページを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>RecordName</name>
    <message>
        <source>h</source>
        <translation>時</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>SkinMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Camera 1</source>
        <translation>カメラ 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>カメラ 2</translation>
    </message>
    <message>
        <source>Toggle Zoom</source>
        <translation>画面拡大 / 縮小</translation>
    </message>
    <message>
        <source>[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2</source>
        <translation>[Esc] 全画面表示を終了          [Space bar] 一時停止 / 再生          [Enter] カメラの切り替え</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation>ファイルを読み込む事ができません。</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation>リムーバブルディスクが削除されました。</translation>
    </message>
    <message>
        <source>Show camera: %1</source>
        <translation>カメラを表示: %1</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>フロント</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>リア</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>車内</translation>
    </message>
    <message>
        <source>Left repeater</source>
        <translation>左リピーター</translation>
    </message>
    <message>
        <source>Right repeater</source>
        <translation>右リピーター</translation>
    </message>
    <message>
        <source>Left pillar</source>
        <translation>左ピラー</translation>
    </message>
    <message>
        <source>Right pillar</source>
        <translation>右ピラー</translation>
    </message>
</context>
</TS>
