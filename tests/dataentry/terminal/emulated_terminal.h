#pragma once
// A terminal emulator for the backend's tests: libvterm interprets the bytes (cursor
// movement, attributes, erasing), and this keeps the cells itself, so that erasing follows
// the terminal type's rule: with bce the erased cells take the current background, without
// it the terminal's default one. It also counts what must never happen: scrolling, and
// writing the bottom right cell. It keeps the lines scrolled off the top, as a terminal's
// scrollback does. libvterm waits at the margin after the last column (the newline glitch);
// a terminal with automatic margins without the glitch is emulated by a wrap at once. A wide
// character takes two cells; writing or erasing over one half of it blanks the other, as
// xterm does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermState;

namespace dataentry::term_test {

struct ShownCell {
  char32_t ch = U' ';      // the first code point
  std::string text = " ";  // all of them as UTF-8; empty for the right half of a wide one
  int width = 1;           // 2 for a wide character, 0 for its right half
  int fg = -1;             // the palette index, or -1 for the terminal's default colour
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

class EmulatedTerminal {
 public:
  EmulatedTerminal(int cols, int rows, bool back_color_erase, bool wraps_at_once = false);
  ~EmulatedTerminal();
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  void Feed(std::string_view bytes);
  // Counted from 0.
  const ShownCell& At(int col, int row) const { return cells_[row * cols_ + col]; }
  int CursorCol() const;
  int CursorRow() const;
  int Scrolls() const { return scrolls_; }
  void ForgetScrolls() { scrolls_ = 0; }
  // The lines scrolled off the top, oldest first, and a row of the screen: their text as
  // UTF-8 without the blanks at the end.
  const std::vector<std::string>& Scrollback() const { return scrollback_; }
  std::string RowText(int row) const;
  int BottomRightWrites() const { return bottom_right_writes_; }
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  // The attributes the next character is written in.
  ShownCell Pen() const;

 private:
  struct Callbacks;
  ShownCell Erased() const;
  // Blanks the other halves of the wide characters that cells `from` to `to` - 1 of `row`
  // cut in two.
  void SplitWide(int row, int from, int to, const ShownCell& blank);
  // The bytes up to the end of the character at `from` and the code points that join it.
  static std::size_t GlyphEnd(std::string_view bytes, std::size_t from);

  int cols_;
  int rows_;
  bool back_color_erase_;
  bool wraps_at_once_;
  bool wrap_now_ = false;  // a character went to the last column: the cursor wraps at once
  VTerm* vt_ = nullptr;
  VTermState* state_ = nullptr;
  std::vector<ShownCell> cells_;
  std::vector<std::string> scrollback_;
  int scrolls_ = 0;
  int bottom_right_writes_ = 0;
};

}  // namespace dataentry::term_test
