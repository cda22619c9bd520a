#pragma once
// Reading and writing UTF-8: one character at a time, with the broken forms (a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate, a code point past U+10FFFF) told apart
// from characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dataentry {

// How many continuation bytes a lead byte announces: 0 for an ASCII byte, and for a byte
// that leads no well-formed sequence (a continuation byte, C0, C1, F5-FF).
constexpr int Utf8ContinuationBytes(std::uint8_t lead) {
  if (lead >= 0xc2 && lead <= 0xdf) return 1;
  if (lead >= 0xe0 && lead <= 0xef) return 2;
  if (lead >= 0xf0 && lead <= 0xf4) return 3;
  return 0;
}

// Whether a byte continues a character (10xxxxxx).
constexpr bool IsUtf8Continuation(std::uint8_t b) { return b >= 0x80 && b <= 0xbf; }

struct Utf8Character {
  char32_t code_point = 0;  // 0 for a broken form
  std::size_t length = 0;   // the bytes it takes, at least 1 for bytes that are not empty
  bool valid = false;
};

// The first character of bytes; a broken form takes its lead byte and the continuation
// bytes that follow it, as many as the lead byte announces. Nothing for empty bytes.
constexpr Utf8Character FirstUtf8Character(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (lead < 0x80) return {lead, 1, true};
  const int more = Utf8ContinuationBytes(lead);
  if (more == 0) return {0, 1, false};
  char32_t code_point = lead & (0x3fu >> more);
  std::size_t length = 1;
  bool valid = true;
  for (int i = 0; i < more && length < bytes.size(); ++i, ++length) {
    const auto next = static_cast<std::uint8_t>(bytes[length]);
    if (!IsUtf8Continuation(next)) return {0, length, false};  // a byte of its own
    // The second byte's range keeps out overlong forms, surrogates and code points past
    // U+10FFFF.
    const bool low_ok = !(lead == 0xe0 && next < 0xa0) && !(lead == 0xf0 && next < 0x90);
    const bool high_ok = !(lead == 0xed && next > 0x9f) && !(lead == 0xf4 && next > 0x8f);
    valid = valid && (i > 0 || (low_ok && high_ok));
    code_point = (code_point << 6) | (next & 0x3fu);
  }
  if (!valid || length < static_cast<std::size_t>(more) + 1) return {0, length, false};
  return {code_point, length, true};
}

}  // namespace dataentry

namespace dataentry {

// The bytes of a code point's UTF-8 form (AppendUtf8's, a U+FFFD's for one that has none).
constexpr std::size_t Utf8Length(char32_t code_point) {
  const auto cp = static_cast<std::uint32_t>(code_point);
  if (cp < 0x80) return 1;
  if (cp < 0x800) return 2;
  if (cp < 0x10000 || cp > 0x10ffff) return 3;
  return 4;
}

// Appends the UTF-8 form of a code point to text; a surrogate or a value past U+10FFFF,
// which have none, as U+FFFD.
inline void AppendUtf8(std::string& text, char32_t code_point) {
  const auto byte = [&](std::uint32_t value) { text.push_back(static_cast<char>(value)); };
  auto cp = static_cast<std::uint32_t>(code_point);
  if ((cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) cp = 0xfffd;
  if (cp < 0x80) {
    byte(cp);
  } else if (cp < 0x800) {
    byte(0xc0 | (cp >> 6));
    byte(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    byte(0xe0 | (cp >> 12));
    byte(0x80 | ((cp >> 6) & 0x3f));
    byte(0x80 | (cp & 0x3f));
  } else {
    byte(0xf0 | (cp >> 18));
    byte(0x80 | ((cp >> 12) & 0x3f));
    byte(0x80 | ((cp >> 6) & 0x3f));
    byte(0x80 | (cp & 0x3f));
  }
}

}  // namespace dataentry
