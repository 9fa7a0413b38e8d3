#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "support/MouseEvents.h"
#include "ui/skin/MessageBoxes.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinMessageBox.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinScrollBar.h"
#include "ui/skin/SkinScrollBars.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinBitmaps.h"

namespace {

using mouse::Drag;
using mouse::Press;
using mouse::Release;

void Enter(QWidget* w) {
  QEnterEvent event(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(w, &event);
}

// Runs `action` once the next modal box is up.
void WhenBoxShows(std::function<void(SkinMessageBox*)> action) {
  QTimer::singleShot(0, [action] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<SkinMessageBox*>(w); box && box->isVisible()) {
        action(box);
        return;
      }
    }
    QFAIL("no message box is showing");
  });
}

}  // namespace

class SkinControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void maskGivesShapeAndSize();
  void pressedLookFollowsTheCursor();
  void radioButtonsOfAGroupExcludeEachOther();
  void hoverSignalsWithAndWithoutHoverPicture();
  void facesByIdDrawAsGivenPictures();
  void facesDecodedAheadAreDrawnAsCached();
  void messageBoxButtonsByKind_data();
  void messageBoxButtonsByKind();
  void messageBoxResultsAndCaptions();
  void waitNoticeIgnoresKeysUntilClosed();
  void messageBoxLineLayoutAndOwner();
  void scrollBarThicknessAutoRepeatAndDrag();
  void scrollBarAppearsOnlyWhenNeeded();
  void tooltipHidesAfterTheLastShow();
  void editReportsFullAndStaticAsksForDrag();
};

void SkinControlsTest::maskGivesShapeAndSize() {
  QWidget parent;
  parent.resize(300, 200);
  auto* needle = new SkinButton(&parent, 7);
  needle->move(10, 20);
  // Gauge needle 0 and its mask: the hub sits at (67, 63) of the 135 × 112 picture.
  needle->SetSkin(2300, 0, 0, 2300, 2301);
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  QCOMPARE(needle->size(), QSize(135, 112));
  QCOMPARE(needle->pos(), QPoint(10, 20));
  QVERIFY(needle->ShapeRegion().contains(QPoint(67, 63)));
  QVERIFY(!needle->ShapeRegion().contains(QPoint(130, 5)));
  // Clicks on the white part reach the parent; on the needle they reach the button.
  QCOMPARE(parent.childAt(10 + 130, 20 + 5), nullptr);
  QCOMPARE(parent.childAt(10 + 67, 20 + 63), needle);
  QSignalSpy clicks(needle, &QAbstractButton::clicked);
  QTest::mouseClick(needle, Qt::LeftButton, {}, QPoint(130, 5));
  QCOMPARE(clicks.count(), 0);
  QTest::mouseClick(needle, Qt::LeftButton, {}, QPoint(67, 63));
  QCOMPARE(clicks.count(), 1);
}

void SkinControlsTest::pressedLookFollowsTheCursor() {
  QWidget parent;
  auto* box = new SkinButton(&parent, 1007);
  box->SetSkin(2198, 2199, 2200, 0, 0);
  box->setGeometry(0, 0, 54, 23);
  box->SetBehaviour(SkinButton::kCheckBox);
  parent.resize(200, 100);
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  Press(box, {10, 10});
  QCOMPARE(box->CurrentLook(), SkinButton::Look::Pressed);
  Drag(box, {150, 60});
  QCOMPARE(box->CurrentLook(), SkinButton::Look::Normal);
  Drag(box, {20, 10});
  QCOMPARE(box->CurrentLook(), SkinButton::Look::Pressed);
  Drag(box, {150, 60});
  Release(box, {150, 60});
  QVERIFY(!box->GetCheck());  // released outside: no toggle
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
  QVERIFY(box->GetCheck());
  QCOMPARE(box->CurrentLook(), SkinButton::Look::Pressed);  // checked shows pressed
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  QVERIFY(!box->GetCheck());
  // A push button never keeps a check.
  SkinButton push;
  push.SetCheck(true);
  QVERIFY(!push.GetCheck());
}

