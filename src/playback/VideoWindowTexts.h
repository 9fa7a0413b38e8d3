#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the video windows and of the open sequence's messages: English source texts,
// translated by the installed translation (context "VideoWindow").
namespace VideoWindowTexts {

inline QString Text(const char* source) {
  return QCoreApplication::translate("VideoWindow", source);
}

inline constexpr const char* kCamera1 = QT_TRANSLATE_NOOP("VideoWindow", "Camera 1");
inline constexpr const char* kCamera2 = QT_TRANSLATE_NOOP("VideoWindow", "Camera 2");
inline constexpr const char* kToggleZoom = QT_TRANSLATE_NOOP("VideoWindow", "Toggle Zoom");
inline constexpr const char* kFullScreenHint = QT_TRANSLATE_NOOP(
    "VideoWindow",
    "[ ESC ] Exit          [ SPACE ] Pause / Play          [ ENTER ] Camera 1 / Camera 2");
inline constexpr const char* kLeaveFullScreen =
    QT_TRANSLATE_NOOP("VideoWindow", "Exit full screen");
inline constexpr const char* kLoadingError = QT_TRANSLATE_NOOP("VideoWindow", "Loading Error.");
inline constexpr const char* kInvalidDrive = QT_TRANSLATE_NOOP("VideoWindow", "Invalid Drive");
// The rear window's camera switch: the camera it puts on the rear view.
inline constexpr const char* kShowCamera = QT_TRANSLATE_NOOP("VideoWindow", "Show camera: %1");
// Camera names of a recording kept as a file per camera (RecordingFiles), as shown.
inline constexpr const char* kCameraNames[][2] = {
    {"front", QT_TRANSLATE_NOOP("VideoWindow", "Front")},
    {"rear", QT_TRANSLATE_NOOP("VideoWindow", "Rear")},
    {"interior", QT_TRANSLATE_NOOP("VideoWindow", "Interior")},
    {"left_repeater", QT_TRANSLATE_NOOP("VideoWindow", "Left repeater")},
    {"right_repeater", QT_TRANSLATE_NOOP("VideoWindow", "Right repeater")},
    {"left_pillar", QT_TRANSLATE_NOOP("VideoWindow", "Left pillar")},
    {"right_pillar", QT_TRANSLATE_NOOP("VideoWindow", "Right pillar")},
};

// A camera's name as shown; a name of no known camera is shown as the file calls it.
inline QString CameraName(const QString& name) {
  for (const auto& [file, shown] : kCameraNames) {
    if (name == QLatin1String(file)) return Text(shown);
  }
  return name;
}

// Put before a camera's name while its picture is mirrored: the sign and an ideographic space.
inline constexpr char16_t kMirrorMark[] = u"◑　";

inline QString CameraCaption(int camera, bool mirrored) {
  const QString name = Text(camera == 2 ? kCamera2 : kCamera1);
  return mirrored ? QString::fromUtf16(kMirrorMark) + name : name;
}

}  // namespace VideoWindowTexts
