/*
 * Turns the bytes a test feeds in into a grid of cells. Feed hands them to libvterm, which calls
 * back into Callbacks for glyphs, erasing and scrolling; these update cells_, stored row after
 * row, and the counters. The cursor and the pen are not copied but asked of libvterm when needed,
 * so a callback sees the current pen. SplitWide has to run before cells are overwritten, since it
 * reads the widths still in them.
 */
#include "emulated_terminal.h"

#include <vterm.h>

#include <algorithm>

#include "dataentry/console/unicode.h"
#include "dataentry/text/utf8.h"

namespace dataentry::term_test {

namespace {

int ColorIndex(const VTermColor& color, bool is_default) {
  // The default is asked first because libvterm flags it beside the colour's type, so it would
  // otherwise come out as an index or -2.
  if (is_default) return -1;
  if (VTERM_COLOR_IS_INDEXED(&color)) return color.indexed.idx;
  return -2;  // a direct colour: the backend never sends one
}

}  // namespace

// Being nested, these plain functions that libvterm calls can reach the private members. Returning
// 1 tells libvterm that the work is done.
struct EmulatedTerminal::Callbacks {
  static EmulatedTerminal& Self(void* user) { return *static_cast<EmulatedTerminal*>(user); }

  static int PutGlyph(VTermGlyphInfo* info, VTermPos pos, void* user) {
    EmulatedTerminal& self = Self(user);
    if (pos.row < 0 || pos.row >= self.rows_ || pos.col < 0 || pos.col >= self.cols_) return 1;
    // The check above leaves at least one column, so the range is valid. In the last column of 80
    // a wide glyph is cut to 80 - 79 = 1, which keeps its right half out of the next row.
    const int width = std::clamp(info->width, 1, self.cols_ - pos.col);
    // A combining character that came later writes its glyph again in the same place.
    self.SplitWide(pos.row, pos.col, pos.col + width, ShownCell{});
    ShownCell cell = self.Pen();
    cell.ch = info->chars[0] == 0 ? U' ' : static_cast<char32_t>(info->chars[0]);
    cell.text.clear();
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && info->chars[i] != 0; ++i) {
      AppendUtf8(cell.text, static_cast<char32_t>(info->chars[i]));
    }
    if (cell.text.empty()) cell.text.push_back(' ');
    cell.width = width;
    self.cells_[pos.row * self.cols_ + pos.col] = cell;
    // The right half keeps the colours but has no text, so RowText gives the character once.
    if (width == 2) {
      ShownCell right = cell;
      right.ch = U' ';
      right.text.clear();
      right.width = 0;
      self.cells_[pos.row * self.cols_ + pos.col + 1] = right;
    }
    const int last = pos.col + width - 1;
    if (pos.row == self.rows_ - 1 && last == self.cols_ - 1) ++self.bottom_right_writes_;
    // The wrap is only noted here, since libvterm is still inside its input call; Feed sends it
    // when that call returns.
    if (last == self.cols_ - 1) self.wrap_now_ = self.wraps_at_once_;
    return 1;
  }

  static int Erase(VTermRect rect, int, void* user) {
    EmulatedTerminal& self = Self(user);
    const ShownCell erased = self.Erased();
    for (int row = rect.start_row; row < rect.end_row; ++row) {
      self.SplitWide(row, rect.start_col, rect.end_col, erased);
      for (int col = rect.start_col; col < rect.end_col; ++col) {
        self.cells_[row * self.cols_ + col] = erased;
      }
    }
    return 1;
  }

  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): libvterm's callback
  static int ScrollRect(VTermRect rect, int downward, int rightward, void* user) {
    EmulatedTerminal& self = Self(user);
    ++self.scrolls_;
    // Only a scroll of the full screen feeds the scrollback, and its rows are read before cells_
    // is replaced. A positive downward moves the text up: with 1, row 0 is saved and row 1 takes
    // its place.
    const bool whole_screen = rect.start_row == 0 && rect.end_row == self.rows_ &&
                              rect.start_col == 0 && rect.end_col == self.cols_;
    for (int row = 0; whole_screen && row < downward && row < self.rows_; ++row) {
      self.scrollback_.push_back(self.RowText(row));
    }
    std::vector<ShownCell> moved = self.cells_;
    const ShownCell erased = self.Erased();
    for (int row = rect.start_row; row < rect.end_row; ++row) {
      for (int col = rect.start_col; col < rect.end_col; ++col) {
        const int from_row = row + downward;
        const int from_col = col + rightward;
        const bool inside = from_row >= rect.start_row && from_row < rect.end_row &&
                            from_col >= rect.start_col && from_col < rect.end_col;
        moved[row * self.cols_ + col] =
            inside ? self.cells_[from_row * self.cols_ + from_col] : erased;
      }
    }
    self.cells_ = std::move(moved);
    return 1;
  }
};

