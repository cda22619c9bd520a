// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Brings the terminal's screen to the image of a ScreenModel with as few bytes as it can:
// it remembers what it sent, and sends what the frame planner finds cheapest to make the
// cells that look different look right. The cells' text is UTF-8 where the abilities say
// the terminal takes it (see CellOf).
#include <array>
#include <optional>
#include <string>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/cursor_move.h"
#include "dataentry/terminal/frame_plan.h"

namespace dataentry {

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
  // The model's rows that are on the terminal.
  int ImageRows() const;
  // Prints a row of target from column 1 (`last`: the last row printed, `after_wrap`: the
  // row above ended by a wrap); gives the column after what it wrote or cleared.
  int PrintRow(int row, const TermImage& target, const ScreenModel& model, bool last,
               bool after_wrap, std::string& out);
  // Switches the attributes to the model's current colours.
  void PenToCurrent(const ScreenModel& model, std::string& out);
  void Repaint(const TermImage& target, std::string& out);
  // Sends one step of a plan for `model`.
  void Carry(const PlanStep& step, const ScreenModel& model, std::string& out);
  // The cells from the cursor's column on the cursor's row, `count` of them, as an erase in
  // the current pen leaves them.
  void Erased(TermPosition from, int count);
  // Before `count` cells from `from` are written or erased: the halves of wide characters
  // outside them whose other half is among them become unknown.
  void Overwritten(TermPosition from, int count);
  // The model renumbered its clusters: the cluster cells the terminal shows become unknown.
  void ForgetClusters();
  // Writes `cell` at the cursor for a print, in the style StyleFor gives.
  void PutCell(const TermCell& cell, const ScreenModel& model, std::string& out);
  // Writes `cell` (of `model`'s image) at the cursor, which stands at `at`, in the current
  // pen.
  void WriteCell(TermPosition at, const TermCell& cell, const ScreenModel& model, std::string& out);

  // The bytes of el or ech that clear `count` cells from `from` (el only where they reach
  // the image's last column) in background `bg` with the pen ErasingStyle(bg); empty when
  // neither can.
  std::string EraseBytes(TermPosition from, int count, std::int16_t bg) const;
  // The pen an erase to background `bg` is made in: the current one, less what an erase
  // cannot be made in.
  TermStyle ErasingStyle(std::int16_t bg) const;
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
  StyleTable styles_;
  int cols_ = kScreenCols;
  int rows_ = kScreenRows;
  bool forgotten_ = true;
  FramePlanner planner_;
  TermImage sent_{};
  // The rows of sent_ that changed since the last plan was made.
  std::array<bool, kScreenRows> touched_{};
  // The model's cells as of the last render, and what the terminal should show for them.
  std::array<Cell, static_cast<std::size_t>(kScreenCols) * kScreenRows> drawn_model_{};
  TermImage target_{};
  // The model's cluster epoch that the cluster cells of sent_ and target_ are of.
  std::uint32_t cluster_epoch_ = 0;
  std::optional<TermStyle> pen_;
  std::optional<TermPosition> cursor_;
  // After the last column with automatic margins: the cursor's place is not known, but the
  // next character written goes to wrap_to_, the start of the next row.
  bool wrap_pending_ = false;
  TermPosition wrap_to_;
};

}  // namespace dataentry
