#pragma once
// What the fuzz targets share: the input read from the front, a check that names the
// broken promise before it ends the run as a crash, and the keys of characters outside
// ASCII.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dataentry/console/commands.h"
#include "dataentry/console/key.h"
#include "dataentry/console/memory_console.h"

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

// The keys of a character escape: kTypeUtf8, a length byte and that many bytes (at most
// 16) typed as UTF-8 text (MemoryConsole::TypeText: a character a key, a broken form a
// refused key); kCodePoint and three bytes, a character key of any value (a surrogate
// and past U+10FFFF included). False for any other byte.
inline constexpr std::uint8_t kTypeUtf8 = 0xfe;
inline constexpr std::uint8_t kCodePoint = 0xfd;
inline bool QueueCharacterKeys(std::uint8_t escape, Input& in, dataentry::MemoryConsole& console) {
  if (escape == kTypeUtf8) {
    const std::size_t length = 1 + in.Byte() % 16u;
    std::string text;
    for (std::size_t i = 0; i < length && !in.Empty(); ++i) text += static_cast<char>(in.Byte());
    console.TypeText(text);
    return true;
  }
  if (escape == kCodePoint) {
    console.Press(dataentry::Key::Character(static_cast<char32_t>(in.Bytes(3))));
    return true;
  }
  return false;
}

// The rest of the input as the keys of a field editor: a character escape
// (QueueCharacterKeys), 0xfc and a byte that codes as it stands, every other byte its own
// code. Then keys that leave every editor: Erase empties an entry that does not convert, and
// a message needs a space.
inline void QueueFieldKeys(Input& in, dataentry::MemoryConsole& console) {
  while (!in.Empty()) {
    const std::uint8_t b = in.Byte();
    if (QueueCharacterKeys(b, in, console)) continue;
    console.Key(b == 0xfc ? in.Byte() : b);
  }
  for (int i = 0; i < 9; ++i) console.Key(dataentry::CmdErase).Key(dataentry::CmdCancel).Key(' ');
}

}  // namespace fuzz
