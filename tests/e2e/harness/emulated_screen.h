#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

// A cell's colour as the emulator holds it: the terminal's default, a palette index, or a
// direct colour; `red`, `green`, `blue` are its RGB value in every case.
struct Color {
  bool is_default = false;
  int index = -1;  // the palette index when the colour is indexed, otherwise -1
  std::uint8_t red = 0, green = 0, blue = 0;
};

struct Cell {
  std::string text;  // the character as UTF-8; a blank for an empty cell
  Color fg, bg;
  bool bold = false, underline = false, blink = false, reverse = false;
};

// A place on the screen, counted from 1: column first, then row.
struct Position {
  int col = 0;
  int row = 0;
  friend bool operator==(const Position&, const Position&) = default;
};
inline void PrintTo(const Position& p, std::ostream* out) {
  *out << "column " << p.col << ", row " << p.row;
}

// An 80x25 terminal emulator (libvterm) fed with a program's output.
class EmulatedScreen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;

  EmulatedScreen();
  ~EmulatedScreen();
  EmulatedScreen(const EmulatedScreen&) = delete;
  EmulatedScreen& operator=(const EmulatedScreen&) = delete;

  // Interprets `bytes`; returns what the terminal answers to queries among them.
  std::string Feed(std::string_view bytes);

  // A row's cells as UTF-8: a character with what joins it per cell, nothing for the right
  // half of a wide one (so 80 bytes for a row of ASCII).
  std::string Row(int row) const;
  Cell At(int col, int row) const;
  Position Cursor() const;
  bool CursorVisible() const { return cursor_visible_; }
  bool AltScreen() const { return alt_screen_; }
  // Whether what is written next comes in the terminal's defaults: no colours, no bold,
  // blink or reverse.
  bool PenIsDefault() const;
  // The colours and attributes that what is written next comes in (its text is empty).
  Cell Pen() const;
  int Bells() const { return bells_; }
  // The rows that scrolled off the top of the normal screen, oldest first.
  const std::vector<std::string>& Scrollback() const { return scrollback_; }
  bool Contains(std::string_view text) const;
  // All rows between bars, numbered, with the cursor's place.
  std::string Dump() const;

 private:
  static int OnBell(void* user);
  static int OnPushLine(int cols, const void* cells, void* user);
  static int OnTermProp(int prop, const void* value, void* user);
  static void OnOutput(const char* bytes, std::size_t len, void* user);

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string reply_;
  bool cursor_visible_ = true;
  bool alt_screen_ = false;
  int bells_ = 0;
  std::vector<std::string> scrollback_;
};

}  // namespace e2e