void SkinControlsTest::radioButtonsOfAGroupExcludeEachOther() {
  QWidget parent;
  SkinButton* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = new SkinButton(&parent, 1052 + i);
    radios[i]->SetSkin(2231, 2232, 2233, 0, 0);
    radios[i]->setGeometry(i * 70, 0, 60, 22);
    radios[i]->SetBehaviour(SkinButton::kRadioButton);
  }
  parent.resize(220, 30);
  parent.show();
  QTest::mouseClick(radios[1], Qt::LeftButton);
  QVERIFY(!radios[0]->GetCheck() && radios[1]->GetCheck() && !radios[2]->GetCheck());
  QTest::mouseClick(radios[1], Qt::LeftButton);  // clicking it again keeps it checked
  QVERIFY(radios[1]->GetCheck());
  radios[2]->SetCheck(true);
  QVERIFY(!radios[0]->GetCheck() && !radios[1]->GetCheck() && radios[2]->GetCheck());
  radios[2]->SetCheck(false);
  QVERIFY(!radios[2]->GetCheck());
}

void SkinControlsTest::facesByIdDrawAsGivenPictures() {
  // A button skinned by ids (faces decoded when first drawn) looks in every state like one
  // given the decoded pictures; without a disabled face, or with the normal one again, the
  // disabled look is the normal face.
  struct Case {
    const char* name;
    int disabled;
    bool enabled;
    bool checked;
    bool hover;
  };
  const Case cases[] = {
      {"normal", 2011, true, false, false},
      {"pressed", 2011, true, true, false},
      {"hover", 2011, true, false, true},
      {"disabled", 2011, false, false, false},
      {"disabled, no face", 0, false, false, false},
      {"disabled, normal face", 2231, false, false, false},
  };
  for (const Case& c : cases) {
    SkinButton byId(nullptr, 1);
    byId.SetSkin(2231, 2232, 2233, c.disabled, 0);
    SkinButton byPicture(nullptr, 1);
    byPicture.SetSkinPictures(LoadSkinBitmap(2231), LoadSkinBitmap(2232), LoadSkinBitmap(2233),
                              c.disabled ? LoadSkinBitmap(c.disabled) : QPixmap(), QImage());
    QImage shown[2];
    int i = 0;
    for (SkinButton* button : {&byId, &byPicture}) {
      button->resize(60, 22);
      button->SetBehaviour(SkinButton::kCheckBox);
      button->setEnabled(c.enabled);
      button->SetCheck(c.checked);
      if (c.hover) Enter(button);
      shown[i++] = button->grab().toImage();
    }
    QVERIFY2(!shown[0].isNull() && shown[0] == shown[1], c.name);
  }
  // The faces differ, so the comparison above tells them apart.
  QVERIFY(LoadSkinImage(2231) != LoadSkinImage(2232) && LoadSkinImage(2231) != LoadSkinImage(2011));
}

void SkinControlsTest::facesDecodedAheadAreDrawnAsCached() {
  // A face decoded ahead (here a plain picture standing in for it) is what the button draws
  // later: the cache hands it over and nothing decodes the file again. A face already cached
  // is kept, and an empty picture caches nothing.
  const int id = 2241;
  QImage ahead = DecodeSkinBitmap(id, 1.0);
  QVERIFY(!ahead.isNull());
  ahead.fill(Qt::red);
  CacheSkinBitmap(id, ahead);
  CacheSkinBitmap(id, DecodeSkinBitmap(id, 1.0));
  CacheSkinBitmap(2242, QImage());
  SkinButton button(nullptr, 1);
  button.SetSkin(id, 0, 0, 0, 0);
  button.resize(ahead.size());
  QCOMPARE(button.grab().toImage().pixel(5, 5), QColor(Qt::red).rgb());
  QVERIFY(!LoadSkinBitmap(2242).isNull());
  QPixmapCache::clear();  // the stand-in must not reach other tests
}

