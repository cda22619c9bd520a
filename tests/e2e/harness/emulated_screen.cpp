/*
 * Keeps a libvterm terminal in memory, feeds it a program's output and reads back what it would
 * display. Feed drives the updates: while libvterm parses the bytes it calls the static callbacks,
 * which reach the object through the user pointer and change its reply, bell count, scrollback and
 * mode flags. Cells, cursor and pen are not mirrored here but asked of libvterm at each query.
 * Places count from 1 outside and from 0 in libvterm, so the readers convert.
 */
#include "emulated_screen.h"

#include <vterm.h>

#include <cstdio>
#include <stdexcept>

namespace e2e {
namespace {

// Picks the byte count by the size of the code point: U+00E9 takes two bytes, 0xC3 from 0xE9 >> 6
// = 3 and 0xA9 from the low six bits, 0x29.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The continuation cell of a double-width character holds this marker.
constexpr std::uint32_t kWideTail = static_cast<std::uint32_t>(-1);

std::string CellText(const VTermScreenCell& cell) {
  // The cell to the left already gave the whole character, so a wide character appears once in a
  // row's text.
  if (cell.chars[0] == kWideTail) return {};
  if (cell.chars[0] == 0) return " ";
  std::string text;
  // Combining marks share the cell of their base character; the list ends at a zero or when the
  // array is full.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
    AppendUtf8(text, cell.chars[i]);
  return text;
}

// Works on a copy because the conversion overwrites the colour with plain RGB. The index, and the
// caller's `is_default`, must therefore be taken before it.
Color ToColor(const VTermScreen* screen, VTermColor color, bool is_default) {
  Color out;
  out.is_default = is_default;
  if (VTERM_COLOR_IS_INDEXED(&color)) out.index = color.indexed.idx;
  vterm_screen_convert_color_to_rgb(screen, &color);
  out.red = color.rgb.red;
  out.green = color.rgb.green;
  out.blue = color.rgb.blue;
  return out;
}

void CheckPlace(int col, int row) {
  if (col < 1 || col > EmulatedScreen::kCols || row < 1 || row > EmulatedScreen::kRows)
    throw std::out_of_range("no cell at column " + std::to_string(col) + ", row " +
                            std::to_string(row));
}

}  // namespace

EmulatedScreen::EmulatedScreen() : vt_(vterm_new(kRows, kCols)) {
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &EmulatedScreen::OnOutput, this);
  screen_ = vterm_obtain_screen(vt_);
  // Static because libvterm keeps the pointer and does not copy the table. The lambdas bridge
  // libvterm's parameter types to the int and void pointers that the members take.
  static const VTermScreenCallbacks callbacks = {
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = [](VTermProp prop, VTermValue* value,
                        void* user) { return OnTermProp(prop, value, user); },
      .bell = &EmulatedScreen::OnBell,
      .resize = nullptr,
      .sb_pushline = [](int cols, const VTermScreenCell* cells,
                        void* user) { return OnPushLine(cols, cells, user); },
      .sb_popline = nullptr,
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Without this libvterm has no alternate buffer and ignores a program's switch to it.
  vterm_screen_enable_altscreen(screen_, 1);
  // Comes after the callbacks are set, so that properties announced by the reset reach OnTermProp.
  vterm_screen_reset(screen_, 1);
}

EmulatedScreen::~EmulatedScreen() { vterm_free(vt_); }

std::string EmulatedScreen::Feed(std::string_view bytes) {
  // OnOutput appends during the write below, so the result holds the answers to this call alone.
  reply_.clear();
  vterm_input_write(vt_, bytes.data(), bytes.size());
  return std::move(reply_);
}

std::string EmulatedScreen::Row(int row) const {
  CheckPlace(1, row);
  std::string text;
  for (int col = 1; col <= kCols; ++col) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
    text += CellText(cell);
  }
  return text;
}

Cell EmulatedScreen::At(int col, int row) const {
  CheckPlace(col, row);
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  Cell out;
  out.text = CellText(cell);
  out.fg = ToColor(screen_, cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
  out.bg = ToColor(screen_, cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
  out.bold = cell.attrs.bold;
  out.underline = cell.attrs.underline != VTERM_UNDERLINE_OFF;
  out.blink = cell.attrs.blink;
  out.reverse = cell.attrs.reverse;
  return out;
}

Position EmulatedScreen::Cursor() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return {pos.col + 1, pos.row + 1};
}

// Searches one row at a time, so text that wraps onto the next row is not found.
bool EmulatedScreen::Contains(std::string_view text) const {
  for (int row = 1; row <= kRows; ++row)
    if (Row(row).find(text) != std::string::npos) return true;
  return false;
}

std::string EmulatedScreen::Dump() const {
  const Position cursor = Cursor();
  std::string out = "cursor at column " + std::to_string(cursor.col) + ", row " +
                    std::to_string(cursor.row) + (cursor_visible_ ? "" : " (hidden)") + "\n   ";
  // A ruler with the tens digit at every tenth column, 2 at column 20, and dots between. The three
  // blanks before it match the width of "%2d|".
  for (int col = 1; col <= kCols; ++col) out += col % 10 == 0 ? char('0' + col / 10 % 10) : '.';
  out += "\n";
  for (int row = 1; row <= kRows; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d|", row);
    out += number + Row(row) + "|\n";
  }
  return out;
}

int EmulatedScreen::OnPushLine(int cols, const void* cells, void* user) {
  // The cells are libvterm's and last only for the callback, so the line is kept as text.
  const auto* line = static_cast<const VTermScreenCell*>(cells);
  std::string text;
  for (int col = 0; col < cols; ++col) text += CellText(line[col]);
  static_cast<EmulatedScreen*>(user)->scrollback_.push_back(std::move(text));
  return 1;
}

int EmulatedScreen::OnBell(void* user) {
  ++static_cast<EmulatedScreen*>(user)->bells_;
  return 1;
}

bool EmulatedScreen::PenIsDefault() const {
  const Cell pen = Pen();
  return !pen.bold && !pen.blink && !pen.reverse && pen.fg.is_default && pen.bg.is_default;
}

Cell EmulatedScreen::Pen() const {
  const VTermState* state = vterm_obtain_state(vt_);
  VTermValue value;
  Cell pen;
  // A zero result means libvterm gave no value, and the field keeps its default.
  if (vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &value) != 0) pen.bold = value.boolean;
  if (vterm_state_get_penattr(state, VTERM_ATTR_BLINK, &value) != 0) pen.blink = value.boolean;
  if (vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &value) != 0) pen.reverse = value.boolean;
  if (vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &value) != 0) {
    pen.fg = ToColor(screen_, value.color, VTERM_COLOR_IS_DEFAULT_FG(&value.color));
  }
  if (vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &value) != 0) {
    pen.bg = ToColor(screen_, value.color, VTERM_COLOR_IS_DEFAULT_BG(&value.color));
  }
  return pen;
}

int EmulatedScreen::OnTermProp(int prop, const void* value, void* user) {
  auto* self = static_cast<EmulatedScreen*>(user);
  const auto* v = static_cast<const VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = v->boolean;
  if (prop == VTERM_PROP_ALTSCREEN) self->alt_screen_ = v->boolean;
  return 1;
}

void EmulatedScreen::OnOutput(const char* bytes, std::size_t len, void* user) {
  static_cast<EmulatedScreen*>(user)->reply_.append(bytes, len);
}

}  // namespace e2e
