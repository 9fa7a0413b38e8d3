#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <future>
#include <utility>

#include "app/UsableSettings.h"
#include "app/WorkFolder.h"
#include "library/window/EmptyListHint.h"
#include "library/window/RecordListPanel.h"
#include "map/MapState.h"
#include "playback/KeyBindings.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "playback/window/WindowDrag.h"
#include "telemetry/window/PlaybackSliders.h"
#include "ui/main/LayoutQt.h"
#include "ui/main/StatusPanel.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinFont.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinPng.h"

namespace {

// Timer periods.
constexpr int kReadyMs = 10000;
constexpr int kSmallMapMs = 500;
// Ready counter value at which the maps count as loaded.
constexpr int kMapsReady = 3;

// The icon is built from decoded pictures: adding the files would have it probe them with
// every image reader the installation has.
QIcon ApplicationIcon(const std::vector<QImage>& pictures) {
  QIcon icon;
  for (const QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(picture));
  return icon;
}

// The pictures the window's first paint draws, decoded on another thread while the controls
// are built: the application icon (single and double size), the background, and the faces of
// the buttons in their normal and disabled looks and the gauge's resting needle.
struct FirstScreenPictures {
  std::vector<QImage> icon;
  QImage background;
  std::vector<std::pair<int, QImage>> faces;
};

FirstScreenPictures DecodeFirstScreenPictures(qreal ratio) {
  FirstScreenPictures pictures;
  for (const QString& size : {QStringLiteral(""), QStringLiteral("@2x")}) {
    pictures.icon.push_back(DecodeSkinPng(
        QStringLiteral(":/bitmaps/%1%2.png").arg(skin::bitmap::kApplicationIcon).arg(size)));
  }
  std::vector<int> faces = {skin::bitmap::GaugeNeedle(0)};
  for (const mainlayout::ButtonPlacement& button : mainlayout::kButtons) {
    faces.push_back(button.faces.normal);
    faces.push_back(button.faces.disabled);
  }
  std::sort(faces.begin(), faces.end());
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  for (int id : faces) {
    if (id > 0) pictures.faces.emplace_back(id, DecodeSkinBitmap(id, ratio));
  }
  pictures.background = DecodeSkinBitmap(skin::bitmap::kMainWindow, ratio);
  return pictures;
}

void SetUp(QTimer& timer, int ms, bool once) {
  timer.setInterval(ms);
  timer.setSingleShot(once);
}

// The record list window, as the record list presenter tells it its rows.
class PanelRows final : public IRecordRows {
 public:
  explicit PanelRows(RecordListPanel* panel) : panel_(panel) {}
  void ShowRows(const RecordListView& view) override { panel_->ShowRows(view); }
  void SetItemData(int row, int itemData) override { panel_->SetItemData(row, itemData); }
  void SelectRow(int row) override { panel_->SelectRow(row); }
  void ClearSelection() override { panel_->ClearSelection(); }
  void SetNoted(int row, bool noted) override { panel_->SetNoted(row, noted); }

 private:
  RecordListPanel* panel_;
};

}  // namespace

