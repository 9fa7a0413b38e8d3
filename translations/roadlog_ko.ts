<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>CaptureCommand</name>
    <message>
        <source>Capture Complete.</source>
        <translation>캡쳐가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>폴더열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Capture Failed.</source>
        <translation>캡쳐를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Config</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Setting File</source>
        <translation>설정 파일경로</translation>
    </message>
    <message>
        <source>Drive G-Sensor</source>
        <translation>주행시 충격센서</translation>
    </message>
    <message>
        <source>Parking G-Sensor</source>
        <translation>주차시 충격센서</translation>
    </message>
    <message>
        <source>Front &amp; Rear Sensor</source>
        <translation>전후방 모션센서</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>음성녹음</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>효과음 설정</translation>
    </message>
    <message>
        <source>Req Parking Mode</source>
        <translation>주차모드 진입</translation>
    </message>
    <message>
        <source>Security LED</source>
        <translation>보안 LED</translation>
    </message>
    <message>
        <source>LED Blinking Inter</source>
        <translation>LED점멸간격</translation>
    </message>
    <message>
        <source>LED Display</source>
        <translation>LED동작방법</translation>
    </message>
    <message>
        <source>Speaker vol.</source>
        <translation>스피커음량</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>시스템시간</translation>
    </message>
    <message>
        <source>GMT</source>
        <translation>표준시간대</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확 인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취 소</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>초기값</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전확인</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation>드라이브 선택</translation>
    </message>
    <message>
        <source>Select Configuration Path</source>
        <translation>설정파일 경로를 선택하여 주십시오.</translation>
    </message>
    <message>
        <source>Create New Configuration File ?</source>
        <translation>설정파일이 존재하지 않습니다.
 새로운 설정파일을 만들겠습니까 ?</translation>
    </message>
    <message>
        <source>Input Valid Date</source>
        <translation>유효하지 않은 시간입니다.</translation>
    </message>
    <message>
        <source>Set to Default ?</source>
        <translation>초기값으로 설정하겠습니까 ?</translation>
    </message>
    <message>
        <source>Cannot Save Configuration</source>
        <translation>설정을 저장하지 못했습니다.</translation>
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
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>EmptyListHint</name>
    <message>
        <source>No card is open.</source>
        <translation>열린 카드가 없습니다.</translation>
    </message>
    <message>
        <source>Click here (or the folder button) to choose the folder of a memory card.</source>
        <translation>여기(또는 폴더 버튼)를 눌러 메모리 카드의 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>ExportClip</name>
    <message>
        <source>Export clip...</source>
        <translation>클립 내보내기...</translation>
    </message>
    <message>
        <source>Export GPX track...</source>
        <translation>GPX 경로 내보내기...</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>저장된 폴더 열기</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>클립 내보내기</translation>
    </message>
    <message>
        <source>Export GPX track</source>
        <translation>GPX 경로 내보내기</translation>
    </message>
    <message>
        <source>GPX track (*.gpx)</source>
        <translation>GPX 경로 (*.gpx)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 동영상 (*.mp4)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>화면 배치</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Date, time, speed and position on the picture</source>
        <translation>날짜, 시간, 속도, 위치를 화면에 표시</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Export cancelled.</source>
        <translation>내보내기를 취소했습니다.</translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation>%1 저장됨 (%2 초).</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>화면 속 화면</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>나란히</translation>
    </message>
    <message>
        <source>Front camera</source>
        <translation>앞 카메라</translation>
    </message>
    <message>
        <source>Rear camera</source>
        <translation>뒤 카메라</translation>
    </message>
    <message>
        <source>Export drive...</source>
        <translation>주행 내보내기...</translation>
    </message>
    <message>
        <source>Export event...</source>
        <translation>이벤트 내보내기...</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>Add Bookmark ?</source>
        <translation>지점에
북마크를 설정하겠습니까 ?</translation>
    </message>
    <message>
        <source>Delete Bookmark ?</source>
        <translation>지점의
