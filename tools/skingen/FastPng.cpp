/*
 * Encodes a QImage with libpng and sends the bytes to a QFile through two callbacks. WriteFastPng
 * sets up the structures, then writes header, rows and end in that order. An error in libpng or in
 * the write callback jumps back into WriteFastPng and comes out as false.
 */
#include "FastPng.h"

#include <png.h>

#include <QFile>
#include <csetjmp>
#include <memory>

namespace {

// Frees the libpng structures on every return path, including when creating one of them failed and
// its pointer is still null.
struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void WriteToFile(png_structp png, png_bytep data, png_size_t length) {
  auto* file = static_cast<QFile*>(png_get_io_ptr(png));
  if (file->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
      static_cast<qint64>(length)) {
    // A short write counts as failure. png_error does not return; it jumps to the setjmp point in
    // WriteFastPng.
    png_error(png, "write failed");
  }
}

void FlushFile(png_structp png) { static_cast<QFile*>(png_get_io_ptr(png))->flush(); }

}  // namespace

bool WriteFastPng(const QImage& image, const QString& path) {
  const bool opaque = !image.hasAlphaChannel();
  // Both formats store bytes in the order red, green, blue on any machine, as PNG expects.
  const QImage rows =
      image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  PngWriter writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!writer.png) return false;
  writer.info = png_create_info_struct(writer.png);
  if (!writer.info) return false;
  if (setjmp(png_jmpbuf(writer.png))) return false;
  png_set_write_fn(writer.png, &file, WriteToFile, FlushFile);
  png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(rows.width()),
               static_cast<png_uint_32>(rows.height()), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(writer.png, 0, PNG_FILTER_NONE);
  png_set_compression_level(writer.png, 1);
  png_write_info(writer.png, writer.info);
  // Rows are fetched one by one because QImage pads scan lines to four bytes: five RGB pixels take
  // 15 bytes but occupy 16.
  for (int y = 0; y < rows.height(); ++y) {
    png_write_row(writer.png, const_cast<png_bytep>(rows.constScanLine(y)));
  }
  png_write_end(writer.png, writer.info);
  return true;
}
