/*
 * Draws a picture's three planes as single-channel textures on one quad and leaves the colour
 * conversion to the fragment shader. initializeGL prepares the program and textures; each paintGL
 * takes the current picture, uploads it if its owner is new, and draws it in the fitted rectangle.
 * The GL objects and the uploaded_ marker are dropped together, so a new context starts empty and
 * its next paint uploads again. After a failed shader build, painting stops at the black clear.
 */
#include "playback/window/GlVideoWidget.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <cstring>

#include "playback/VideoSurface.h"
#include "playback/PictureFit.h"

#ifndef GL_R8
// Some OpenGL ES 2 headers lack these names. The code uses them only where the context's version
// allows it.
#define GL_R8 0x8229
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif
#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif

namespace {
// Written for GLSL 1.00 ES / 1.10 with compatibility names, so every context Qt makes runs it.
constexpr char kVertexShader[] = R"(
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 uv;
void main() {
  uv = texCoord;
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

// The red channel carries the sample in both texture kinds, as luminance is copied to red. With
// mirror at 1.0, a coordinate of 0.25 reads from 0.75. Brightness is added before the black level
// is taken off, so it acts on the stored luma value.
constexpr char kFragmentShader[] = R"(
#ifdef GL_ES
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif
varying vec2 uv;
uniform sampler2D planeY;
uniform sampler2D planeU;
uniform sampler2D planeV;
uniform float brightness;  // luma offset in texture units (offset / 255)
uniform float mirror;      // 1.0 mirrors left-right
uniform vec3 offset;       // black level and chroma zero
uniform mat3 matrix;       // YCbCr to RGB with the range scaling
void main() {
  vec2 p = vec2(mix(uv.x, 1.0 - uv.x, mirror), uv.y);
  float y = clamp(texture2D(planeY, p).r + brightness, 0.0, 1.0);
  vec3 yuv = vec3(y, texture2D(planeU, p).r, texture2D(planeV, p).r) - offset;
  gl_FragColor = vec4(clamp(matrix * yuv, 0.0, 1.0), 1.0);
}
)";

// A quad over the whole widget; texture row 0 (the picture's top row) at the top.
constexpr float kQuad[] = {
    // x, y, s, t
    -1.f, -1.f, 0.f, 1.f, 1.f, -1.f, 1.f, 1.f, -1.f, 1.f, 0.f, 0.f, 1.f, 1.f, 1.f, 0.f,
};

// Normalised YCbCr (texture values, 0..1) to RGB for the picture's matrix and range.
QMatrix3x3 ColourMatrix(const YuvPicture& p) {
  const float kg = 1.f - p.kr - p.kb;
  // Limited-range luma spans 219 steps and chroma 224, so these factors stretch them to full
  // scale: luma 235 gives (235 - 16) / 255 * 255 / 219 = 1.
  const float ys = p.fullRange ? 1.f : 255.f / 219.f;
  const float cs = p.fullRange ? 1.f : 255.f / 224.f;
  // Rows are R, G and B, and columns are Y, Cb and Cr; QMatrix3x3 reads the array row by row. With
  // kr = 0.299, kb = 0.114 and full range, the red row is 1, 0, 1.402 and the blue row 1, 1.772,
  // 0.
  const float values[] = {
      ys,
      0.f,
      cs * 2.f * (1.f - p.kr),  // R
      ys,
      -cs * 2.f * p.kb * (1.f - p.kb) / kg,
      -cs * 2.f * p.kr * (1.f - p.kr) / kg,  // G
      ys,
      cs * 2.f * (1.f - p.kb),
      0.f,  // B
  };
  return QMatrix3x3(values);
}
}  // namespace

GlVideoWidget::GlVideoWidget(std::shared_ptr<VideoSurface> surface,
                             std::function<void()> onFailure, QWidget* parent)
    : QOpenGLWidget(parent), surface_(std::move(surface)), onFailure_(std::move(onFailure)) {
  // Clicks and wheel turns belong to the video view underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

GlVideoWidget::~GlVideoWidget() {
  // A widget that never got a context has no GL objects to free.
  if (!context()) return;
  makeCurrent();
  ReleaseGl();
  doneCurrent();
}

void GlVideoWidget::ReleaseGl() {
  // The context must be current here. Zeroing the names makes a second call harmless, and clearing
  // uploaded_ lets go of the planes.
  if (textures_[0]) glDeleteTextures(3, textures_);
  std::memset(textures_, 0, sizeof textures_);
  program_.reset();
  uploaded_.reset();
}

void GlVideoWidget::initializeGL() {
  initializeOpenGLFunctions();
  // A context that goes away (a move to another screen) takes its textures along.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
    makeCurrent();
    ReleaseGl();
    doneCurrent();
  });
  const QSurfaceFormat format = context()->format();
  const bool es = context()->isOpenGLES();
  // GL_R8 needs version 3 on either API, while the row length is missing only from ES 2. Desktop
  // 2.1 therefore gets luminance textures but can still take a stride.
  singleChannelRed_ = format.majorVersion() >= 3;
  rowLength_ = !es || format.majorVersion() >= 3;
  if (!BuildProgram()) {
    failed_ = true;
    // Queued, so the callback runs after initializeGL has returned and not in the middle of it.
    if (onFailure_) QMetaObject::invokeMethod(this, onFailure_, Qt::QueuedConnection);
    return;
  }
  glGenTextures(3, textures_);
  for (unsigned texture : textures_) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete. Clamping stops the linear filter from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // The new textures have no storage yet; zero sizes make the first UploadPlane allocate it.
  std::memset(textureWidths_, 0, sizeof textureWidths_);
  std::memset(textureHeights_, 0, sizeof textureHeights_);
}