북마크를 삭제하겠습니까 ?</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>이전 이벤트</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>다음 이벤트</translation>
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
        <translation>재생 / 일시정지</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Full screen (in full screen: other camera)</source>
        <translation>전체 화면 (전체 화면에서: 카메라 전환)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>전체 화면 끝내기</translation>
    </message>
    <message>
        <source>,  .</source>
        <translation>,  .</translation>
    </message>
    <message>
        <source>One frame back / forward while paused</source>
        <translation>일시정지 중 한 프레임 뒤로 / 앞으로</translation>
    </message>
    <message>
        <source>1  2</source>
        <translation>1  2</translation>
    </message>
    <message>
        <source>Mirror camera 1 / camera 2</source>
        <translation>카메라 1 / 카메라 2 좌우 반전</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rear view: next camera (3+ cameras)</source>
        <translation>뒤 화면: 다음 카메라 (3대 이상)</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>Choose in the list, Enter plays it</source>
        <translation>목록에서 고르기, Enter로 재생</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Volume or brightness (slider used last)</source>
        <translation>볼륨 또는 밝기 (마지막에 쓴 슬라이더)</translation>
    </message>
    <message>
        <source>[  ]</source>
        <translation>[  ]</translation>
    </message>
    <message>
        <source>Previous / next driving event</source>
        <translation>이전 / 다음 주행 이벤트</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Rec File Loading...</source>
        <translation>파일을 로딩중입니다.</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>녹화 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확 인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취 소</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Roadlog ?</source>
        <translation>Roadlog를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>%1 건너뜀</translation>
    </message>
    <message>
        <source>Select Drive</source>
        <translation>드라이브 선택</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation>파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation>이동식 디스크가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Dashcam card found at %1 —</source>
        <translation>블랙박스 카드 발견: %1 —</translation>
    </message>
    <message>
        <source>Card found</source>
        <translation>카드 발견</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Recent cards</source>
        <translation>최근 카드</translation>
    </message>
    <message>
        <source>No recent cards</source>
        <translation>최근 카드 없음</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더선택</translation>
    </message>
    <message>
        <source>Map On/Off</source>
        <translation>지도 On/Off</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>화면캡쳐</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체화면</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>newest first</comment>
        <translation>최신 날짜순 정렬</translation>
    </message>
    <message>
        <source>Sort</source>
        <comment>oldest first</comment>
        <translation>오래된 날짜순 정렬</translation>
    </message>
    <message>
        <source>New/Modify Memo</source>
        <translation>메모 등록/수정</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>재생속도 느리게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상 속도로 재생</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>재생속도 빠르게</translation>
    </message>
    <message>
        <source>Prev. File</source>
        <translation>이전 파일</translation>
    </message>
    <message>
        <source>Prev. Bookmark</source>
        <translation>이전 북마크</translation>
    </message>
    <message>
        <source>Prev. Step</source>
        <translation>5초 이전으로</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>5초 이후로</translation>
    </message>
    <message>
        <source>Next Bookmark</source>
        <translation>다음 북마크</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>다음 파일</translation>
    </message>
    <message>
        <source>Mute On</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Mute Off</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>&#x3000; Nor.</source>
        <translation>&#x3000; 상시</translation>
    </message>
    <message>
        <source>&#x3000; Event</source>
        <translation>&#x3000; 이벤트</translation>
    </message>
    <message>
        <source>&#x3000; Parking</source>
        <translation>&#x3000; 주차</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>카메라 1</translation>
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
        <translation>메모</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>총 주행거리</translation>
    </message>
    <message>
        <source>Average / Max :</source>
        <translation>평균/최고속도</translation>
    </message>
    <message>
        <source>G value</source>
        <translation>충격</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨조정</translation>
    </message>
    <message>
        <source>Show drives</source>
        <translation>주행별로 보기</translation>
    </message>
    <message>
        <source>Speeds in mph</source>
        <translation>속도를 mph로</translation>
    </message>
    <message>
        <source>Driving events</source>
        <translation>주행 이벤트</translation>
    </message>
    <message>
        <source>Hard braking</source>
        <translation>급제동</translation>
    </message>
    <message>
        <source>Hard acceleration</source>
        <translation>급가속</translation>
    </message>
    <message>
        <source>Sudden speed change</source>
        <translation>급격한 속도 변화</translation>
    </message>
    <message>
        <source>Sharp turn</source>
        <translation>급회전</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>충격</translation>
    </message>
</context>
<context>
    <name>MapWindows</name>
    <message>
        <source>Reading the drive: %1 of %2 recordings</source>
        <translation>주행 정보 읽는 중: %2개 중 %1개</translation>
    </message>
    <message>
        <source>Drive %1, average / max %2 / %3 %4</source>
        <translation>주행 %1, 평균 / 최고 %2 / %3 %4</translation>
    </message>
    <message>
        <source>Drive %1, average / max %2 / %3 %4 (%5 not readable)</source>
        <translation>주행 %1, 평균 / 최고 %2 / %3 %4 (읽을 수 없는 파일 %5개)</translation>
    </message>
</context>
<context>
    <name>MemoDialog</name>
    <message>
        <source>Memo</source>
        <translation>메모</translation>
    </message>
    <message>
        <source> charater limited.</source>
        <translation>자 까지만 입력이 가능합니다.</translation>
    </message>
    <message>
        <source> lines fill the memo box: it cannot take more text.</source>
        <translation>줄을 넘는 메모는 입력할 수 없습니다. 메모 칸이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확 인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취 소</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Prepare printing...</source>
        <translation>인쇄를 준비중 입니다. 잠시만 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Cannot Prepare the Report.</source>
        <translation>인쇄할 페이지를 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>RecordName</name>
    <message>
        <source>h</source>
        <translation>시</translation>
    </message>
    <message>
        <source>m</source>
        <translation>분</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>SkinMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>확 인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취 소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니오</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Camera 1</source>
        <translation>카메라 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>카메라 2</translation>
    </message>
    <message>
        <source>Toggle Zoom</source>
        <translation>화면 확대/축소</translation>
    </message>
    <message>
        <source>[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2</source>
        <translation>[ ESC ] 전체화면 종료          [ 스페이스바 ] 일시정지 / 재생          [ 엔터 ] 카메라 전환</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>전체화면 종료</translation>
    </message>
    <message>
        <source>Loading Error.</source>
        <translation>파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid Drive</source>
        <translation>이동식 디스크가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Show camera: %1</source>
        <translation>카메라 보기: %1</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>전방</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>후방</translation>
    </message>
    <message>
        <source>Interior</source>
        <translation>실내</translation>
    </message>
    <message>
        <source>Left repeater</source>
        <translation>왼쪽 리피터</translation>
    </message>
    <message>
        <source>Right repeater</source>
        <translation>오른쪽 리피터</translation>
    </message>
    <message>
        <source>Left pillar</source>
        <translation>왼쪽 필러</translation>
    </message>
    <message>
        <source>Right pillar</source>
        <translation>오른쪽 필러</translation>
    </message>
</context>
</TS>
