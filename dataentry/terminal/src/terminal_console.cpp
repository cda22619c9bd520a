#include "dataentry/terminal/terminal_console.h"

#include <langinfo.h>
#include <sys/ioctl.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/key_table.h"
#include "dataentry/terminal/renderer.h"
#include "dataentry/terminal/terminal_caps.h"
#include "dataentry/terminal/terminal_device.h"
#include "dataentry/terminal/terminal_error.h"
#include "dataentry/terminal/terminal_input.h"
#include "dataentry/terminal/terminal_output.h"
#include "dataentry/terminal/terminal_session.h"

namespace dataentry {

namespace {

constexpr std::array<const char*, 2> kSizeNotice{
    "Please make the terminal at least 80 columns by 25 rows.",
    "Press Ctrl-C to end the program.",
};
constexpr PcKeyCode kCtrlC{false, 3};

// Whether the environment's locale (LC_ALL, LC_CTYPE, LANG) has UTF-8 text, read without
// changing the program's own locale.
bool LocaleIsUtf8() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
  freelocale(locale);
  return utf8;
}

}  // namespace

// The console's state and its work; TerminalConsole hands its calls on to it.
class TerminalConsole::Impl {
 public:
  Impl(ScreenModel& screen, TerminalDevice device);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  Key NextKey();
  void SoundOn();
  void SoundOff();
  bool KeyArrivedDuringTone() const;
  void DelayMs(std::uint16_t ms);
  std::uint8_t GetVideoMode() const;
  void Finish(bool report_follows);
  void Repaint();

 private:
  enum class Goodbye : std::uint8_t {
    kNone,         // the terminal as it was found, the colours reset
    kLastScreen,   // the last screen left standing, in the colours last in use
    kBeforeReport  // the last screen, the colours reset, the cursor on the next row's start
  };
  void Enter();
  void Leave(Goodbye goodbye);
  void PrintLastScreen(std::string& bytes);
  // Whether the model can be shown on the terminal: 80 columns and 25 rows, or 24 rows
  // while the model's row 25 is blank and the cursor is not on it.
  bool Fits() const;
  // Takes the events, reads the terminal's size, and brings the screen up to date: the
  // model, or the size notice while the terminal is too small.
  void Refresh();
  void ReadSize();
  void Render();
  void ShowSizeNotice();
  // One look at the terminal (see TerminalInput::Wait); true when an event is waiting.
  bool Wait(std::optional<KeyClock::time_point> until);
  void DropKeys();
  // Writes all of `bytes`, reading the keys typed meanwhile; false when the terminal takes
  // no more. Send throws TerminalError instead.
  bool WriteAll(const std::string& bytes);
  void Send(const std::string& bytes);

  ScreenModel& screen_;
  TerminalDevice device_;  // outlives everything that uses its descriptors
  TerminalSession session_;
  std::unique_ptr<TerminalCaps> caps_;
  StyleAbilities abilities_;
  std::optional<Renderer> renderer_;
  std::optional<TerminalOutput> output_;
  std::optional<TerminalInput> input_;
  std::string pending_;  // sent with the next render: the bell
  bool active_ = false;
  bool large_enough_ = true;
  bool notice_shown_ = false;
  bool shown_ = false;  // the model has been rendered
  // A wait saw the signals' events pipe ready since the last frame (or none came yet).
  bool events_ready_ = true;
  bool sounding_ = false;
  std::optional<KeyClock::time_point> tone_end_;  // when the last tone ended
  int cols_ = 0;
  int rows_ = 0;
};

TerminalConsole::Impl::Impl(ScreenModel& screen, TerminalDevice device)
    : screen_(screen), device_(std::move(device)) {
  caps_ = TerminalCaps::Load("", device_.Out());
  abilities_ = AbilitiesOf(*caps_);
  // The locale says what the terminal's text is, for the keys typed as for the screen.
  abilities_.utf8 = LocaleIsUtf8();
  renderer_.emplace(*caps_, abilities_);
  if (!session_.SaveModes(device_.In())) {
    throw TerminalError("the modes of the terminal cannot be read");
  }
  std::fflush(stdout);  // whatever the program wrote before goes out ahead of the screen
  output_.emplace(device_.Out());
  session_.Arm(caps_->Get(Cap::kKeypadOff) + caps_->Get(Cap::kLeaveFullScreen) +
                   caps_->Get(Cap::kAttributesOff),
               output_->Fd());
  active_ = true;
  try {
    input_.emplace(device_.In(), session_.EventFd(),
                   TerminalKeySequences([this](const char* name) { return caps_->Lookup(name); }),
                   abilities_.utf8);
    Enter();
  } catch (...) {
    Leave(Goodbye::kNone);
    throw;
  }
}

