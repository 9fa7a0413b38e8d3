<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation type="vanished">版本 %1</translation>
    </message>
</context>
<context>
    <name>CaptureCommand</name>
    <message>
        <source>Capture Complete.</source>
        <translation type="vanished">完成截屏</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">打开文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">关闭</translation>
    </message>
    <message>
        <source>Capture Failed.</source>
        <translation type="vanished">截屏保存失败</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Config</source>
        <translation type="vanished">环境设置</translation>
    </message>
    <message>
        <source>Setting File</source>
        <translation type="vanished">选择文件夹</translation>
    </message>
    <message>
        <source>Drive G-Sensor</source>
        <translation type="vanished">行车撞击感应</translation>
    </message>
    <message>
        <source>Parking G-Sensor</source>
        <translation type="vanished">停车撞击感应</translation>
    </message>
    <message>
        <source>Front &amp; Rear Sensor</source>
        <translation type="vanished">前/后方 移动侦测</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation type="vanished">录音</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation type="vanished">Beep</translation>
    </message>
    <message>
        <source>Req Parking Mode</source>
        <translation type="vanished">进入停车模式</translation>
    </message>
    <message>
        <source>Security LED</source>
        <translation type="vanished">警示灯 LED</translation>
    </message>
    <message>
        <source>LED Blinking Inter</source>
        <translation type="vanished">LED提示间隔</translation>
    </message>
    <message>
        <source>LED Display</source>
        <translation type="vanished">LED提示间隔</translation>
    </message>
    <message>
        <source>Speaker vol.</source>
        <translation type="vanished"> 声音音量</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation type="vanished">时间设置</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation type="vanished">GMT</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation type="vanished">行车记录仪 初始化</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="vanished">初始化</translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="vanished">版本升级确认</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation type="vanished">选择硬盘</translation>
    </message>
    <message>
        <source>Select Configuration Path</source>
        <translation type="vanished">请选择设置文件路径</translation>
    </message>
    <message>
        <source>Create New Configuration File ?</source>
        <translation type="vanished">没有设置文件。是否新建设置文件?</translation>
    </message>
    <message>
        <source>Input Valid Date</source>
        <translation type="vanished">无效时间</translation>
    </message>
    <message>
        <source>Set to Default ?</source>
        <translation type="vanished">是否初始化设置?</translation>
    </message>
    <message>
        <source>Cannot Save Configuration</source>
        <translation type="vanished">无法保存设置</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="vanished">关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="vanished">开</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="vanished">白</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">蓝</translation>
    </message>
    <message>
        <source>W + B</source>
        <translation type="vanished">白+蓝</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="vanished">设置</translation>
    </message>
</context>
<context>
    <name>EmptyListHint</name>
    <message>
        <source>No card is open.</source>
        <translation type="vanished">未打开存储卡。</translation>
    </message>
    <message>
        <source>Click here (or the folder button) to choose the folder of a memory card.</source>
        <translation type="vanished">点击此处（或文件夹按钮）选择存储卡的文件夹。</translation>
    </message>
