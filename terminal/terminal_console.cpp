#include "terminal/terminal_console.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "terminal/terminal_colors.h"
#include "console/pc_keys.h"
#include "terminal/terminal_image.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_restore.h"

namespace ui {

namespace {
constexpr int kEscapeDelayMs = 25;
constexpr int kGoneExitCode = 1;
}  // namespace

TerminalConsole::TerminalConsole() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("uidemo: standard input and output must be a terminal\n", stderr);
    std::exit(1);
  }
  SaveTerminalModes();
  set_escdelay(kEscapeDelayMs);
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    std::fputs("uidemo: the terminal type (TERM) is not known\n", stderr);
    std::exit(1);
  }
  active_ = true;
  ArmTerminalRestore();
  raw();  // Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z are keys, not signals or flow control
  noecho();
  nonl();  // Enter gives 13 and Ctrl-J 10
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  LearnTerminalKeys();
  monochrome_ = !StartTerminalColors();
}

TerminalConsole::~TerminalConsole() {
  if (active_) Leave(false);
}

bool TerminalConsole::LargeEnough() const { return COLS >= kScreenCols && LINES >= kScreenRows; }

void TerminalConsole::ShowSizeNotice() {
  bkgdset(' ' | A_NORMAL);
  erase();
  mvaddnstr(0, 0, "Please make the terminal at least 80 columns by 25 rows.", COLS);
  refresh();
  full_redraw_ = true;
}

void TerminalConsole::Render() {
  if (!LargeEnough()) {
    ShowSizeNotice();
    return;
  }
  const ScreenModel& model = Screen();
  if (!full_redraw_ && model.Version() == drawn_version_) return;
  if (full_redraw_) clearok(curscr, TRUE);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = model.At(col, row);
      const unsigned char ch = static_cast<unsigned char>(cell.ch);
      const chtype glyph = (ch >= 32 && ch < 127) ? ch : '?';
      mvaddch(row - 1, col - 1, glyph | CellAttributes(cell.fore, cell.back, monochrome_));
    }
  }
  move(model.CursorRow() - 1, model.CursorCol() - 1);
  refresh();
  drawn_version_ = model.Version();
  full_redraw_ = false;
}

int TerminalConsole::ReadTerminalKey() {
  int failures = 0;
  for (;;) {
    errno = 0;
    const int key = getch();
    if (key != ERR) return key;
    // A blocking read fails only when interrupted or when the terminal is gone; never
    // spin on a terminal that has gone away.
    if (errno == EINTR && ++failures < 100) continue;
    Leave(false);
    std::fputs("uidemo: the terminal has gone away\n", stderr);
    std::exit(kGoneExitCode);
  }
}

std::uint8_t TerminalConsole::ReadKeyCode() {
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  for (;;) {
    Render();
    const int key = ReadTerminalKey();
    if (key == KEY_RESIZE) {
      full_redraw_ = true;
      continue;
    }
    if (!LargeEnough()) continue;  // keys typed while the notice shows are dropped
    SkipContinuationBytes(Utf8ContinuationBytes(key));  // one character, one key
    const PcKeyCode pc_key = key == pc::kEsc ? KeyAfterEsc() : TranslateTerminalKey(key);
    if (!pc_key.extended) return pc_key.code;
    pending_scan_ = pc_key.code;
    return 0;
  }
}

PcKeyCode TerminalConsole::KeyAfterEsc() {
  // ncurses has waited the escape delay for a known sequence; a byte already behind the
  // Esc came with it: Alt with that key, or a sequence the terminal's description lacks.
  timeout(0);
  PcKeyCode result{false, pc::kEsc};
  const int next = getch();
  if (next == '[' || next == 'O') {
    // The rest of the sequence: one byte after O, up to a final byte after [.
    for (int i = 0, key = getch(); key != ERR && i < 16; ++i, key = getch()) {
      if (next == 'O' || (key >= 0x40 && key <= 0x7e)) break;
    }
    result = PcKeyCode{false, pc::kForeign};
  } else if (next == pc::kEsc || next >= 256) {
    ungetch(next);  // another Esc, or a key of its own
  } else if (next != ERR) {
    result = AltKey(next);
  }
  timeout(-1);
  return result;
}

void TerminalConsole::SkipContinuationBytes(int count) {
  if (count == 0) return;
  timeout(kEscapeDelayMs);  // the rest of a character comes with its first byte
  for (int i = 0; i < count; ++i) {
    const int key = getch();
    if (key == ERR) break;
    if (key < 0x80 || key > 0xbf) {
      ungetch(key);
      break;
    }
  }
  timeout(-1);
}

void TerminalConsole::SoundOn(std::uint16_t) {
  Render();
  beep();
}

void TerminalConsole::DelayMs(std::uint16_t ms) {
  Render();
  napms(ms);
}

SystemDate TerminalConsole::GetSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SystemDate{static_cast<std::int16_t>(local.tm_year + 1900),
                    static_cast<std::uint8_t>(local.tm_mon + 1),
                    static_cast<std::uint8_t>(local.tm_mday)};
}

void TerminalConsole::Leave(bool keep_image) {
  DisarmTerminalRestore();
  endwin();
  if (keep_image) PrintImage(Screen(), monochrome_, stdout);
  std::fflush(stdout);
  RestoreTerminalModes();
  active_ = false;
}

void TerminalConsole::Stop(int exit_code, const std::string& report) {
  if (active_) {
    Render();
    Leave(report.empty());
  }
  if (!report.empty()) {
    std::fputs(report.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  std::exit(exit_code);
}

}  // namespace ui
