#include "dataentry/terminal/terminal_console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/key_table.h"
#include "dataentry/terminal/renderer.h"
#include "dataentry/terminal/terminal_caps.h"
#include "dataentry/terminal/terminal_error.h"
#include "dataentry/terminal/terminal_input.h"
#include "dataentry/terminal/terminal_restore.h"

namespace ui {

namespace {

constexpr const char* kSizeNotice = "Please make the terminal at least 80 columns by 25 rows.";

// Writes all of `bytes`; false when the terminal takes no more.
bool WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
    } else if (put < 0 && errno != EINTR && errno != EAGAIN) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The console's state and its work; TerminalConsole hands its calls on to it.
class TerminalConsole::Impl {
 public:
  explicit Impl(ScreenModel& screen);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  std::uint8_t ReadKeyCode();
  void SoundOn();
  void DelayMs(std::uint16_t ms);
  std::uint8_t GetVideoMode() const;
  void Finish(bool keep_last_screen);

 private:
  void Enter();
  void Leave(bool print_last_screen);
  // Takes the events, reads the terminal's size, and brings the screen up to date: the
  // model, or the size notice while the terminal is too small.
  void Refresh();
  void Render();
  void ShowSizeNotice();
  // One look at the terminal (see TerminalInput::Wait); true when an event is waiting.
  bool Wait(std::optional<KeyClock::time_point> until);
  void Send(const std::string& bytes);

  ScreenModel& screen_;
  std::unique_ptr<TerminalCaps> caps_;
  StyleAbilities abilities_;
  std::optional<Renderer> renderer_;
  std::optional<TerminalInput> input_;
  std::optional<std::uint8_t> pending_scan_;
  std::string pending_;  // sent with the next render: the bell
  bool active_ = false;
  bool large_enough_ = true;
  bool notice_shown_ = false;
  int cols_ = 0;
  int rows_ = 0;
};

TerminalConsole::Impl::Impl(ScreenModel& screen) : screen_(screen) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalError("standard input and output must be a terminal");
  }
  caps_ = TerminalCaps::Load("", STDOUT_FILENO);
  abilities_ = AbilitiesOf(*caps_);
  renderer_.emplace(*caps_, abilities_);
  if (!SaveTerminalModes(STDIN_FILENO)) {
    throw TerminalError("the modes of the terminal cannot be read");
  }
  std::fflush(stdout);  // whatever the program wrote before goes out ahead of the screen
  ArmTerminalRestore(caps_->Get(Cap::kLeaveFullScreen) + caps_->Get(Cap::kAttributesOff));
  active_ = true;
  input_.emplace(STDIN_FILENO, TerminalEventFd(),
                 TerminalKeySequences([this](const char* name) { return caps_->Lookup(name); }));
  try {
    Enter();
  } catch (...) {
    Leave(false);
    throw;
  }
}

TerminalConsole::Impl::~Impl() {
  if (active_) Leave(false);
}

// Raw keys, full-screen mode and a visible cursor (the cursor is never hidden, so there is
// nothing to undo at the end); everything repainted at the next render. The keypad is left
// in the mode it is in: the key decoder knows the cursor and keypad keys of both modes.
void TerminalConsole::Impl::Enter() {
  if (!SetRawModes()) throw TerminalError("the terminal cannot be switched to raw keys");
  Send(caps_->Get(Cap::kEnterFullScreen) + caps_->Get(Cap::kCursorNormal));
  renderer_->Forget();
  notice_shown_ = false;
}

void TerminalConsole::Impl::Leave(bool print_last_screen) {
  std::string bytes = caps_->Get(Cap::kLeaveFullScreen);
  if (print_last_screen && large_enough_) {
    renderer_->Print(screen_, bytes);  // ends with the attributes reset
  } else {
    bytes += caps_->Get(Cap::kAttributesOff);
  }
  WriteAll(bytes);  // a terminal that has gone away takes nothing: there is nothing to undo
  RestoreTerminalModes();
  DisarmTerminalRestore();
  active_ = false;
}