TerminalConsole::Impl::~Impl() {
  if (active_) Leave(Goodbye::kNone);
}

// Raw keys, full-screen mode, a visible cursor (the cursor is never hidden, so there is
// nothing to undo at the end) and the keypad in transmit mode, the mode that terminfo's key
// strings are written for; everything repainted at the next render.
void TerminalConsole::Impl::Enter() {
  if (!session_.SetRawModes()) throw TerminalError("the terminal cannot be switched to raw keys");
  Send(caps_->Get(Cap::kEnterFullScreen) + caps_->Get(Cap::kCursorNormal) +
       caps_->Get(Cap::kKeypadOn));
  renderer_->Forget();
  notice_shown_ = false;
}

// Undoes Enter in reverse, then leaves what `goodbye` asks for on the normal screen.
void TerminalConsole::Impl::Leave(Goodbye goodbye) {
  std::string bytes = caps_->Get(Cap::kKeypadOff) + caps_->Get(Cap::kLeaveFullScreen);
  if (goodbye != Goodbye::kNone) {
    ReadSize();
    // Not over the size notice, and not when nothing was ever shown (an error at the start).
    if (shown_ && Fits()) PrintLastScreen(bytes);
  }
  if (goodbye != Goodbye::kLastScreen) bytes += caps_->Get(Cap::kAttributesOff);
  if (goodbye == Goodbye::kBeforeReport) bytes += caps_->Get(Cap::kCarriageReturn) + "\n";
  WriteAll(bytes);  // a terminal that has gone away takes nothing: there is nothing to undo
  session_.RestoreModes();
  // The end of the run: the handlers are left to take the default action themselves.
  if (goodbye == Goodbye::kNone) {
    session_.Disarm();
  } else {
    session_.DisarmForTheEnd();
  }
  active_ = false;
}

// Printed below the shell's lines, which scroll up as they do for any output. Without a
// separate full screen the live screen is the normal one: it is brought up to date in place.
void TerminalConsole::Impl::PrintLastScreen(std::string& bytes) {
  renderer_->SetTerminalSize(cols_, rows_);
  if (caps_->Has(Cap::kLeaveFullScreen)) {
    renderer_->Print(screen_, rows_ >= kScreenRows ? kScreenRows : kScreenRows - 1, bytes);
  } else {
    renderer_->Render(screen_, bytes);
  }
}

bool TerminalConsole::Impl::Fits() const {
  if (cols_ < kScreenCols || rows_ < kScreenRows - 1) return false;
  if (rows_ >= kScreenRows) return true;
  if (screen_.Cursor().row == kScreenRows) return false;
  for (int col = 1; col <= kScreenCols; ++col) {
    if (!IsBlank(CellOf(screen_, {col, kScreenRows}, abilities_))) return false;
  }
  return true;
}

void TerminalConsole::Impl::Refresh() {
  // The signals' events are taken, and the size read again, only where a wait saw the
  // events' pipe ready (or before the first frame): a frame after a key costs no calls for
  // them.
  const TerminalEvents events = events_ready_ ? session_.TakeEvents() : TerminalEvents{};
  if (events.continued) Enter();
  if (events_ready_ || events.resized || events.continued) ReadSize();
  events_ready_ = false;
  large_enough_ = Fits();
  if (!large_enough_) {
    DropKeys();
    ShowSizeNotice();
    return;
  }
  notice_shown_ = false;
  renderer_->SetTerminalSize(cols_, rows_);
  Render();
}

