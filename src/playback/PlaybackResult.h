#pragma once

#include <cstdint>

// Result codes of the playback engine, in the style of COM: negative is a failure.
namespace PlaybackResult {
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kNotReady = -1;
inline constexpr int32_t kWrongState = static_cast<int32_t>(0x80040227);  // VFW_E_WRONG_STATE
inline constexpr int32_t kNoGraph = static_cast<int32_t>(0x80004003);     // E_POINTER
inline constexpr int32_t kFail = static_cast<int32_t>(0x80004005);        // E_FAIL
}  // namespace PlaybackResult
