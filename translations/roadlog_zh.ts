<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>CaptureCommand</name>
    <message>
        <source>Capture Complete.</source>
        <translation>完成截屏</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Capture Failed.</source>
        <translation>截屏保存失败</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Config</source>
        <translation>环境设置</translation>
    </message>
    <message>
        <source>Setting File</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Drive G-Sensor</source>
        <translation>行车撞击感应</translation>
    </message>
    <message>
        <source>Parking G-Sensor</source>
        <translation>停车撞击感应</translation>
    </message>
    <message>
        <source>Front &amp; Rear Sensor</source>
        <translation>前/后方 移动侦测</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>Req Parking Mode</source>
        <translation>进入停车模式</translation>
    </message>
    <message>
        <source>Security LED</source>
        <translation>警示灯 LED</translation>
    </message>
    <message>
        <source>LED Blinking Inter</source>
        <translation>LED提示间隔</translation>
    </message>
    <message>
        <source>LED Display</source>
        <translation>LED提示间隔</translation>
    </message>
    <message>
        <source>Speaker vol.</source>
        <translation> 声音音量</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>GMT</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>行车记录仪 初始化</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本升级确认</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation>选择硬盘</translation>
    </message>
    <message>
        <source>Select Configuration Path</source>
        <translation>请选择设置文件路径</translation>
    </message>
    <message>
        <source>Create New Configuration File ?</source>
        <translation>没有设置文件。是否新建设置文件?</translation>
    </message>
    <message>
        <source>Input Valid Date</source>
        <translation>无效时间</translation>
    </message>
    <message>
        <source>Set to Default ?</source>
        <translation>是否初始化设置?</translation>
    </message>
    <message>
        <source>Cannot Save Configuration</source>
        <translation>无法保存设置</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>W + B</source>
        <translation>白+蓝</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>EmptyListHint</name>
    <message>
        <source>No card is open.</source>
        <translation>未打开存储卡。</translation>
    </message>
    <message>
        <source>Click here (or the folder button) to choose the folder of a memory card.</source>
        <translation>点击此处（或文件夹按钮）选择存储卡的文件夹。</translation>
    </message>
</context>
<context>
    <name>ExportClip</name>
    <message>
        <source>Export clip...</source>
        <translation>导出片段...</translation>
    </message>
    <message>
        <source>Export GPX track...</source>
        <translation>导出 GPX 轨迹...</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>导出片段</translation>
    </message>
    <message>
        <source>Export GPX track</source>
        <translation>导出 GPX 轨迹</translation>
    </message>
    <message>
        <source>GPX track (*.gpx)</source>
        <translation>GPX 轨迹 (*.gpx)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Date, time, speed and position on the picture</source>
        <translation>在画面上显示日期、时间、速度和位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Export cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation>已保存 %1 (%2 秒)。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>Front camera</source>
        <translation>前摄像头</translation>
    </message>
    <message>
        <source>Rear camera</source>
        <translation>后摄像头</translation>
    </message>
    <message>
        <source>Export drive...</source>
        <translation>导出行程...</translation>
    </message>
    <message>
        <source>Export event...</source>
        <translation>导出事件...</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>Add Bookmark ?</source>
        <translation>是否在此处添加书签？</translation>
    </message>
    <message>
        <source>Delete Bookmark ?</source>
        <translation>删除此处书签？</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>上一个事件</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>下一个事件</translation>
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
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Full screen (in full screen: other camera)</source>
        <translation>全屏 (全屏时: 切换摄像头)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>,  .</source>
        <translation>,  .</translation>
    </message>
    <message>
        <source>One frame back / forward while paused</source>
        <translation>暂停时后退 / 前进一帧</translation>
    </message>
    <message>
        <source>1  2</source>
        <translation>1  2</translation>
    </message>
    <message>
        <source>Mirror camera 1 / camera 2</source>
        <translation>摄像头1 / 摄像头2 左右翻转</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rear view: next camera (3+ cameras)</source>
        <translation>后视: 下一个摄像头 (3个以上)</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>Choose in the list, Enter plays it</source>
        <translation>在列表中选择，Enter 播放</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Volume or brightness (slider used last)</source>
        <translation>音量或亮度 (最后使用的滑块)</translation>
    </message>
    <message>
        <source>[  ]</source>
        <translation>[  ]</translation>
    </message>
    <message>
        <source>Previous / next driving event</source>
        <translation>上一个 / 下一个驾驶事件</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Rec File Loading...</source>
        <translation>文件正在加载中</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>无录制影像</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Roadlog ?</source>
        <translation>退出 Roadlog 吗？</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>已跳过 %1</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation>选择驱动器</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation>SD卡被删除</translation>
    </message>
    <message>
        <source>Dashcam card found at %1 —</source>
        <translation>发现行车记录仪存储卡：%1 —</translation>
    </message>
    <message>
        <source>Card found</source>
        <translation>发现存储卡</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Recent cards</source>
        <translation>最近的存储卡</translation>
    </message>
    <message>
        <source>No recent cards</source>
        <translation>没有最近的存储卡</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Map On/Off</source>
        <translation>地图ON/OFF</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全部画面</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>newest first</comment>
        <translation>升序日期排列</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>oldest first</comment>
        <translation>降序日期排列</translation>
    </message>
    <message>
        <source>New/Modify Memo</source>
        <translation>备忘录 新建/修改</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>慢速播放</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>快速播放</translation>
    </message>
    <message>
        <source>Prev. File</source>
        <translation>上一个文件</translation>
    </message>
    <message>
        <source>Prev. Bookmark</source>
        <translation>上一个书签</translation>
    </message>
    <message>
        <source>Prev. Step</source>
        <translation>5秒前</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>5秒后</translation>
    </message>
    <message>
        <source>Next Bookmark</source>
        <translation>下一个书签</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>下一个文件</translation>
    </message>
    <message>
        <source>Mute On</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Mute Off</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>&#x3000; Nor.</source>
        <translation>&#x3000; 常时</translation>
    </message>
    <message>
        <source>&#x3000; Event</source>
        <translation>&#x3000; 事件</translation>
    </message>
    <message>
        <source>&#x3000; Parking</source>
        <translation>&#x3000; 停车</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>摄像头 1</translation>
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
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>总行驶距离</translation>
    </message>
    <message>
        <source>Average / Max :</source>
        <translation>平均/最高速度</translation>
    </message>
    <message>
        <source>G value</source>
        <translation>冲击</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量调节</translation>
    </message>
    <message>
        <source>Show drives</source>
        <translation>按行程显示</translation>
    </message>
    <message>
        <source>Speeds in mph</source>
        <translation>速度以 mph 显示</translation>
    </message>
    <message>
        <source>Driving events</source>
        <translation>驾驶事件</translation>
    </message>
    <message>
        <source>Hard braking</source>
        <translation>急刹车</translation>
    </message>
    <message>
        <source>Hard acceleration</source>
        <translation>急加速</translation>
    </message>
    <message>
        <source>Sudden speed change</source>
        <translation>速度骤变</translation>
    </message>
    <message>
        <source>Sharp turn</source>
        <translation>急转弯</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>撞击</translation>
    </message>
