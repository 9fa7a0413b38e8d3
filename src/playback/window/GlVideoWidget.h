#pragma once

#include <QMatrix3x3>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <functional>
#include <memory>
#include <vector>

#include "playback/YuvPicture.h"

class VideoSurface;
class QOpenGLShaderProgram;

// Paints the surface's newest YUV planes as large as the widget allows with the picture's
// own shape (centred, black bars around it), converting to RGB in a fragment shader with the
// picture's colour matrix and range, its brightness offset added to the luma and its mirror
// applied, as the scaler path does on the processor. Planes are uploaded once per picture; a
// new setting only repaints. User-interface thread.
class GlVideoWidget : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT

 public:
  // onFailure runs (queued) when the shader cannot be built; the owner then falls back.
  GlVideoWidget(std::shared_ptr<VideoSurface> surface, std::function<void()> onFailure,
                QWidget* parent);
  ~GlVideoWidget() override;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  bool BuildProgram();
  void Upload(const YuvPicture& picture);
  void UploadPlane(int index, int width, int height, const uint8_t* data, int stride);
  void ReleaseGl();

  std::shared_ptr<VideoSurface> surface_;
  std::function<void()> onFailure_;
  std::unique_ptr<QOpenGLShaderProgram> program_;
  unsigned textures_[3] = {0, 0, 0};
  int textureWidths_[3] = {0, 0, 0};
  int textureHeights_[3] = {0, 0, 0};
  std::shared_ptr<const void> uploaded_;  // the owner of the planes in the textures
  bool singleChannelRed_ = false;         // GL_R8 textures (else GL_LUMINANCE)
  bool rowLength_ = false;                // GL_UNPACK_ROW_LENGTH available
  bool failed_ = false;
  std::vector<uint8_t> rows_;  // tightly packed rows where the stride cannot be given
};
