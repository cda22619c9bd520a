#pragma once
// What the fuzz targets share: the input read from the front, and a check that names the
// broken promise before it ends the run as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Check(bool condition, const char* file = __builtin_FILE(),
                  unsigned line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "%s:%u: check failed\n", file, line);
  std::abort();
}

// Bytes past the end read as 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // `count` bytes (at most 8), the first the most significant.
  std::uint64_t Bytes(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  const std::uint8_t* Rest() const { return data_ + at_; }
  std::size_t RestSize() const { return at_ < size_ ? size_ - at_ : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
