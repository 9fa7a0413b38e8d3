#include "config/CodePage.h"

#include <QList>
#include <QtEndian>
#include <iconv.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenConverter(const char* to, const char* from) {
  iconv_t handle = iconv_open(to, from);
  if (handle == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return IconvHandle(handle);
}

// Converts one whole unit (a character, or the whole input) and appends it to out.
// Returns false when iconv rejects the input.
bool ConvertAll(iconv_t handle, const char* input, size_t inputSize, QByteArray& out) {
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(input);
  size_t inLeft = inputSize;
  char buffer[64];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(handle, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    if (result == static_cast<size_t>(-1) && errno != E2BIG) return false;
  }
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  iconv(handle, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
  return true;
}

}  // namespace

QByteArray EncodeCodePage(const QString& text, const char* codePage, int maxBytes) {
  QByteArray out;
  IconvHandle converter = OpenConverter(codePage, "UTF-32LE");
  if (!converter) return out;
  // Character by character, so an unmappable character is replaced alone and the cut
  // never splits a double-byte character.
  const QList<uint> characters = text.toUcs4();
  for (const uint character : characters) {
    const char32_t unit = character;
    char input[4];
    for (int i = 0; i < 4; ++i) input[i] = static_cast<char>((unit >> (8 * i)) & 0xFF);
    QByteArray encoded;
    if (!ConvertAll(static_cast<iconv_t>(converter.get()), input, sizeof input, encoded)) {
      encoded = QByteArray(1, '?');
    }
    if (maxBytes >= 0 && out.size() + encoded.size() > maxBytes) break;
    out.append(encoded);
  }
  return out;
}

QString DecodeCodePage(QByteArrayView bytes, const char* codePage) {
  IconvHandle converter = OpenConverter("UTF-32LE", codePage);
  if (!converter) return QString();
  const auto handle = static_cast<iconv_t>(converter.get());
  std::vector<char32_t> decoded;
  decoded.reserve(static_cast<size_t>(bytes.size()));
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = static_cast<size_t>(bytes.size());
  quint32 buffer[64];
  while (inLeft > 0) {
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(handle, &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    const size_t produced = (sizeof buffer - outLeft) / sizeof(char32_t);
    for (size_t i = 0; i < produced; ++i) decoded.push_back(static_cast<char32_t>(qFromLittleEndian(buffer[i])));
    if (result == static_cast<size_t>(-1) && error != E2BIG) {
      // EILSEQ or EINVAL: replace the offending byte and restart after it.
      decoded.push_back(U'\uFFFD');
      ++in;
      --inLeft;
      iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return QString::fromUcs4(decoded.data(), static_cast<qsizetype>(decoded.size()));
}
