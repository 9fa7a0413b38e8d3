#include "playback/PictureFit.h"

#include <algorithm>
#include <cmath>

namespace PictureFit {

double DisplayAspect(int width, int height, int sampleAspectNum, int sampleAspectDen) {
  if (width <= 0 || height <= 0) return 0.0;
  double aspect = static_cast<double>(width) / height;
  if (sampleAspectNum > 0 && sampleAspectDen > 0) {
    aspect *= static_cast<double>(sampleAspectNum) / sampleAspectDen;
  }
  return aspect;
}

QSize FittedSize(double aspect, QSize area) {
  if (area.isEmpty()) return QSize();
  if (!(aspect > 0.0) || !std::isfinite(aspect)) return area;
  const double areaAspect = static_cast<double>(area.width()) / area.height();
  // The side that limits the picture takes the area's length exactly; the other is rounded
  // from it, so a picture already of the fitted size fits again to itself.
  if (aspect >= areaAspect) {
    const int height = static_cast<int>(std::lround(area.width() / aspect));
    return QSize(area.width(), std::clamp(height, 1, area.height()));
  }
  const int width = static_cast<int>(std::lround(area.height() * aspect));
  return QSize(std::clamp(width, 1, area.width()), area.height());
}

QRect FittedRect(double aspect, const QRect& area) {
  const QSize size = FittedSize(aspect, area.size());
  if (size.isEmpty()) return QRect();
  return QRect(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
}

QRect FittedRect(QSize picture, const QRect& area) {
  return FittedRect(DisplayAspect(picture.width(), picture.height()), area);
}

}  // namespace PictureFit