MainWindow::MainWindow(Options options)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      language_(options.languageIndex),
      settingsPath_(std::move(options.settingsPath)),
      aboutAddress_(std::move(options.homePage)),
      workFolder_(options.workFolder),
      hooks_(std::move(options.hooks)),
      controller_(options.controller) {
  Q_ASSERT(controller_);
  // Start-up order: title, size, settings (handed to the controller), then the layout (which
  // places the sliders at the controller's values), then the controller's state, then the
  // icon and the pictures. Work the controls do not need runs on another thread meanwhile:
  // the font database loads (the first caption measured waits for it), the first screen's
  // pictures are decoded and the map files are written; the window takes the pictures over
  // at the end.
  // The accessibility bridge, started by the first text set on a control, connects to the
  // session bus first; without a running bus that means a failed attempt to start one. Made
  // on another thread now, the connection is ready (or known to be missing) by the time the
  // controls get there.
  sessionBus_ = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
  std::future<FirstScreenPictures> prepared =
      std::async(std::launch::async, [this, ratio = qGuiApp->devicePixelRatio()] {
        PrepareSkinFonts();
        FirstScreenPictures pictures = DecodeFirstScreenPictures(ratio);
        if (workFolder_) workFolder_->ExtractMapFiles(language_);
        return pictures;
      });
  setWindowTitle(QStringLiteral("Roadlog"));
  setFixedSize(mainlayout::kWidth, mainlayout::kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // The controls' hints show whichever window has the focus: the small map and the rear
  // window are windows of their own and take it when they appear.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  if (!settingsPath_.isEmpty()) {
    settings_ = UsableViewerSettings(ReadViewerSettings(settingsPath_));
    driveSettings_ = driveSettingsRead_ = ReadDriveSettings(settingsPath_);
  } else {
    driveSettings_.unit = driveSettingsRead_.unit = DefaultSpeedUnit(QLocale());
  }
  controller_->SetEventThresholds(driveSettings_.events);
  controller_->SetVolume(settings_.volume);
  controller_->SetBrightness(settings_.bright);
  controller_->SetMirror(Camera::kFront, settings_.mirrorCam1 == 1);
  controller_->SetMirror(Camera::kRear, settings_.mirrorCam2 == 1);

  SetUp(readyTimer_, kReadyMs, true);
  SetUp(smallMapTimer_, kSmallMapMs, true);
  connect(&readyTimer_, &QTimer::timeout, this, [this] { readyCounter_ = kMapsReady; });
  connect(&smallMapTimer_, &QTimer::timeout, this, [this] {
    PlaceCompanions();
    if (hooks_.maps) hooks_.maps->SetShown(settings_.mapShown == 1);
  });

  controls_ = std::make_unique<MainWindowControls>(this, language_);
  controls_->SetCameraLabel(controller_->Mirror(Camera::kFront));
  status_ = new StatusPanel(this, controller_, controls_.get(), language_);
  // Seeking, volume and brightness are the controller's; the sliders follow what it emits.
  sliders_ = new PlaybackSliders(controller_, controls_->Slider(mainlayout::id::kSeekSlider),
                                 controls_->Slider(mainlayout::id::kVolumeSlider),
                                 controls_->Slider(mainlayout::id::kBrightnessSlider),
                                 controls_->Popup(mainlayout::id::kSeekSlider), this);
  sliders_->SetLevelTips(controls_->Popup(mainlayout::id::kVolumeSlider),
                         controls_->Popup(mainlayout::id::kBrightnessSlider));
  listRows_ = std::make_unique<PanelRows>(controls_->RecordList());
  list_ = std::make_unique<RecordListPresenter>(listRows_.get(), language_);
  list_->SetDriveRows(driveSettings_.driveRows);
  controller_->SetDriveTimeline(driveSettings_.driveRows);
  ConnectControls();
  ConnectController();
  ConnectDrives();
  ConnectCardMenu();
  smallMapTimer_.start();
  readyTimer_.start();
  ShowControlState(State());
  if (hooks_.maps) hooks_.maps->CenterOn(DefaultMapLatitude(), DefaultMapLongitude());
  FirstScreenPictures pictures = prepared.get();
  setWindowIcon(ApplicationIcon(pictures.icon));
  for (auto& [id, face] : pictures.faces) CacheSkinBitmap(id, std::move(face));
  background_ = QPixmap::fromImage(std::move(pictures.background));
  if (driveSettings_.unit == SpeedUnit::kMiles) SetSpeedUnit(SpeedUnit::kMiles);
}

void MainWindow::ConnectControls() {
  for (const auto& [controlId, button] : controls_->Buttons()) {
    connect(button, &QAbstractButton::clicked, this, [this, id = controlId] { RunCommand(id); });
  }
  for (const auto& [role, label] : controls_->Statics()) {
    connect(label, &SkinLabel::dragRequested, this, &MainWindow::StartDrag);
  }
  connect(controls_->EmptyHint(), &EmptyListHint::clicked, this,
          [this] { RunCommand(mainlayout::id::kFolder); });
  RecordListPanel* list = controls_->RecordList();
  connect(list, &RecordListPanel::rowDoubleClicked, this, &MainWindow::SelectRecording);
  connect(list, &RecordListPanel::enterPressed, this, &MainWindow::OnListEnter);
  connect(list, &RecordListPanel::keyCommand, controller_, &PlaybackController::RunKeyCommand);
}

MainWindow::~MainWindow() {
  if (!shutDown_) ShutDown();
}

QFont MainWindow::MessageBoxFont(FontRole role) const {
  return role == kFirstLineFont ? Font(skin::FontRole::B) : Font(skin::FontRole::A);
}

SkinButton* MainWindow::Button(int controlId) const { return controls_->Button(controlId); }

SkinLabel* MainWindow::Static(mainlayout::StaticRole role) const { return controls_->Static(role); }

SkinSlider* MainWindow::Slider(int controlId) const { return controls_->Slider(controlId); }

