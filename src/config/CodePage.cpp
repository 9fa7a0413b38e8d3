#include "config/CodePage.h"

#include <iconv.h>

#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "app/Language.h"

namespace {

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

// iconv handles are costly to open (the code page's tables are loaded each time), so each
// thread keeps the ones it has opened. A handle is reset before every use.
iconv_t Converter(const char* to, const char* from) {
  struct Entry {
    std::string to;
    std::string from;
    IconvHandle handle;
  };
  thread_local std::vector<Entry> cache;
  for (const Entry& entry : cache) {
    if (entry.to == to && entry.from == from) return static_cast<iconv_t>(entry.handle.get());
  }
  iconv_t handle = iconv_open(to, from);
  // iconv_open reports failure as (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (handle == reinterpret_cast<iconv_t>(-1)) return nullptr;
  cache.push_back({to, from, IconvHandle(handle)});
  return handle;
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
  const iconv_t converter = Converter(codePage, "UTF-32LE");
  if (!converter) return out;
  // Character by character, so an unmappable character is replaced alone and the cut
  // never splits a double-byte character.
  const QList<uint> characters = text.toUcs4();
  for (const uint character : characters) {
    const char32_t unit = character;
    char input[4];
    for (int i = 0; i < 4; ++i) input[i] = static_cast<char>((unit >> (8 * i)) & 0xFF);
    QByteArray encoded;
    if (!ConvertAll(converter, input, sizeof input, encoded)) {
      encoded = QByteArray(1, '?');
    }
    if (maxBytes >= 0 && out.size() + encoded.size() > maxBytes) break;
    out.append(encoded);
  }
  return out;
}

QString DecodeCodePage(QByteArrayView bytes, const char* codePage) {
  // The code pages this program uses (949, 1252, 932, 936) keep the bytes 00..7F as ASCII;
  // most lines of the camera's files are plain ASCII and need no converter.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
    return QString::fromLatin1(bytes);
  }
  const iconv_t handle = Converter("UTF-32LE", codePage);
  if (!handle) return QString();
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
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
    for (size_t i = 0; i < produced; ++i)
      decoded.push_back(static_cast<char32_t>(qFromLittleEndian(buffer[i])));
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

const char* LanguageCodePage(int languageIndex) {
  static constexpr const char* kCodePages[] = {"CP949", "CP1252", "CP932", "CP936"};
  if (languageIndex < 0 || languageIndex > 3) languageIndex = kBuildLanguageIndex;
  return kCodePages[languageIndex];
}
