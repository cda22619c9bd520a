#pragma once
// Brings the terminal's screen to the image of a ScreenModel with as few bytes as it can:
// it remembers what it sent, and sends only the cells that look different, an attribute
// sequence only where the attributes change, and a cursor move only where the cursor does
// not already stand at the next cell to write.
#include <array>
#include <optional>
#include <string>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/cursor_move.h"

namespace ui {

class TerminalCaps;

class Renderer {
 public:
  Renderer(const TerminalCaps& caps, StyleAbilities abilities);

  // The terminal's size: at least 80 columns and 24 rows. With 24 rows only the model's rows
  // 1-24 are drawn, and the cursor is never on row 25. A new size forgets what was sent.
  void SetTerminalSize(int cols, int rows);
  // Forgets what the terminal shows, so that the next render repaints it all: at the start,
  // after a resize or a stop, and after anything else has written to the terminal.
  void Forget();
  // Appends to `out` what makes the terminal show `model`, with the cursor where the model
  // has it. The terminal's output must be raw (no newline translation).
  void Render(const ScreenModel& model, std::string& out);
  // Appends the first `rows` rows of `model` printed as ordinary output from column 1 of the
  // line the cursor is on, each in the cells' own colours, rows joined by "\r\n" so that
  // what stood above scrolls up; nothing is cleared and the cursor is moved only relative to
  // where it stands, to the model's cursor in the printed rows. The attributes are left in
  // the model's current colours. What the terminal shows is forgotten.
  void Print(const ScreenModel& model, int rows, std::string& out);

 private:
  static constexpr int kCells = kScreenCols * kScreenRows;
  using Image = std::array<TermCell, kCells>;

  // The model's rows that are on the terminal.
  int ImageRows() const;
  // Draws the given rows of target (after a repaint, when everything was forgotten).
  void Draw(const Image& target, std::string& out, const std::array<bool, kScreenRows>& rows);
  // Prints a row of target from column 1 (`last`: the last row printed, `after_wrap`: the
  // row above ended by a wrap); gives the column after what it wrote or cleared.
  int PrintRow(int row, const Image& target, bool last, bool after_wrap, std::string& out);
  // Switches the attributes to the model's current colours.
  void PenToCurrent(const ScreenModel& model, std::string& out);
  void Repaint(const Image& target, std::string& out);
  void DrawRow(int row, const Image& target, std::string& out);
  bool TryErase(int row, int col, const Image& target, std::string& out, int& next);
  void Reach(int row, int col, const Image& target, std::string& out);
  int WriteFrom(int row, int col, const Image& target, std::string& out);
  void PutCell(int row, int col, const TermCell& cell, std::string& out);

  bool Differs(int row, int col, const Image& target) const;
  // With automatic margins but without the newline glitch, a character written in the
  // image's last column puts the cursor on the next line at once.
  bool WrapsAtOnce() const;
  bool Drawable(int row, int col) const;
  // The bytes of el or ech that clear `count` cells from `col` (el only where they reach the
  // image's last column) in background `bg` with the pen ErasingStyle(bg); empty when
  // neither can.
  std::string EraseBytes(int col, int count, std::int16_t bg) const;
  TermStyle ErasingStyle(std::int16_t bg) const;
  // The pen the cursor moves with: attributes off where it cannot move in standout mode.
  TermStyle MovingStyle(const TermStyle& pen) const;
  // The style to write `cell` in from the current attributes: a blank may keep the text
  // colour, bold and blink it does not show.
  TermStyle StyleFor(const TermCell& cell) const;
  std::string Attributes(const TermStyle& to) const;
  // The bytes of a move, with the attributes switched off first where the terminal cannot
  // move in standout mode; `plain` receives the attributes after it.
  std::string MoveBytes(TermPosition to, TermStyle* plain) const;
  std::string MoveBytes(const std::string& move, TermStyle* plain) const;
  void MoveTo(TermPosition to, std::string& out);
  void Advance(int count);  // the cursor after `count` characters written

  const TerminalCaps& caps_;
  StyleAbilities abilities_;
  int cols_ = kScreenCols;
  int rows_ = kScreenRows;
  bool forgotten_ = true;
  Image sent_{};
  // The model's cells as of the last render, and what the terminal should show for them.
  std::array<Cell, kCells> drawn_model_{};
  Image target_{};
  std::optional<TermStyle> pen_;
  std::optional<TermPosition> cursor_;
  // After the last column with automatic margins: the cursor's place is not known, but the
  // next character written goes to wrap_to_, the start of the next row.
  bool wrap_pending_ = false;
  TermPosition wrap_to_;
};

}  // namespace ui
