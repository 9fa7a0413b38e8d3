#pragma once

class PlaybackController;

enum class VideoWindowKind { kRear, kFullScreen };

// The keys the video windows share (Qt key codes): Space pauses or plays, Enter enters full
// screen from the rear window, Escape leaves full screen, 1 and 2 mirror a camera, comma and
// period step one frame back or forward while paused. Returns whether the key was one of
// them; Enter in full screen (switching cameras) is the window's own and returns false.
bool HandleVideoWindowKey(PlaybackController& controller, int key, VideoWindowKind kind);