void SkinControlsTest::hoverSignalsWithAndWithoutHoverPicture() {
  QWidget parent;
  auto* plain = new SkinButton(&parent, 1);
  plain->SetSkin(2012, 2013, 0, 2011, 0);  // no hover picture
  plain->setGeometry(0, 0, 52, 25);
  auto* hot = new SkinButton(&parent, 2);
  hot->SetSkin(2012, 2013, 2014, 2011, 0);
  hot->setGeometry(60, 0, 52, 25);
  parent.resize(120, 30);
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  QSignalSpy plainEntered(plain, &SkinButton::hoverEntered);
  QSignalSpy hotEntered(hot, &SkinButton::hoverEntered);
  QSignalSpy hotLeft(hot, &SkinButton::hoverLeft);

  Enter(plain);
  plain->repaint();
  QCOMPARE(plainEntered.count(), 0);  // hovering alone never reports without a hover picture
  Press(plain, {5, 5});
  plain->repaint();
  QCOMPARE(plainEntered.count(), 1);  // but the pressed look does
  QCOMPARE(plainEntered.at(0).at(0).toInt(), 1);
  Release(plain, {5, 5});

  Enter(hot);
  hot->repaint();
  QCOMPARE(hotEntered.count(), 1);
  QCOMPARE(hot->CurrentLook(), SkinButton::Look::Hover);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(hot, &leave);
  QVERIFY(hotLeft.count() >= 1);
  QCOMPARE(hotLeft.last().at(0).toInt(), 2);
  QCOMPARE(hot->CurrentLook(), SkinButton::Look::Normal);
}

void SkinControlsTest::messageBoxButtonsByKind_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<bool>("first");
  QTest::addColumn<bool>("second");
  QTest::addColumn<int>("icon");
  QTest::newRow("ok-cancel") << 1 << false << true << true << 2227;
  QTest::newRow("yes-no") << 4 << false << true << true << 2230;
  QTest::newRow("warning") << 48 << true << false << false << 2229;
  QTest::newRow("information") << 64 << true << false << false << 2227;
}

void SkinControlsTest::messageBoxButtonsByKind() {
  QFETCH(int, kind);
  QFETCH(bool, ok);
  QFETCH(bool, first);
  QFETCH(bool, second);
  QFETCH(int, icon);
  SkinMessageBox box(nullptr, 1);
  box.kind = kind;
  box.firstLine = QStringLiteral("Text");
  box.show();
  QCOMPARE(box.windowTitle(), QStringLiteral("Roadlog MSG BOX"));
  QCOMPARE(box.size(), QSize(364, 150));
  QCOMPARE(box.Button(SkinMessageBox::kOkButtonId)->isVisible(), ok);
  QCOMPARE(box.Button(SkinMessageBox::kFirstButtonId)->isVisible(), first);
  QCOMPARE(box.Button(SkinMessageBox::kSecondButtonId)->isVisible(), second);
  QCOMPARE(box.IconId(), icon);
  QCOMPARE(box.Button(SkinMessageBox::kIconButtonId)->geometry(), QRect(12, 38, 56, 46));
  if (kind == 1) {
    QCOMPARE(box.Button(SkinMessageBox::kFirstButtonId)->text(), QStringLiteral("Ok"));
    QCOMPARE(box.Button(SkinMessageBox::kSecondButtonId)->text(), QStringLiteral("Cancel"));
  }
  if (kind == 4) {
    QCOMPARE(box.Button(SkinMessageBox::kFirstButtonId)->text(), QStringLiteral("Yes"));
    QCOMPARE(box.Button(SkinMessageBox::kSecondButtonId)->text(), QStringLiteral("No"));
  }
}

