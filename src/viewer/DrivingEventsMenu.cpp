/*
 * Builds a submenu of driving events, taken from the drive's telemetry or, when the drive has no
 * stops, from the controller's loaded timeline. Each event is paired with a record index, which
 * gives the start time for its label. The index is then looked up in the row order, because a
 * recording is opened by its row.
 */
#include "viewer/DrivingEventsMenu.h"

#include <QLocale>
#include <QMenu>
#include <algorithm>
#include <vector>

#include "library/Drives.h"
#include "playback/OpenDrive.h"
#include "playback/PlaybackController.h"
#include "ui/main/MainTexts.h"

namespace {

const char* KindText(DrivingEventKind kind) {
  switch (kind) {
    case DrivingEventKind::kHardBraking:
      return maintext::kHardBraking;
    case DrivingEventKind::kHardAcceleration:
      return maintext::kHardAcceleration;
    case DrivingEventKind::kSpeedChange:
      return maintext::kSpeedChange;
    case DrivingEventKind::kSharpTurn:
      return maintext::kSharpTurn;
    case DrivingEventKind::kImpact:
      break;
  }
  return maintext::kImpact;
}

}  // namespace

void AddDrivingEventsMenu(QMenu* menu, PlaybackController* controller, const OpenDrive& drive) {
  std::vector<PlaybackController::DriveEventAt> events;
  for (const DriveEventMark& mark : drive.Telemetry().events) {
    if (mark.member >= 0 && static_cast<size_t>(mark.member) < drive.Stops().size())
      events.push_back({drive.Stops()[static_cast<size_t>(mark.member)].recordIndex, mark.event});
  }
  // A drive that has stops but no usable events does not fall back to the timeline; the submenu is
  // then left out.
  if (drive.Stops().empty()) {
    for (const DrivingEvent& event : controller->Telemetry().Timeline().Events())
      events.push_back({controller->RecordIndex(), event});
  }
  if (events.empty()) return;
  QMenu* sub = menu->addMenu(maintext::Text(maintext::kDrivingEvents));
  const RecordingTable& table = controller->Recordings();
  const std::vector<int>& order = controller->RowOrder();
  for (const PlaybackController::DriveEventAt& at : events) {
    if (at.record < 0 || static_cast<size_t>(at.record) >= table.size()) continue;
    // A recording that starts at 14:05:10 with a peak at 83000 ms is labelled 14:06:33.
    const QDateTime peak =
        drives::StartOfRecId(table[static_cast<size_t>(at.record)].recId).addMSecs(at.event.timeMs);
    const QString text =
        QStringLiteral("%1   %2   %3 g")
            .arg(peak.toString(QStringLiteral("HH:mm:ss")), maintext::Text(KindText(at.event.kind)),
                 QLocale().toString(at.event.peakG, 'f', 2));
    QAction* action = sub->addAction(text);
    // A recording the list does not show (filtered out) cannot be opened from here.
    const auto row = std::find(order.begin(), order.end(), at.record);
    action->setEnabled(row != order.end());
    // For a hidden recording this is the row count, one past the last row, but its disabled entry
    // cannot trigger.
    const int rowIndex = static_cast<int>(row - order.begin());
    const int second = EventJumpSecond(at.event);
    // The row is fixed when the menu is built, so it holds only while the row order stays the
    // same.
    QObject::connect(action, &QAction::triggered, controller, [controller, rowIndex, second] {
      controller->SelectRecordingAt(rowIndex, second);
    });
  }
}
