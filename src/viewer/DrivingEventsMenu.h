#pragma once

class QMenu;
class OpenDrive;
class PlaybackController;

// The record list menu's "Driving events": the events of the open recording's drive as far as
// it has been read (or of the open recording alone), each as its time of day, its kind and
// its peak; choosing one opens its recording a little before the peak. Nothing is added when
// there is no event.
void AddDrivingEventsMenu(QMenu* menu, PlaybackController* controller, const OpenDrive& drive);
