#include "terminal/terminal_image.h"

#include <curses.h>
#include <term.h>

#include <string>

#include "terminal/terminal_colors.h"

namespace ui {

namespace {

std::string* padded_target = nullptr;
int AppendPadded(int ch) {
  padded_target->push_back(static_cast<char>(ch));
  return ch;
}

// A terminfo string as the terminal takes it: its padding ("$<5>") done by tputs.
std::string Padded(const char* text) {
  std::string result;
  if (text == nullptr) return result;
  padded_target = &result;
  tputs(text, 1, AppendPadded);
  padded_target = nullptr;
  return result;
}

std::string Capability(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
  return Padded(text);
}

std::string WithNumbers(const char* name, int a, int b = 0) {
  const char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
  return Padded(tiparm(text, a, b));
}

// The terminal's strings for a cell's colours, after a reset of all attributes.
std::string CellStyle(const Cell& cell, bool monochrome, int colors) {
  std::string style = Capability("sgr0");
  const int fore = cell.fore & 15;
  const int back = cell.back & 7;
  if (monochrome) {
    if (back != 0) style += Capability("rev");
    if (fore >= 8) style += Capability("bold");
    return style;
  }
  if (fore >= 8 && colors < 16) style += Capability("bold");
  const int fg = CursesColor(fore) + (fore >= 8 && colors >= 16 ? 8 : 0);
  style += WithNumbers("setaf", fg);
  style += WithNumbers("setab", CursesColor(back));
  return style;
}

// The last column worth printing: trailing blanks on a black background are the
// terminal's own empty cells. The bottom right cell is never written, so that the
// terminal does not scroll.
int LastColumn(const ScreenModel& model, int row) {
  int last = kScreenCols;
  while (last > 0 && model.At(last, row).ch == ' ' && model.At(last, row).back == 0) --last;
  if (row == kScreenRows && last == kScreenCols) --last;
  return last;
}

}  // namespace

void PrintImage(const ScreenModel& model, bool monochrome, std::FILE* out) {
  const int colors = monochrome ? 0 : tigetnum("colors");
  std::string text = Capability("clear");
  for (int row = 1; row <= kScreenRows; ++row) {
    const int last = LastColumn(model, row);
    if (last == 0) continue;
    text += WithNumbers("cup", row - 1, 0);
    const Cell* previous = nullptr;
    for (int col = 1; col <= last; ++col) {
      const Cell& cell = model.At(col, row);
      if (previous == nullptr || previous->fore != cell.fore || previous->back != cell.back) {
        text += CellStyle(cell, monochrome, colors);
      }
      const unsigned char ch = static_cast<unsigned char>(cell.ch);
      text.push_back((ch >= 32 && ch < 127) ? static_cast<char>(ch) : '?');
      previous = &cell;
    }
  }
  text += Capability("sgr0");
  text += WithNumbers("cup", model.CursorRow() - 1, model.CursorCol() - 1);
  std::fputs(text.c_str(), out);
}

}  // namespace ui
