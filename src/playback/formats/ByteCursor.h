#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Big-endian reads from a byte range that never go past its end: a read beyond it returns
// zero and marks the cursor failed, so a parser checks Ok() once after a group of reads.
class ByteCursor {
 public:
  ByteCursor() = default;
  ByteCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit ByteCursor(std::string_view bytes)
      : data_(reinterpret_cast<const uint8_t*>(bytes.data())), size_(bytes.size()) {}

  bool Ok() const { return ok_; }
  size_t Position() const { return at_; }
  size_t Size() const { return size_; }
  size_t Remaining() const { return size_ - at_; }
  const uint8_t* Here() const { return data_ + at_; }

  bool Skip(uint64_t n) {
    if (n > Remaining()) return Fail();
    at_ += static_cast<size_t>(n);
    return true;
  }
  // The next n bytes as their own cursor; this one moves past them.
  ByteCursor Take(uint64_t n) {
    if (n > Remaining()) {
      Fail();
      return ByteCursor();
    }
    ByteCursor part(data_ + at_, static_cast<size_t>(n));
    at_ += static_cast<size_t>(n);
    return part;
  }
  uint8_t U8() { return static_cast<uint8_t>(Read(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Read(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Read(4)); }
  uint64_t U64() { return Read(8); }

 private:
  bool Fail() {
    ok_ = false;
    at_ = size_;
    return false;
  }
  uint64_t Read(size_t n) {
    if (n > Remaining()) {
      Fail();
      return 0;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < n; ++i) value = (value << 8) | data_[at_ + i];
    at_ += n;
    return value;
  }

  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t at_ = 0;
  bool ok_ = true;
};

constexpr uint32_t FourCc(const char (&code)[5]) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(code[0])) << 24) |
         (static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 8) |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3]));
}