int MainWindow::GaugeIndex() const { return status_->GaugeIndex(); }

ControlState MainWindow::State() const { return controller_->State(); }

bool MainWindow::Busy() const { return controller_->IsBusy(); }

const RecordingTable& MainWindow::Table() const { return controller_->Recordings(); }

QString MainWindow::RecordingFolder() const { return controller_->Folder(); }

int MainWindow::CurrentRow() const { return controller_->CurrentRow(); }

int MainWindow::RecordIndex() const { return controller_->RecordIndex(); }

int MainWindow::RateIndex() const { return controller_->RateIndex(); }

void MainWindow::AdoptGraphWindow(QWidget* graph) {
  graph_ = graph;
  if (!graph) return;
  graph->setParent(this);
  graph->setGeometry(mainlayout::ToQRect(mainlayout::kGraph));
  graph->setVisible(IsOpen(State()));
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
  if (driveSettings_.unit == SpeedUnit::kMiles && !mphDial_.isNull())
    painter.drawPixmap(mainlayout::ToQRect(mainlayout::kGauge), mphDial_);
}

void MainWindow::StartDrag() {
  // From where the pointer is: a press on the video picture never reached this window.
  StartWindowDrag(this, QCursor::pos());
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  // A click on the background or the picture takes the keys away from the list, so that
  // typed keys drive playback. The whole background is the window's title bar; the picture
  // becomes one only when the pointer is dragged from it, so a plain click on it does not
  // start a window move (which would hold the keyboard until the button is released).
  setFocus(Qt::MouseFocusReason);
  const VideoView* picture = controls_->FrontView();
  if (picture->isVisible() && picture->geometry().contains(event->position().toPoint())) {
    if (event->button() == Qt::LeftButton) picturePress_ = event->globalPosition().toPoint();
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    StartDrag();
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (picturePress_ && event->buttons().testFlag(Qt::LeftButton) &&
      (event->globalPosition().toPoint() - *picturePress_).manhattanLength() >=
          QApplication::startDragDistance()) {
    // The move starts from the press, so the window follows the pointer from there.
    StartWindowDrag(this, *std::exchange(picturePress_, std::nullopt));
    event->accept();
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  picturePress_.reset();
  QWidget::mouseReleaseEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  PlaceCompanions();
}

void MainWindow::PlaceCompanions() {
  const QRect frame = frameGeometry();
  if (readyCounter_ > 0 && hooks_.maps) hooks_.maps->Place(frame);
  if (hooks_.video) hooks_.video->PlaceRear(frame);
  PlaceCardNotice();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && hooks_.maps) {
    // The maps take input while this window or one of its companions is in front (a click in
    // a map makes the map the active window), not while a dialog or another program is.
    const QWidget* active = QApplication::activeWindow();
    hooks_.maps->SetInputEnabled(isActiveWindow() || (active && !active->isModal()));
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc never close the window; every key of the table is the controller's.
  const KeyCommand command = CommandOfKey(event->key(), event->modifiers());
  if (command == KeyCommand::kNone) {
    QWidget::keyPressEvent(event);
    return;
  }
  controller_->RunKeyCommand(command);
  event->accept();
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  // The wheel moves the level slider touched last: one step per notch.
  const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
  if (notches == 0 || wheelTarget_ == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  if (wheelTarget_ == mainlayout::id::kVolumeSlider) {
    controller_->SetVolume(controller_->Volume() + notches);  // also switches the sound on
  } else {
    controller_->SetBrightness(std::clamp(controller_->Brightness() + notches, 0, 100));
  }
  event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closed by the desktop rather than by the close button: no question, but the settings are
  // kept and everything is released the same way.
  if (!shutDown_) ShutDown();
  event->accept();
}

void MainWindow::ShutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (!settingsPath_.isEmpty()) WriteViewerSettings(settingsPath_, settings_);
  if (!settingsPath_.isEmpty() && (driveSettings_.unit != driveSettingsRead_.unit ||
                                   driveSettings_.driveRows != driveSettingsRead_.driveRows)) {
    WriteDriveSettings(settingsPath_, driveSettings_);
  }
  lengths_.Stop();
  openDrive_.Reset();
  if (controller_->IsFullScreen()) controller_->ToggleFullScreen();
  controller_->Stop();
  if (hooks_.maps) hooks_.maps->Hide();
  if (hooks_.video) hooks_.video->SetRearShown(false);
  if (workFolder_) {
    workFolder_->DeleteMapFiles();
    workFolder_->DeleteReportFiles();
  }
  emit shutDownFinished();
}
