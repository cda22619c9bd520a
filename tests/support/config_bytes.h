#pragma once
// The bytes of a colours file as the tests write and expect them.
#include <cstddef>
#include <string>

namespace test {

// A record of size bytes (128, the record's own size, unless a test wants a shorter or
// longer file): the background and text colours as little-endian 16-bit words, then
// filler.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the colours, then the record's size
inline std::string ConfigBytes(int back, int fore, std::size_t size = 128,
                               unsigned char filler = 0) {
  std::string bytes(size, static_cast<char>(filler));
  const int words[] = {back, fore};
  for (std::size_t i = 0; i < 4 && i < size; ++i) {
    const int word = words[i / 2];
    bytes[i] = static_cast<char>(i % 2 == 0 ? word & 0xff : (word >> 8) & 0xff);
  }
  return bytes;
}

}  // namespace test