</context>
<context>
    <name>ExportClip</name>
    <message>
        <source>Export clip...</source>
        <translation type="vanished">导出片段...</translation>
    </message>
    <message>
        <source>Export GPX track...</source>
        <translation type="vanished">导出 GPX 轨迹...</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation type="vanished">打开所在文件夹</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation type="vanished">导出片段</translation>
    </message>
    <message>
        <source>Export GPX track</source>
        <translation type="vanished">导出 GPX 轨迹</translation>
    </message>
    <message>
        <source>GPX track (*.gpx)</source>
        <translation type="vanished">GPX 轨迹 (*.gpx)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation type="vanished">MP4 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>From</source>
        <translation type="vanished">开始</translation>
    </message>
    <message>
        <source>To</source>
        <translation type="vanished">结束</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="vanished">布局</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="vanished">另存为</translation>
    </message>
    <message>
        <source> s</source>
        <translation type="vanished"> 秒</translation>
    </message>
    <message>
        <source>Date, time, speed and position on the picture</source>
        <translation type="vanished">在画面上显示日期、时间、速度和位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="vanished">浏览...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">关闭</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="vanished">正在导出...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="vanished">正在取消...</translation>
    </message>
    <message>
        <source>Export cancelled.</source>
        <translation type="vanished">导出已取消。</translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation type="vanished">已保存 %1 (%2 秒)。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation type="vanished">无法读取 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="vanished">无法写入 %1: %2</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation type="vanished">画中画</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation type="vanished">并排</translation>
    </message>
    <message>
        <source>Front camera</source>
        <translation type="vanished">前摄像头</translation>
    </message>
    <message>
        <source>Rear camera</source>
        <translation type="vanished">后摄像头</translation>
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
        <translation type="vanished">播放 / 暂停</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="vanished">Enter</translation>
    </message>
    <message>
        <source>Full screen (in full screen: other camera)</source>
        <translation type="vanished">全屏 (全屏时: 切换摄像头)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="vanished">Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation type="vanished">退出全屏</translation>
    </message>
    <message>
        <source>,  .</source>
        <translation type="vanished">,  .</translation>
    </message>
    <message>
        <source>One frame back / forward while paused</source>
        <translation type="vanished">暂停时后退 / 前进一帧</translation>
    </message>
    <message>
        <source>1  2</source>
        <translation type="vanished">1  2</translation>
    </message>
    <message>
        <source>Mirror camera 1 / camera 2</source>
        <translation type="vanished">摄像头1 / 摄像头2 左右翻转</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation type="vanished">↑ ↓</translation>
    </message>
    <message>
        <source>Choose in the list, Enter plays it</source>
        <translation type="vanished">在列表中选择，Enter 播放</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="vanished">滚轮</translation>
    </message>
    <message>
        <source>Volume or brightness (slider used last)</source>
        <translation type="vanished">音量或亮度 (最后使用的滑块)</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Rec File Loading...</source>
        <translation type="vanished">文件正在加载中</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="vanished">无录制影像</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Roadlog ?</source>
        <translation type="vanished">退出 Roadlog 吗？</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation type="vanished">已跳过 %1</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation type="vanished">选择驱动器</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation type="vanished">文件打开失败</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation type="vanished">SD卡被删除</translation>
    </message>
    <message>
        <source>Dashcam card found at %1 —</source>
        <translation type="vanished">发现行车记录仪存储卡：%1 —</translation>
    </message>
    <message>
        <source>Card found</source>
        <translation type="vanished">发现存储卡</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">打开</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="vanished">关闭</translation>
    </message>
    <message>
        <source>Recent cards</source>
        <translation type="vanished">最近的存储卡</translation>
    </message>
    <message>
        <source>No recent cards</source>
        <translation type="vanished">没有最近的存储卡</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation type="vanished">选择文件夹…</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="vanished">选择文件</translation>
    </message>
    <message>
        <source>Map On/Off</source>
        <translation type="vanished">地图ON/OFF</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="vanished">截屏</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="vanished">印刷</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="vanished">全部画面</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="vanished">设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">关于</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation type="vanished">最小化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>newest first</comment>
        <translation type="vanished">升序日期排列</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>oldest first</comment>
        <translation type="vanished">降序日期排列</translation>
    </message>
    <message>
        <source>New/Modify Memo</source>
        <translation type="vanished">备忘录 新建/修改</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="vanished">慢速播放</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="vanished">正常播放</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="vanished">快速播放</translation>
    </message>
    <message>
        <source>Prev. File</source>
        <translation type="vanished">上一个文件</translation>
    </message>
    <message>
        <source>Prev. Bookmark</source>
        <translation type="vanished">上一个书签</translation>
    </message>
    <message>
        <source>Prev. Step</source>
        <translation type="vanished">5秒前</translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="vanished">播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="vanished">暂停</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="vanished">5秒后</translation>
    </message>
    <message>
        <source>Next Bookmark</source>
        <translation type="vanished">下一个书签</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation type="vanished">下一个文件</translation>
    </message>
    <message>
        <source>Mute On</source>
        <translation type="vanished">静音</translation>
    </message>
    <message>
        <source>Mute Off</source>
        <translation type="vanished">取消静音</translation>
    </message>
    <message>
        <source>&#x3000; Nor.</source>
        <translation type="vanished">&#x3000; 常时</translation>
    </message>
    <message>
        <source>&#x3000; Event</source>
        <translation type="vanished">&#x3000; 事件</translation>
    </message>
    <message>
        <source>&#x3000; Parking</source>
        <translation type="vanished">&#x3000; 停车</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation type="vanished">摄像头 1</translation>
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
        <translation type="vanished">备忘录</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation type="vanished">总行驶距离</translation>
    </message>
    <message>
        <source>Average / Max :</source>
        <translation type="vanished">平均/最高速度</translation>
    </message>
    <message>
        <source>G value</source>
        <translation type="vanished">冲击</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="vanished">速度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="vanished">音量调节</translation>
    </message>
</context>
<context>
    <name>MemoDialog</name>
    <message>
        <source>Memo</source>
        <translation type="vanished">备忘录</translation>
    </message>
    <message>
        <source> charater limited.</source>
        <translation type="vanished">请输入一个较小的数字超过10个字</translation>
    </message>
    <message>
        <source> lines fill the memo box: it cannot take more text.</source>
        <translation type="vanished"> 行已写满，备忘录框无法再输入更多文字。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Prepare printing...</source>
        <translation type="vanished">正在准备印刷，请稍候</translation>
    </message>
    <message>
        <source>Cannot Prepare the Report.</source>
        <translation type="vanished">无法生成打印页面</translation>
    </message>
</context>
<context>
    <name>RecordName</name>
    <message>
        <source>h</source>
        <translation type="vanished">时</translation>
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
        <translation type="vanished">确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">是</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">否</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Camera 1</source>
        <translation type="vanished">摄像头 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation type="vanished">摄像头 2</translation>
    </message>
    <message>
        <source>Toggle Zoom</source>
        <translation type="vanished">画面 放大/缩小</translation>
    </message>
    <message>
        <source>[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2</source>
        <translation type="vanished">[ ESC ] 退出全部画面  [ SPACE ] 暂停/播放             [ ENTER ] 摄像头 1/摄像头 2</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation type="vanished">退出全部画面</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation type="vanished">文件打开失败</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation type="vanished">SD卡被删除</translation>
    </message>
</context>
</TS>