EmulatedTerminal::EmulatedTerminal(int cols, int rows, bool back_color_erase, bool wraps_at_once)
    : cols_(cols),
      rows_(rows),
      back_color_erase_(back_color_erase),
      wraps_at_once_(wraps_at_once),
      vt_(vterm_new(rows, cols)),
      cells_(static_cast<std::size_t>(cols * rows)) {
  vterm_set_utf8(vt_, 1);
  state_ = vterm_obtain_state(vt_);
  // The table is static because libvterm keeps the pointer and calls through it after the
  // constructor has returned.
  static const VTermStateCallbacks callbacks = {
      .putglyph = &Callbacks::PutGlyph,
      .movecursor = nullptr,
      .scrollrect = &Callbacks::ScrollRect,
      .moverect = nullptr,
      .erase = &Callbacks::Erase,
      .initpen = nullptr,
      .setpenattr = nullptr,
      .settermprop = nullptr,
      .bell = nullptr,
      .resize = nullptr,
      .setlineinfo = nullptr,
  };
  vterm_state_set_callbacks(state_, &callbacks, this);
  // The callbacks are in place first, so the erasing done by the reset reaches cells_; scrolls are
  // counted from after it.
  vterm_state_reset(state_, 1);
  scrolls_ = 0;
}

EmulatedTerminal::~EmulatedTerminal() { vterm_free(vt_); }

void EmulatedTerminal::Feed(std::string_view bytes) {
  if (!wraps_at_once_) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
    return;
  }
  // Character by character (a byte of ASCII, or a character with the code points that join
  // it), so that the wrap comes right after the character that caused it.
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = GlyphEnd(bytes, at);
    vterm_input_write(vt_, bytes.data() + at, end - at);
    at = end;
    if (!wrap_now_) continue;
    wrap_now_ = false;
    vterm_input_write(vt_, "\r\n", 2);
  }
}

std::size_t EmulatedTerminal::GlyphEnd(std::string_view bytes, std::size_t from) {
  const Utf8Character first = FirstUtf8Character(bytes.substr(from));
  std::size_t end = from + first.length;
  // A broken byte or a control goes alone, while a printable character takes along what joins it:
  // for q, a two-byte combining mark and x, the end is 3, before the x.
  if (!first.valid || first.code_point < 0x20) return end;
  while (end < bytes.size()) {
    const Utf8Character next = FirstUtf8Character(bytes.substr(end));
    if (!next.valid || !JoinsCharacter(next.code_point)) break;
    end += next.length;
  }
  return end;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a row, then its columns from and to
void EmulatedTerminal::SplitWide(int row, int from, int to, const ShownCell& blank) {
  ShownCell* cells = &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_)];
  // A range that starts on a right half has the left half just before it, and one that ends on a
  // left half has the right half at `to`. With a wide character in columns 4 and 5, a range from 5
  // blanks column 4.
  if (from > 0 && from < cols_ && cells[from].width == 0) cells[from - 1] = blank;
  if (to < cols_ && to > 0 && cells[to - 1].width == 2) cells[to] = blank;
}

std::string EmulatedTerminal::RowText(int row) const {
  std::string text;
  for (int col = 0; col < cols_; ++col) text += At(col, row).text;
  // In a row of blanks nothing is found: npos + 1 is 0, and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int EmulatedTerminal::CursorCol() const {
  VTermPos pos;
  vterm_state_get_cursorpos(state_, &pos);
  return pos.col;
}

int EmulatedTerminal::CursorRow() const {
  VTermPos pos;
  vterm_state_get_cursorpos(state_, &pos);
  return pos.row;
}

// The character, text and width stay at their defaults here; PutGlyph fills them in.
ShownCell EmulatedTerminal::Pen() const {
  ShownCell cell;
  VTermValue value;
  vterm_state_get_penattr(state_, VTERM_ATTR_FOREGROUND, &value);
  cell.fg = ColorIndex(value.color, VTERM_COLOR_IS_DEFAULT_FG(&value.color));
  vterm_state_get_penattr(state_, VTERM_ATTR_BACKGROUND, &value);
  cell.bg = ColorIndex(value.color, VTERM_COLOR_IS_DEFAULT_BG(&value.color));
  vterm_state_get_penattr(state_, VTERM_ATTR_BOLD, &value);
  cell.bold = value.boolean;
  vterm_state_get_penattr(state_, VTERM_ATTR_BLINK, &value);
  cell.blink = value.boolean;
  vterm_state_get_penattr(state_, VTERM_ATTR_REVERSE, &value);
  cell.reverse = value.boolean;
  return cell;
}

// An erased cell: no attributes; with bce the current colours, without it the defaults.
ShownCell EmulatedTerminal::Erased() const {
  ShownCell cell;
  if (back_color_erase_) {
    const ShownCell pen = Pen();
    cell.fg = pen.fg;
    cell.bg = pen.bg;
  }
  return cell;
}

}  // namespace dataentry::term_test