void TerminalConsole::Impl::ReadSize() {
  winsize size{};
  if (ioctl(device_.Out(), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    if (size.ws_col != cols_ || size.ws_row != rows_) notice_shown_ = false;
    cols_ = size.ws_col;
    rows_ = size.ws_row;
  } else {
    cols_ = kScreenCols;  // a terminal that does not tell its size: take it as 80x25
    rows_ = kScreenRows;
  }
}

void TerminalConsole::Impl::Render() {
  std::string bytes = std::move(pending_);
  pending_.clear();
  renderer_->Render(screen_, bytes);
  shown_ = true;
  if (!bytes.empty()) Send(bytes);
}

// The notice in the terminal's default colours, readable on every terminal; the next
// render repaints everything.
void TerminalConsole::Impl::ShowSizeNotice() {
  std::string bytes = std::move(pending_);
  pending_.clear();
  if (!notice_shown_) {
    bytes += caps_->Get(Cap::kAttributesOff) + caps_->Get(Cap::kClearScreen);
    const auto width = static_cast<std::size_t>(cols_ > 1 ? cols_ - 1 : 0);
    for (int line = 0; line < static_cast<int>(kSizeNotice.size()) && line < rows_; ++line) {
      if (line > 0) bytes += caps_->Format(ParamCap::kMoveTo, line, 0);
      // One column short of the width, so that the notice never wraps.
      bytes += std::string(kSizeNotice[static_cast<std::size_t>(line)]).substr(0, width);
    }
    notice_shown_ = true;
    renderer_->Forget();
  }
  if (!bytes.empty()) Send(bytes);
}

bool TerminalConsole::Impl::Wait(std::optional<KeyClock::time_point> until) {
  const bool event = input_->Wait(until);
  events_ready_ = events_ready_ || event;
  if (!large_enough_) DropKeys();
  return event;
}

// The keys typed while the size notice shows are dropped, but for Ctrl-C, which ends the
// program as an interrupt from the keyboard would: the terminal given back first, then the
// program's own handler or the default action.
void TerminalConsole::Impl::DropKeys() {
  KeyDecoder& decoder = input_->Decoder();
  bool interrupt = false;
  while (const std::optional<Key> key = decoder.Take())
    interrupt = interrupt || key->Pc() == kCtrlC;
  decoder.Clear();
  if (interrupt) std::raise(SIGINT);
}

Key TerminalConsole::Impl::NextKey() {
  for (;;) {
    if (const std::optional<Key> key = input_->Decoder().Take()) return *key;
    Refresh();
    // Keys read while the frame went out to a terminal slow to take it wait already.
    if (!input_->Decoder().HasKey()) Wait(std::nullopt);
  }
}

void TerminalConsole::Impl::SoundOn() {
  pending_ += caps_->Get(Cap::kBell);
  sounding_ = true;
}

void TerminalConsole::Impl::SoundOff() {
  if (sounding_) tone_end_ = KeyClock::now();
  sounding_ = false;
}

bool TerminalConsole::Impl::KeyArrivedDuringTone() const {
  return tone_end_ && input_->Decoder().TakenArrival() <= *tone_end_;
}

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

bool TerminalConsole::Impl::WriteAll(const std::string& bytes) {
  return input_ && output_->Write(bytes, *input_);  // without input, nothing was sent yet
}

void TerminalConsole::Impl::Send(const std::string& bytes) {
  if (!WriteAll(bytes)) throw TerminalError("the terminal has gone away");
}

void TerminalConsole::Impl::Finish(bool report_follows) {
  // No last frame on the full screen that is left at once: the last screen is printed on
  // the normal screen instead.
  if (active_) Leave(report_follows ? Goodbye::kBeforeReport : Goodbye::kLastScreen);
}

// Sends the whole screen again, from the model: what the terminal shows is taken as unknown.
void TerminalConsole::Impl::Repaint() {
  if (!active_) return;
  renderer_->Forget();
  notice_shown_ = false;
  Refresh();
}

TerminalConsole::TerminalConsole()
    : impl_(std::make_unique<Impl>(Screen(), TerminalDevice::OfProgram())) {}
TerminalConsole::TerminalConsole(int input_fd, int output_fd)
    : impl_(std::make_unique<Impl>(Screen(), TerminalDevice::Given(input_fd, output_fd))) {}
TerminalConsole::~TerminalConsole() = default;
Key TerminalConsole::NextKey() { return impl_->NextKey(); }
void TerminalConsole::SoundOn(std::uint16_t) { impl_->SoundOn(); }
void TerminalConsole::SoundOff() { impl_->SoundOff(); }
bool TerminalConsole::KeyArrivedDuringTone() { return impl_->KeyArrivedDuringTone(); }
void TerminalConsole::DelayMs(std::uint16_t ms) { impl_->DelayMs(ms); }
std::uint8_t TerminalConsole::GetVideoMode() { return impl_->GetVideoMode(); }
void TerminalConsole::Finish(bool report_follows) { impl_->Finish(report_follows); }
void TerminalConsole::Repaint() { impl_->Repaint(); }

}  // namespace dataentry
