// The main window driven as a user drives it, on the offscreen platform, over a generated
// card and a real playback controller: folder command through an injected chooser, the list
// and its icons, filters and order, control states, commands refused while busy, Enter and
// Esc, the close question, the time slider, and playing on to the next row.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/Language.h"
#include "support/LanguageScope.h"
#include "app/ProfileFile.h"
#include "cardgen/CardGen.h"
#include "library/RecordRowsModel.h"
#include "library/window/IconListView.h"
#include "library/window/LoadingDialog.h"
#include "library/window/RecordListPanel.h"
#include "playback/VideoSurface.h"
#include "playback/MediaTime.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "support/MouseEvents.h"
#include "ui/skin/SkinSlider.h"
#include "telemetry/window/PlaybackSliders.h"
#include "ui/main/AboutDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainTexts.h"
#include "ui/skin/SkinMessageBox.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"

namespace id = mainlayout::id;

namespace {

// Runs action on the next modal window that opens (a box or a dialog), once it shows.
void OnNextModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    action(modal);
  });
  poll->start(20);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void loadsACardThroughTheChooser();
  void filtersAndOrderKeepTheCurrentRow();
  void emptyOrVanishedFolderStaysIdle();
  void recordingThatFailsShowsAnErrorAndKeepsTheList();
  void commandsRefusedWhileBusy();
  void enterAndEscNeverClose();
  void closeQuestionAnsweredBothWays();
  void cancelledScanIsDropped();
  void timeSliderSeeksOnReleaseOnly();
  void endOfRecordingPlaysTheNextRowInListOrder();
  void aboutWindowListsTheKeysInEveryLanguage();
  void filterCaptionsFitTheirButtons();

 private:
  std::unique_ptr<MainWindow> MakeWindow();
  void LoadCard();
  // Opens a row and waits until it plays.
  void PlayRow(int row);
  int GraphSecond();

  QTemporaryDir dir_;
  QString card_;
  QString settings_;
  QString chooserAnswer_;
  int chooserCalls_ = 0;
  QString chooserStart_;
  bool closeAnswer_ = false;
  int closeAsked_ = 0;
  QString closeText_;
  std::shared_ptr<VideoSurface> rear_ = std::make_shared<VideoSurface>();
  std::unique_ptr<PlaybackController> controller_;
  std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::initTestCase() {
  QVERIFY(dir_.isValid());
  card_ = dir_.filePath(QStringLiteral("card"));
  cardgen::CardOptions options;
  options.count = 4;
  options.eventEvery = 2;  // normal, event, normal, event
  options.recording.audio = cardgen::AudioKind::kNone;
  options.recording.durationSec = 2;
  QString error;
  QCOMPARE(cardgen::WriteCard(card_, options, &error).size(), 4);
}