bool GlVideoWidget::BuildProgram() {
  program_ = std::make_unique<QOpenGLShaderProgram>();
  if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
      !program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader)) {
    qWarning("Video view: the picture shader does not build: %s", qPrintable(program_->log()));
    return false;
  }
  // Locations take effect at linking, so they are bound before it. They must match the 0 and 1
  // used in paintGL.
  program_->bindAttributeLocation("position", 0);
  program_->bindAttributeLocation("texCoord", 1);
  if (!program_->link()) {
    qWarning("Video view: the picture shader does not link: %s", qPrintable(program_->log()));
    return false;
  }
  return true;
}

void GlVideoWidget::paintGL() {
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (failed_ || !program_) return;
  const YuvPicture picture = surface_->Planes();
  if (picture.IsNull()) return;
  // Holding the owner in uploaded_ also keeps its address from being reused, so an equal pointer
  // means the same planes.
  if (picture.owner != uploaded_) Upload(picture);
  // The picture's place in device pixels; GL counts rows from the bottom.
  const qreal ratio = devicePixelRatioF();
  const QRect area(0, 0, qRound(width() * ratio), qRound(height() * ratio));
  const double aspect = picture.aspect > 0.0
                            ? picture.aspect
                            : PictureFit::DisplayAspect(picture.width, picture.height);
  const QRect placed = PictureFit::FittedRect(aspect, area);
  if (placed.isEmpty()) return;
  // QRect::bottom() is the last row inside, hence the extra 1: in a 600-row area, a rectangle at y
  // 70 with height 450 ends at row 519, and 80 rows lie below it.
  glViewport(placed.x(), area.height() - placed.bottom() - 1, placed.width(), placed.height());

  program_->bind();
  for (int i = 0; i < 3; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, textures_[i]);
  }
  program_->setUniformValue("planeY", 0);
  program_->setUniformValue("planeU", 1);
  program_->setUniformValue("planeV", 2);
  program_->setUniformValue("brightness", static_cast<float>(picture.brightness) / 255.f);
  program_->setUniformValue("mirror", picture.mirror ? 1.f : 0.f);
  program_->setUniformValue(
      "offset", QVector3D(picture.fullRange ? 0.f : 16.f / 255.f, 128.f / 255.f, 128.f / 255.f));
  program_->setUniformValue("matrix", ColourMatrix(picture));
  // Client-side vertex arrays: the default (compatibility) context takes them.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  program_->enableAttributeArray(0);
  program_->enableAttributeArray(1);
  // Each vertex is four floats: position first, texture coordinates two floats in. With a buffer
  // still bound, these pointers would be taken as offsets into it.
  program_->setAttributeArray(0, GL_FLOAT, kQuad, 2, 4 * sizeof(float));
  program_->setAttributeArray(1, GL_FLOAT, kQuad + 2, 2, 4 * sizeof(float));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  program_->disableAttributeArray(0);
  program_->disableAttributeArray(1);
  glActiveTexture(GL_TEXTURE0);
  program_->release();
}

void GlVideoWidget::Upload(const YuvPicture& picture) {
  // Odd sizes round up, so a picture 1919 wide has 960 chroma samples per row.
  const int chromaWidth = (picture.width + 1) / 2;
  const int chromaHeight = (picture.height + 1) / 2;
  // Rows are single bytes and may have any length; the default alignment of 4 would skew the
  // others.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadPlane(0, picture.width, picture.height, picture.planes[0], picture.strides[0]);
  UploadPlane(1, chromaWidth, chromaHeight, picture.planes[1], picture.strides[1]);
  UploadPlane(2, chromaWidth, chromaHeight, picture.planes[2], picture.strides[2]);
  // The row length is context state and would distort later uploads if left set.
  if (rowLength_) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  uploaded_ = picture.owner;
}

void GlVideoWidget::UploadPlane(int index, int width, int height, const uint8_t* data, int stride) {
  glBindTexture(GL_TEXTURE_2D, textures_[index]);
  if (rowLength_) {
    // The row length counts pixels, which equals the stride in bytes at one byte per pixel.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
  } else if (stride != width) {
    // Copies only the visible width of each row, leaving out the padding between rows.
    rows_.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      std::memcpy(rows_.data() + static_cast<size_t>(y) * width,
                  data + static_cast<ptrdiff_t>(y) * stride, width);
    data = rows_.data();
  }
  const GLenum format = singleChannelRed_ ? GL_RED : GL_LUMINANCE;
  // Storage is allocated only when the plane's size changes; otherwise the new samples overwrite
  // it.
  if (width != textureWidths_[index] || height != textureHeights_[index]) {
    const GLint internal = singleChannelRed_ ? GL_R8 : GL_LUMINANCE;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, data);
    textureWidths_[index] = width;
    textureHeights_[index] = height;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, data);
  }
}
