#include "ui/skin/SkinPng.h"

#include <png.h>

#include <QResource>
#include <csetjmp>
#include <cstring>

namespace {

struct MemoryReader {
  const uchar* data;
  qint64 size;
  qint64 offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (static_cast<qint64>(length) > reader->size - reader->offset) png_error(png, "truncated");
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += static_cast<qint64>(length);
}

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The kinds decoded here; anything else goes to Qt's reader so that it keeps Qt's formats.
bool Supported(png_structp png, png_infop info) {
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  if (png_get_valid(png, info, PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_sRGB)) {
    return false;
  }
  switch (colourType) {
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return depth == 8;
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return depth <= 8;
    default:
      return false;
  }
}

// libpng reports errors by a long jump back to the last setjmp. Each step that may fail
// therefore runs in a function of its own that holds no object with a destructor, and the
// picture is made between the steps.
bool ReadHeader(png_structp png, png_infop info, MemoryReader* source) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, source, ReadFromMemory);
  png_read_info(png, info);
  return true;
}

// Asks for rows of 32-bit 0xAARRGGBB words: in memory B, G, R, A on little-endian machines
// and A, R, G, B on big-endian ones.
bool SetOutputToArgbWords(png_structp png, png_infop info, int colourType) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  const bool alpha = colourType == PNG_COLOR_TYPE_RGB_ALPHA;
  if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
    png_set_bgr(png);
    if (!alpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  } else if (alpha) {
    png_set_swap_alpha(png);
  } else {
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
  }
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) == png_get_image_width(png, info) * 4;
}

bool ReadRows(png_structp png, uchar* bits, qsizetype stride, int height) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < height; ++y) png_read_row(png, bits + y * stride, nullptr);
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

QImage DecodePngData(const uchar* data, qint64 size) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return {};
  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!reader.png) return {};
  reader.info = png_create_info_struct(reader.png);
  if (!reader.info) return {};
  MemoryReader source{data, size};
  if (!ReadHeader(reader.png, reader.info, &source) || !Supported(reader.png, reader.info)) {
    return {};
  }
  const int colourType = png_get_color_type(reader.png, reader.info);
  const png_uint_32 width = png_get_image_width(reader.png, reader.info);
  const png_uint_32 height = png_get_image_height(reader.png, reader.info);
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
  if (!SetOutputToArgbWords(reader.png, reader.info, colourType)) return {};
  QImage image(
      static_cast<int>(width), static_cast<int>(height),
      colourType == PNG_COLOR_TYPE_RGB_ALPHA ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull() || !ReadRows(reader.png, image.bits(), image.bytesPerLine(), image.height())) {
    return {};
  }
  return image;
}

QImage DecodeSkinPng(const QString& path) {
  const QResource resource(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
      resource.data()) {
    QImage image = DecodePngData(resource.data(), resource.size());
    if (!image.isNull()) return image;
  }
  return QImage(path);
}
