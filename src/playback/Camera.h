#pragma once

// The cameras of a recording, in the order of its video streams: the front camera's stream
// comes first and the rear camera's, when there is one, second. The value is that index.
enum class Camera { kFront = 0, kRear = 1 };

constexpr int CameraIndex(Camera camera) { return static_cast<int>(camera); }