void TerminalConsole::Impl::Refresh() {
  const TerminalEvents events = TakeTerminalEvents();
  if (events.continued) Enter();
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    if (size.ws_col != cols_ || size.ws_row != rows_) notice_shown_ = false;
    cols_ = size.ws_col;
    rows_ = size.ws_row;
  } else {
    cols_ = kScreenCols;  // a terminal that does not tell its size: take it as 80x25
    rows_ = kScreenRows;
  }
  large_enough_ = cols_ >= kScreenCols && rows_ >= kScreenRows;
  if (!large_enough_) {
    input_->Decoder().Clear();  // keys typed while the notice shows are dropped
    ShowSizeNotice();
    return;
  }
  renderer_->SetTerminalSize(cols_, rows_);
  Render();
}

void TerminalConsole::Impl::Render() {
  std::string bytes = std::move(pending_);
  pending_.clear();
  renderer_->Render(screen_, bytes);
  if (!bytes.empty()) Send(bytes);
}

// The notice in the terminal's default colours, readable on every terminal; the next
// render repaints everything.
void TerminalConsole::Impl::ShowSizeNotice() {
  std::string bytes = std::move(pending_);
  pending_.clear();
  if (!notice_shown_) {
    bytes += caps_->Get(Cap::kAttributesOff) + caps_->Get(Cap::kClearScreen);
    // One column short of the width, so that the notice never wraps.
    bytes +=
        std::string(kSizeNotice).substr(0, static_cast<std::size_t>(cols_ > 1 ? cols_ - 1 : 0));
    notice_shown_ = true;
    renderer_->Forget();
  }
  if (!bytes.empty()) Send(bytes);
}

bool TerminalConsole::Impl::Wait(std::optional<KeyClock::time_point> until) {
  const bool event = input_->Wait(until);
  if (!large_enough_) input_->Decoder().Clear();
  return event;
}

std::uint8_t TerminalConsole::Impl::ReadKeyCode() {
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  for (;;) {
    if (const std::optional<PcKeyCode> key = input_->Decoder().Take()) {
      if (!key->extended) return key->code;
      pending_scan_ = key->code;
      return 0;
    }
    Refresh();
    Wait(std::nullopt);
  }
}

void TerminalConsole::Impl::SoundOn() { pending_ += caps_->Get(Cap::kBell); }

void TerminalConsole::Impl::DelayMs(std::uint16_t ms) {
  const KeyClock::time_point end = KeyClock::now() + std::chrono::milliseconds(ms);
  Refresh();
  // The terminal is read meanwhile, so that keys typed ahead keep their times.
  while (KeyClock::now() < end) {
    if (Wait(end)) Refresh();
  }
}

std::uint8_t TerminalConsole::Impl::GetVideoMode() const {
  return abilities_.depth == ColorDepth::kMonochrome ? 7 : 3;
}

SystemDate TerminalConsole::GetSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SystemDate{static_cast<std::int16_t>(local.tm_year + 1900),
                    static_cast<std::uint8_t>(local.tm_mon + 1),
                    static_cast<std::uint8_t>(local.tm_mday)};
}

void TerminalConsole::Impl::Send(const std::string& bytes) {
  if (!WriteAll(bytes)) throw TerminalError("the terminal has gone away");
}

void TerminalConsole::Impl::Finish(bool keep_last_screen) {
  // No last frame on the full screen that is left at once: the last screen is printed on
  // the normal screen instead, or (at an error stop) the report will stand alone.
  if (active_) Leave(keep_last_screen);
}

TerminalConsole::TerminalConsole() : impl_(std::make_unique<Impl>(Screen())) {}
TerminalConsole::~TerminalConsole() = default;
std::uint8_t TerminalConsole::ReadKeyCode() { return impl_->ReadKeyCode(); }
void TerminalConsole::SoundOn(std::uint16_t) { impl_->SoundOn(); }
void TerminalConsole::DelayMs(std::uint16_t ms) { impl_->DelayMs(ms); }
std::uint8_t TerminalConsole::GetVideoMode() { return impl_->GetVideoMode(); }
void TerminalConsole::Finish(bool keep_last_screen) { impl_->Finish(keep_last_screen); }

}  // namespace ui