void MainWindowTest::init() {
  settings_ = dir_.filePath(QStringLiteral("roadlog.ini"));
  QFile::remove(settings_);
  chooserAnswer_ = card_;
  chooserCalls_ = 0;
  closeAsked_ = 0;
  controller_ = std::make_unique<PlaybackController>();
  window_ = MakeWindow();
  controller_->AttachMainWindows(rear_, window_->FrontView()->Surface());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowTest::cleanup() {
  window_.reset();
  controller_.reset();
}

std::unique_ptr<MainWindow> MainWindowTest::MakeWindow() {
  MainWindow::Options options;
  options.languageIndex = kLanguageEnglish;
  options.settingsPath = settings_;
  options.controller = controller_.get();
  options.hooks.chooseFolder = [this](QWidget*, const QString& start, const QString&) {
    ++chooserCalls_;
    chooserStart_ = start;
    return chooserAnswer_;
  };
  options.hooks.askClose = [this](QWidget*, const QString& text) {
    ++closeAsked_;
    closeText_ = text;
    return closeAnswer_;
  };
  return std::make_unique<MainWindow>(std::move(options));
}

void MainWindowTest::LoadCard() {
  window_->RunCommand(id::kFolder);
  QCOMPARE(window_->State(), ControlState::Loading);
}

void MainWindowTest::PlayRow(int row) {
  const bool opens = row != window_->CurrentRow();
  window_->SelectRecording(row);
  // The list takes nothing while the recording opens.
  if (opens) QVERIFY(!window_->RecordList()->isEnabled());
  QTRY_COMPARE(window_->State(), ControlState::Playing);
  QCOMPARE(window_->CurrentRow(), row);
  QVERIFY(window_->RecordList()->isEnabled());
}

int MainWindowTest::GraphSecond() {
  return int(MediaTime::ToSeconds(controller_->MainPlayer().Position()));
}

void MainWindowTest::loadsACardThroughTheChooser() {
  QCOMPARE(window_->State(), ControlState::Idle);
  QVERIFY(!window_->RecordList()->isVisible());
  LoadCard();
  QCOMPARE(chooserCalls_, 1);
  QVERIFY(chooserStart_.isEmpty());
  // The chosen folder is stored at once, ending with "/".
  QCOMPARE(ReadProfileString(settings_, QStringLiteral("SYSTEM"), QStringLiteral("DIR")),
           card_ + QLatin1Char('/'));

  RecordListPanel* list = window_->RecordList();
  QVERIFY(list->isVisible());
  QCOMPARE(list->VisibleList(), list->ListA());
  const auto& rows = list->Model()->Rows();
  QCOMPARE(rows.size(), 4);
  QVERIFY(rows[0].displayText.startsWith(QLatin1Char('0')));
  QVERIFY(rows[1].displayText.startsWith(QLatin1Char('1')));

  // Each row shows the icon of its type: the list's pixels match the icon strip's.
  list->ListA()->doItemsLayout();
  const QImage shot = list->ListA()->viewport()->grab().toImage();
  for (int row : {0, 1}) {
    const QImage strip =
        LoadSkinImage(row == 0 ? skin::bitmap::kIconStripNormal : skin::bitmap::kIconStripEvent);
    const int icon = RowIconNumber(row, 0, false);
    const QPoint inStrip(icon * skin::bitmap::kListIconWidth + 8, 10);
    const QPoint inList(IconListView::kIconLeft + 8, row * IconListView::kRowHeight + 10);
    QCOMPARE(shot.pixelColor(inList), strip.pixelColor(inStrip));
  }

  // Loading: the list buttons work, the playback buttons wait for a recording.
  QVERIFY(window_->Button(id::kEventCheck)->isEnabled());
  QVERIFY(window_->Button(id::kPause)->isVisible());
  QVERIFY(!window_->Button(id::kPause)->isEnabled());
  QVERIFY(!window_->Button(id::kCapture)->isEnabled());

  // A double-click plays the recording: the row is marked, the window plays.
  const QPoint third(60, 2 * IconListView::kRowHeight + 10);
  QTest::mouseClick(list->ListA()->viewport(), Qt::LeftButton, {}, third);
  QCOMPARE(list->SelectedRow(), 2);
  QCOMPARE(window_->State(), ControlState::Loading);  // a click only selects
  QTest::mouseDClick(list->ListA()->viewport(), Qt::LeftButton, {}, third);
  QTRY_COMPARE(window_->State(), ControlState::Playing);
  QCOMPARE(window_->CurrentRow(), 2);
  QCOMPARE(list->Model()->Rows()[2].itemData, RecordListView::kItemCurrent);
  QVERIFY(window_->Button(id::kPause)->isEnabled());
  QVERIFY(window_->Button(id::kFullScreen)->isEnabled());
  QVERIFY(window_->Static(mainlayout::StaticRole::RecordingName)->Text().endsWith(".mp4"));

  // Space pauses and plays again.
  QTest::keyClick(window_.get(), Qt::Key_Space);
  QCOMPARE(window_->State(), ControlState::Paused);
  QVERIFY(window_->Button(id::kPlay)->isVisible());
  QVERIFY(!window_->Button(id::kPause)->isVisible());
  QTest::keyClick(window_.get(), Qt::Key_Space);
  QCOMPARE(window_->State(), ControlState::Playing);
}

void MainWindowTest::filtersAndOrderKeepTheCurrentRow() {
  LoadCard();
  PlayRow(2);  // the second normal recording
  const int playing = window_->RecordIndex();
  QCOMPARE(playing, 2);

  // Newest first: the same recording is now in row 1, still marked.
  window_->RunCommand(id::kSortAscending);
  QVERIFY(window_->Button(id::kSortDescending)->isVisible());
  QVERIFY(!window_->Button(id::kSortAscending)->isVisible());
  QCOMPARE(window_->CurrentRow(), 1);
  QCOMPARE(window_->ListView().RecordIndexOfRow(1), playing);
  QCOMPARE(window_->RecordList()->Model()->Rows()[1].itemData, RecordListView::kItemCurrent);

  // Events left out: two normal rows; the playing one is row 0 (newest first).
  window_->RunCommand(id::kEventCheck);
  QVERIFY(window_->Button(id::kEventUncheck)->isVisible());
  QCOMPARE(window_->ListView().rowMap.size(), 2);
  QCOMPARE(window_->CurrentRow(), 0);
  QCOMPARE(window_->ListView().RecordIndexOfRow(0), playing);

  // The last type listed cannot be left out.
  window_->RunCommand(id::kNormalCheck);
  QVERIFY(window_->Button(id::kNormalCheck)->isVisible());
  QCOMPARE(window_->ListView().rowMap.size(), 2);

  // Events back: all four rows, the playing one found again.
  window_->RunCommand(id::kEventUncheck);
  QCOMPARE(window_->ListView().rowMap.size(), 4);
  QCOMPARE(window_->ListView().RecordIndexOfRow(window_->CurrentRow()), playing);
}

void MainWindowTest::emptyOrVanishedFolderStaysIdle() {
  QTemporaryDir empty;
  for (const QString& folder : {empty.path(), dir_.filePath(QStringLiteral("gone"))}) {
    chooserAnswer_ = folder;
    QString shownText;
    OnNextModal([&shownText](QWidget* modal) {
      auto* dialog = qobject_cast<LoadingDialog*>(modal);
      QVERIFY(dialog);
      QTRY_VERIFY(dialog->NothingFound());
      shownText = dialog->TextLabel()->Text();
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    window_->RunCommand(id::kFolder);
    QCOMPARE(shownText, QStringLiteral("No Record"));
    QCOMPARE(window_->State(), ControlState::Idle);
    QVERIFY(!window_->RecordList()->isVisible());
    QVERIFY(window_->isVisible());
  }
}

void MainWindowTest::recordingThatFailsShowsAnErrorAndKeepsTheList() {
  QTemporaryDir junk;
  QDir(junk.path()).mkpath(QStringLiteral("RECORD/NORMAL"));
  QFile file(junk.filePath(QStringLiteral("RECORD/NORMAL/240315_142530_I1.mp4")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not a recording");
  file.close();
  chooserAnswer_ = junk.path();
  LoadCard();
  QString message;
  OnNextModal([&message](QWidget* modal) {
    auto* box = qobject_cast<SkinMessageBox*>(modal);
    QVERIFY(box);
    message = box->firstLine;
    box->reject();
  });
  window_->SelectRecording(0);
  QVERIFY(!window_->RecordList()->isEnabled());
  QTRY_COMPARE(message, QStringLiteral("Loading Error."));
  QVERIFY(window_->RecordList()->isEnabled());
  QCOMPARE(window_->State(), ControlState::Loading);
  QCOMPARE(window_->CurrentRow(), -1);
  QVERIFY(window_->RecordList()->isVisible());
  QCOMPARE(window_->ListView().rowMap.size(), 1);
  QVERIFY(window_->isEnabled());
}

void MainWindowTest::commandsRefusedWhileBusy() {
  LoadCard();
  PlayRow(0);
  QVERIFY(controller_->StartBusy(300));
  QVERIFY(!window_->Button(id::kClose)->isEnabled());
  QVERIFY(!window_->Button(id::kFolder)->isEnabled());
  QVERIFY(!window_->Button(id::kCapture)->isEnabled());
  QVERIFY(window_->Button(id::kPause)->isEnabled());
  window_->RunCommand(id::kFolder);
  window_->RunCommand(id::kClose);
  QCOMPARE(chooserCalls_, 1);
  QCOMPARE(closeAsked_, 0);
  QCOMPARE(window_->State(), ControlState::Playing);
  // Commands that do not refuse still work.
  window_->RunCommand(id::kPause);
  QCOMPARE(window_->State(), ControlState::Paused);
  QTRY_VERIFY(window_->Button(id::kClose)->isEnabled());
  QVERIFY(!window_->Busy());
}

void MainWindowTest::enterAndEscNeverClose() {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(window_.get(), key);
  }
  QVERIFY(window_->isVisible());
  QVERIFY(!window_->ShutDownDone());
  LoadCard();
  PlayRow(0);
  // Enter on the list's playing row asks for full screen, which needs the video windows;
  // without them it changes nothing, and nothing closes.
  QTest::keyClick(window_->RecordList()->VisibleList(), Qt::Key_Return);
  QTest::keyClick(window_->RecordList()->VisibleList(), Qt::Key_Escape);
  QTest::keyClick(window_.get(), Qt::Key_Escape);
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->State(), ControlState::Playing);
}

void MainWindowTest::closeQuestionAnsweredBothWays() {
  LoadCard();
  PlayRow(0);
  // The wheel over the window changes the volume once the volume slider was used.
  QTest::mouseClick(window_->Slider(id::kVolumeSlider), Qt::LeftButton, {}, QPoint(80, 7));
  const int volume = window_->Settings().volume;
  QVERIFY(volume > 60);

  closeAnswer_ = false;
  window_->RunCommand(id::kClose);
  QCOMPARE(closeAsked_, 1);
  QCOMPARE(closeText_, QStringLiteral("Quit Roadlog ?"));
  QVERIFY(window_->isVisible());
  QVERIFY(!window_->ShutDownDone());
  QCOMPARE(window_->State(), ControlState::Playing);  // it was playing, so it plays again
  QVERIFY(ReadProfileString(settings_, "SYSTEM", "VOLUME").isNull());

  closeAnswer_ = true;
  QSignalSpy finished(window_.get(), &MainWindow::shutDownFinished);
  window_->RunCommand(id::kClose);
  QCOMPARE(closeAsked_, 2);
  QCOMPARE(finished.size(), 1);
  QVERIFY(!window_->isVisible());
  QCOMPARE(ReadProfileString(settings_, "SYSTEM", "VOLUME"), QString::number(volume));
}

// A scan cancelled (or replaced by a new one) never reports: only the last one started does.
void MainWindowTest::cancelledScanIsDropped() {
  RecordFolderLoad load;
  QSignalSpy spy(&load, &RecordFolderLoad::finished);
  QTemporaryDir empty;
  load.Start(card_ + QLatin1Char('/'), kLanguageEnglish);
  load.Cancel();
  QVERIFY(!load.IsRunning());
  load.Start(card_ + QLatin1Char('/'), kLanguageEnglish);
  load.Start(empty.path() + QLatin1Char('/'), kLanguageEnglish);
  QTRY_COMPARE(spy.size(), 1);
  // Every scan's end has been handled once none is in flight: the replaced ones said nothing.
  QTRY_COMPARE(load.ScansInFlight(), 0);
  QCOMPARE(spy.size(), 1);
  const auto result = spy.at(0).at(0).value<std::shared_ptr<RecordFolderLoad::Result>>();
  QVERIFY(result->table.empty());
  QVERIFY(!load.IsRunning());
}

// The time slider seeks nothing while dragged and lands on the second under the thumb on
// release; its thumb follows the position again afterwards.
void MainWindowTest::timeSliderSeeksOnReleaseOnly() {
  LoadCard();
  PlayRow(0);
  window_->RunCommand(id::kPause);
  SkinSlider* time = window_->Slider(id::kSeekSlider);
  const std::vector<int>& x = controller_->Telemetry().Timeline().TimelineX();
  QCOMPARE(int(x.size()), 3);  // seconds 0, 1 and 2
  const int thumb = time->Model().ThumbX() + 4;
  mouse::Press(time, {thumb, 7});
  mouse::Drag(time, {x[1] + 4, 7});
  QVERIFY(window_->Sliders()->Dragging());
  QCOMPARE(window_->Sliders()->DragSecond(), 1);
  QTest::qWait(300);
  QCOMPARE(controller_->CurrentSecond(), 0);
  QCOMPARE(GraphSecond(), 0);
  mouse::Release(time, {x[1] + 4, 7});
  QCOMPARE(controller_->CurrentSecond(), 1);
  QTRY_COMPARE(GraphSecond(), 1);
  QCOMPARE(window_->Static(mainlayout::StaticRole::Time)->Text(), QStringLiteral("00:01 / 00:02"));
  QCOMPARE(window_->State(), ControlState::Paused);
  // Not dragged any more: a step moves the thumb.
  window_->RunCommand(id::kStepBack);
  QCOMPARE(time->GetPos(), x[0]);
}

// The controller's poll finds the end of the recording and opens the next row of the list as
// it is ordered now (newest first), and the list mark moves with it.
void MainWindowTest::endOfRecordingPlaysTheNextRowInListOrder() {
  LoadCard();
  window_->RunCommand(id::kSortAscending);  // newest first
  PlayRow(0);
  QCOMPARE(window_->RecordIndex(), 3);
  QTRY_COMPARE_WITH_TIMEOUT(window_->CurrentRow(), 1, 6000);
  QTRY_COMPARE(window_->State(), ControlState::Playing);
  QCOMPARE(window_->RecordIndex(), 2);
  const auto& rows = window_->RecordList()->Model()->Rows();
  QCOMPARE(rows[0].itemData, RecordListView::kItemNormal);
  QCOMPARE(rows[1].itemData, RecordListView::kItemCurrent);
  QCOMPARE(window_->RecordList()->SelectedRow(), 1);
}

// The about window lists the main window's keys below its picture; every text fits its place
// in each language.
void MainWindowTest::aboutWindowListsTheKeysInEveryLanguage() {
  for (int language : {0, 1, 2, 3}) {
    const LanguageScope installed(language);
    AboutDialog about(window_.get(), QString(), window_->Font(skin::FontRole::B),
                    window_->Font(skin::FontRole::A));
    QStringList texts;
    for (SkinLabel* line : about.findChildren<SkinLabel*>()) {
      texts << line->Text();
      const int needed =
          QFontMetrics(window_->Font(skin::FontRole::A)).horizontalAdvance(line->Text());
      QVERIFY2(needed <= line->width() && line->geometry().bottom() < about.height(),
               qPrintable(line->Text()));
    }
    for (const KeyHelp& help : KeyHelpLines()) {
      QVERIFY(texts.contains(ActionText(help)));
    }
  }
}

// The type filter captions are drawn whole in every language, clear of the check box (which
// ends 15 pixels into the button) and readable: one drawn smaller is drawn in the largest size
// that fits, never below 11 pixels; one that does not fit even then is narrowed instead.
void MainWindowTest::filterCaptionsFitTheirButtons() {
  for (int language : {0, 1, 2, 3}) {
    const LanguageScope installed(language);  // the captions of the translation files
    PlaybackController controller;
    MainWindow::Options options;
    options.languageIndex = language;
    options.controller = &controller;
    MainWindow window(std::move(options));
    const int fullSize = window.Font(skin::FontRole::A).pixelSize();
    for (int controlId : {id::kNormalCheck, id::kNormalUncheck, id::kEventCheck, id::kEventUncheck,
                          id::kUserCheck, id::kUserUncheck}) {
      SkinButton* button = window.Button(controlId);
      const QString text = button->text();
      const int indent = button->TextIndent() +
                         QFontMetrics(button->font())
                             .horizontalAdvance(text.left(text.size() - text.trimmed().size()));
      QVERIFY2(2 + indent >= 16, qPrintable(text));  // the text starts right of the check box
      const int room = button->width() - 4 - indent;
      QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(text.trimmed()) <= room,
               qPrintable(text));
      const int size = button->font().pixelSize();
      QVERIFY2(size >= 11, qPrintable(text));
      const int stretch = button->font().stretch();
      const bool narrowed = stretch != QFont::AnyStretch && stretch != QFont::Unstretched;
      if (narrowed) QVERIFY2(size == 11 && stretch >= 60, qPrintable(text));
      if (!narrowed && size + 1 < fullSize) {
        QFont larger = button->font();
        larger.setPixelSize(size + 1);
        QVERIFY2(QFontMetrics(larger).horizontalAdvance(text.trimmed()) > room, qPrintable(text));
      }
    }
  }
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