void SkinControlsTest::messageBoxResultsAndCaptions() {
  // A box whose kind was never set closes at once.
  SkinMessageBox unset;
  QCOMPARE(unset.exec(), 2);
  QVERIFY(!unset.isVisible());

  // Two captions: the first gives 1, the second 2.
  WhenBoxShows([](SkinMessageBox* box) {
    QCOMPARE(box->Button(SkinMessageBox::kFirstButtonId)->text(), QStringLiteral("Open"));
    QCOMPARE(box->Button(SkinMessageBox::kSecondButtonId)->text(), QStringLiteral("Close"));
    box->Button(SkinMessageBox::kFirstButtonId)->click();
  });
  QCOMPARE(AskTwoChoices(nullptr, "Saved", "Open", "Close"), 1);
  WhenBoxShows([](SkinMessageBox* box) { box->Button(SkinMessageBox::kSecondButtonId)->click(); });
  QCOMPARE(AskTwoChoices(nullptr, "Saved", "Open", "Close"), 2);
  // OK of a warning, Escape and a close request all answer 2; Enter only answers a warning.
  WhenBoxShows([](SkinMessageBox* box) { box->Button(SkinMessageBox::kOkButtonId)->click(); });
  QCOMPARE(ShowMessageBox(nullptr, kMbWarning, "Broken", 0, 1), 2);
  WhenBoxShows([](SkinMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->isVisible());  // Enter does not answer a question
    QTest::keyClick(box, Qt::Key_Escape);
  });
  QCOMPARE(ShowMessageBox(nullptr, kMbYesNo, "Exit?", 0, 1), 2);
  WhenBoxShows([](SkinMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  QCOMPARE(ShowMessageBox(nullptr, kMbWarning, "Broken", 0, 1), 2);
  // AskAt places the box's corner at the point.
  WhenBoxShows([](SkinMessageBox* box) {
    QCOMPARE(box->geometry(), QRect(40, 30, 364, 150));
    box->Button(SkinMessageBox::kFirstButtonId)->click();
  });
  QCOMPARE(AskAt(nullptr, "Add?", QPoint(40, 30)), 1);
}

void SkinControlsTest::waitNoticeIgnoresKeysUntilClosed() {
  WhenBoxShows([](SkinMessageBox* box) {
    QCOMPARE(box->height(), 121);
    for (int id :
         {SkinMessageBox::kOkButtonId, SkinMessageBox::kFirstButtonId, SkinMessageBox::kSecondButtonId}) {
      QVERIFY(!box->Button(id)->isVisible());
    }
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->isVisible());
    QTimer::singleShot(50, [] { QVERIFY(CloseMessageBox()); });
  });
  QCOMPARE(ShowMessageBox(nullptr, kMbInformation, "Preparing...", 1, 0), 2);
  QVERIFY(!CloseMessageBox());  // nothing left to close
}

void SkinControlsTest::messageBoxLineLayoutAndOwner() {
  QWidget owner;
  owner.resize(1024, 600);
  owner.show();
  {
    SkinMessageBox box(&owner);
    box.kind = 64;
    box.firstLine = QStringLiteral("Only line");
    box.show();
    QCOMPARE(box.FirstLineLabel()->y(), 55);
    QVERIFY(!box.SecondLineLabel()->isVisible());
    QVERIFY(!owner.isEnabled());
    // Centred on the owner's 1024 × 600 area.
    const QPoint origin = owner.mapToGlobal(QPoint(0, 0));
    QCOMPARE(box.pos(), origin + QPoint(512 - 182, 300 - 75));
    box.secondLine = QStringLiteral("Second");
    box.hide();
    box.show();
    QCOMPARE(box.FirstLineLabel()->y(), 50);
    QCOMPARE(box.SecondLineLabel()->geometry(), QRect(76, 71, 268, 40));
  }
  QVERIFY(owner.isEnabled());  // re-enabled when the box went away
  {
    SkinMessageBox box(&owner);
    box.kind = 64;
    box.reEnableOwner = false;
    box.show();
  }
  QVERIFY(!owner.isEnabled());
}

void SkinControlsTest::scrollBarThicknessAutoRepeatAndDrag() {
  QListWidget list;
  list.resize(198, 234);
  for (int i = 0; i < 100; ++i) list.addItem(QStringLiteral("Row %1").arg(i));
  SkinScrollBars* frame = SkinScrollBars::Attach(2002, &list);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  SkinScrollBar* bar = frame->VerticalBar();
  QCOMPARE(list.verticalScrollBar(), bar);
  QCOMPARE(bar->CellSize(), 13);
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->width(), 13);
  QVERIFY(bar->Geometry().ThumbLength() >= ScrollBarGeometry::kMinThumb);

  // Holding the down arrow: one step at once, repeats after 500 ms every 100 ms. A loaded
  // machine only makes the steps later, so the delay is checked from below.
  const QPoint downArrow(6, bar->height() - 6);
  QElapsedTimer held;
  held.start();
  Press(bar, downArrow);
  QCOMPARE(bar->value(), 1);
  QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 2, 5000);
  QVERIFY(held.elapsed() >= SkinScrollBar::kRepeatDelayMs);
  QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 4, 5000);
  Release(bar, downArrow);
  QVERIFY(!bar->Repeating());
  const int stopped = bar->value();

  // Dragging the thumb scrolls while dragging and stays where it is dropped.
  const int start = bar->Geometry().ThumbStart();
  Press(bar, {6, start + 2});
  Drag(bar, {6, start + 2 + 60});
  const int during = bar->value();
  QVERIFY(during > stopped);
  Release(bar, {6, start + 62});
  QCOMPARE(bar->value(), during);
  QCOMPARE(list.verticalScrollBar()->value(), during);
}

