/*
 * Picks the drawing path by going through the cheap checks first. A forced software setting or a
 * missing graphics device settles the choice before any GL context is made; otherwise the cached
 * probe supplies the facts that the path rules decide on. Renderer reads the same cached probe
 * without those checks, so it can be the call that creates the context.
 */
#include "playback/window/VideoPathProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace VideoPathProbe {
namespace {
struct Probe {
  bool haveContext = false;
  QString renderer;
};

Probe Run() {
  Probe probe;
  QOpenGLContext context;
  if (!context.create()) return probe;
  QOffscreenSurface surface;
  // The surface takes the format the context actually got, because makeCurrent needs the two to be
  // compatible.
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return probe;
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  probe.haveContext = true;
  // A null name becomes an empty string, while haveContext stays true.
  probe.renderer = QString::fromLatin1(name ? name : "");
  context.doneCurrent();
  return probe;
}

// What the display offers does not change while the program runs: asked once.
const Probe& Display() {
  static const Probe probe = Run();
  return probe;
}

bool GraphicsDevicePresent() {
  return VideoPathRules::HasGraphicsDevice(
      QDir(QStringLiteral("/dev/dri")).entryList(QDir::System | QDir::NoDotAndDotDot),
      QFileInfo::exists(QStringLiteral("/dev/nvidia0")));
}
}  // namespace

VideoPath Choose() {
  const auto forced = VideoPathRules::Forced(qgetenv(VideoPathRules::kEnvironmentVariable));
  if (forced == VideoPath::kSoftware) return VideoPath::kSoftware;
  // Without a graphics processor only a forced GL path is worth a context.
  if (!forced && !GraphicsDevicePresent()) return VideoPath::kSoftware;
  const Probe& probe = Display();
  return VideoPathRules::Choose(forced, probe.haveContext, probe.renderer);
}

QString Renderer() { return Display().renderer; }
}  // namespace VideoPathProbe
