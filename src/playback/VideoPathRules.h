#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// How a video view turns decoded pictures into pixels: on the processor with the scaler
// (software), or on the graphics processor with a shader (GL).
enum class VideoPath { kSoftware, kGl };

// The rules for choosing the path at run time.
namespace VideoPathRules {
// The environment variable that forces a path: "gl" or "software".
inline constexpr char kEnvironmentVariable[] = "ROADLOG_VIDEO";
// The path the variable's value forces; nothing for an empty or unknown value.
std::optional<VideoPath> Forced(const QByteArray& value);
// True for a GL renderer that draws on the processor (Mesa's llvmpipe, softpipe, swrast):
// a shader there costs more than the scaler.
bool IsSoftwareRenderer(const QString& renderer);
// Whether device nodes name a graphics processor: the names in /dev/dri ("renderD128",
// "card0") and whether /dev/nvidia0 exists. Without one, any GL context the display offers
// draws on the processor, so the probe, which loads the GL driver (a few hundred
// milliseconds at start-up), can be skipped.
bool HasGraphicsDevice(const QStringList& driNodes, bool nvidiaNode);
// The path a view takes: the forced one, else GL when a context exists whose renderer is
// hardware. A forced GL path still needs a context.
VideoPath Choose(std::optional<VideoPath> forced, bool haveContext, const QString& renderer);
}  // namespace VideoPathRules