</context>
<context>
    <name>MapWindows</name>
    <message>
        <source>Reading the drive: %1 of %2 recordings</source>
        <translation>正在读取行程：第 %1 个，共 %2 个录像</translation>
    </message>
    <message>
        <source>Drive %1, average / max %2 / %3 %4</source>
        <translation>行程 %1，平均 / 最高 %2 / %3 %4</translation>
    </message>
    <message>
        <source>Drive %1, average / max %2 / %3 %4 (%5 not readable)</source>
        <translation>行程 %1，平均 / 最高 %2 / %3 %4（%5 个文件无法读取）</translation>
    </message>
</context>
<context>
    <name>MemoDialog</name>
    <message>
        <source>Memo</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source> charater limited.</source>
        <translation>请输入一个较小的数字超过10个字</translation>
    </message>
    <message>
        <source> lines fill the memo box: it cannot take more text.</source>
        <translation> 行已写满，备忘录框无法再输入更多文字。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Prepare printing...</source>
        <translation>正在准备印刷，请稍候</translation>
    </message>
    <message>
        <source>Cannot Prepare the Report.</source>
        <translation>无法生成打印页面</translation>
    </message>
</context>
<context>
    <name>RecordName</name>
    <message>
        <source>h</source>
        <translation>时</translation>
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
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Camera 1</source>
        <translation>摄像头 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>摄像头 2</translation>
    </message>
    <message>
        <source>Toggle Zoom</source>
        <translation>画面 放大/缩小</translation>
    </message>
    <message>
        <source>[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2</source>
        <translation>[ ESC ] 退出全部画面  [ SPACE ] 暂停/播放             [ ENTER ] 摄像头 1/摄像头 2</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>退出全部画面</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation>SD卡被删除</translation>
    </message>
    <message>
        <source>Show camera: %1</source>
        <translation>显示摄像头：%1</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前方</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>后方</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>车内</translation>
    </message>
    <message>
        <source>Left repeater</source>
        <translation>左侧转向灯</translation>
    </message>
    <message>
        <source>Right repeater</source>
        <translation>右侧转向灯</translation>
    </message>
    <message>
        <source>Left pillar</source>
        <translation>左侧立柱</translation>
    </message>
    <message>
        <source>Right pillar</source>
        <translation>右侧立柱</translation>
    </message>
</context>
</TS>
