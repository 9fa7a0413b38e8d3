/*
 * Decides between painting video on the processor and on the graphics processor, from a forced
 * setting, the device nodes and the GL renderer's name. The functions keep no state.
 */
#include "playback/VideoPathRules.h"

namespace VideoPathRules {

std::optional<VideoPath> Forced(const QByteArray& value) {
  // Spaces around the value and its case do not matter: " GL " forces GL.
  const QByteArray v = value.trimmed().toLower();
  if (v == "gl") return VideoPath::kGl;
  if (v == "software") return VideoPath::kSoftware;
  return std::nullopt;
}

bool IsSoftwareRenderer(const QString& renderer) {
  // Mesa names its processor renderers so; "Software Rasterizer" is the classic swrast.
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
  }
  return false;
}

bool HasGraphicsDevice(const QStringList& driNodes, bool nvidiaNode) {
  if (nvidiaNode) return true;
  for (const QString& node : driNodes) {
    if (node.startsWith(QLatin1String("renderD")) || node.startsWith(QLatin1String("card"))) {
      return true;
    }
  }
  return false;
}

VideoPath Choose(std::optional<VideoPath> forced, bool haveContext, const QString& renderer) {
  // Tested before the forced path, so forcing GL without a context still gives software.
  if (!haveContext) return VideoPath::kSoftware;
  if (forced) return *forced;
  return IsSoftwareRenderer(renderer) ? VideoPath::kSoftware : VideoPath::kGl;
}

}  // namespace VideoPathRules