void SkinControlsTest::scrollBarAppearsOnlyWhenNeeded() {
  QListWidget list;
  list.resize(198, 234);
  for (int i = 0; i < 3; ++i) list.addItem(QStringLiteral("Row %1").arg(i));
  SkinScrollBars* frame = SkinScrollBars::Attach(2002, &list);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QVERIFY(!frame->VerticalBar()->isVisible());
  for (int i = 0; i < 60; ++i) list.addItem(QStringLiteral("Row %1").arg(i));
  QTRY_VERIFY_WITH_TIMEOUT(frame->VerticalBar()->isVisible(), 500);
}

void SkinControlsTest::tooltipHidesAfterTheLastShow() {
  ColorToolTip tip;
  tip.Create(46, 20);
  QCOMPARE(tip.HideDelay(), 500);
  // The first show's delay is one no run reaches; the second show restarts the delay with
  // the default, so the tip hides half a second after the last show, never after the first.
  tip.SetHideDelay(600000);
  tip.Show(QStringLiteral("00:10"), 200, 300);
  QVERIFY(tip.isVisible());
  QCOMPARE(tip.geometry(), QRect(200 - 23, 300 - 20 - 2, 46, 20));
  tip.SetHideDelay(500);
  QElapsedTimer sinceLastShow;
  sinceLastShow.start();
  tip.Show(QStringLiteral("00:11"), 250, 300);
  QCOMPARE(tip.Text(), QStringLiteral("00:11"));
  QCOMPARE(tip.x(), 250 - 23);
  QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 5000);
  // A coarse timer may fire up to 5 % early; a loaded machine only makes it later.
  QVERIFY(sinceLastShow.elapsed() >= 500 * 95 / 100);
}

void SkinControlsTest::editReportsFullAndStaticAsksForDrag() {
  QWidget parent;
  auto* edit = new SkinEdit(&parent, 26000);
  edit->RecreateEdit(0);  // no auto-scroll: the field is full when the lines are
  edit->setGeometry(0, 0, 120, 40);
  auto* label = new SkinLabel(&parent);
  label->setGeometry(0, 50, 100, 20);
  parent.resize(200, 100);
  parent.show();
  parent.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&parent));
  QSignalSpy full(edit, &SkinEdit::editFull);
  QSignalSpy changed(edit, &SkinEdit::editChanged);
  QSignalSpy focused(edit, &SkinEdit::editFocusIn);
  QSignalSpy unfocused(edit, &SkinEdit::editFocusOut);
  edit->Edit()->clearFocus();
  QTRY_COMPARE(unfocused.count(), 1);
  edit->Edit()->setFocus();
  QTRY_COMPARE(focused.count(), 1);
  for (int i = 0; i < 12; ++i) {
    QTest::keyClicks(edit->Edit(), "line");
    QTest::keyClick(edit->Edit(), Qt::Key_Return);
  }
  QVERIFY(full.count() >= 1);
  QVERIFY(changed.count() >= 1);
  QCOMPARE(full.at(0).at(0).toInt(), 26000);
  QVERIFY(edit->Text().count('\n') < 12);  // the refused input was not kept
  // A frame of 9 × 9 or less leaves the inner edit where it was.
  const QRect inner = edit->Edit()->geometry();
  edit->resize(8, 8);
  QCOMPARE(edit->Edit()->geometry(), inner);

  QSignalSpy drag(label, &SkinLabel::dragRequested);
  QTest::mousePress(label, Qt::LeftButton);
  QCOMPARE(drag.count(), 1);
}

QTEST_MAIN(SkinControlsTest)
#include "SkinControlsTest.moc"
