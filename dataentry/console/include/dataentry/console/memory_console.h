#pragma once
// The console of the tests: keys come from a script, tones and delays are recorded, today
// is a date of the test's, and the end of a run (HaltProgram) throws ProgramHalt as on any
// console, for the test to catch.
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataentry/console/console.h"
#include "dataentry/console/pc_keys.h"

namespace dataentry {

// Thrown when the script has no key left: a test that waits for more keys than it
// typed fails instead of hanging. Not a dataentry::Error, which a program under test may
// catch and go on from: the script's end is the test's, not the library's.
struct KeysExhausted : std::exception {
  const char* what() const noexcept override { return "the key script has no key left"; }
};

struct ToneRecord {
  std::uint16_t hz;  // 0: a delay without sound
  std::uint16_t ms;
  bool operator==(const ToneRecord&) const = default;
};

class MemoryConsole : public Console {
 public:
  // Today is the console's date (see SetDate) while it exists, for the console and the date
  // library alike: it installs a source of its own as the date library's (dates::Today),
  // and puts back the one before when it is destroyed. Consoles whose lives overlap end in
  // the reverse order of their start.
  MemoryConsole();
  ~MemoryConsole() override;

  // Queues PC codes, one key each: the bytes of text, an ordinary code, an extended key
  // (a 0 and a scan code, given together or one after the other, make an extended key).
  // Each is read as the key of its code (Key::OfPcCode).
  MemoryConsole& Type(std::string_view text);
  MemoryConsole& Key(std::uint8_t code);
  MemoryConsole& Extended(pc::Scan scan);
  // Queues UTF-8 text, one key per character: a control character as a terminal's byte
  // (Key::OfByte: Enter, Esc, DEL as Backspace ...), any other as the character; a broken form
  // of UTF-8 as one refused key.
  MemoryConsole& TypeText(std::string_view utf8);
  // Queues keys as they are: a character, a command, a named key with its modifiers.
  MemoryConsole& Press(dataentry::Key key);
  MemoryConsole& Press(std::initializer_list<dataentry::Key> keys);
  // What the script holds yet: a PC code or a key counts one each.
  std::size_t KeysLeft() const { return keys_.size(); }
  // Called each time the program waits for a key (not for the scan code behind a 0), so
  // that it sees what the key before left; also when no key is left.
  void OnKeyWait(std::function<void()> hook) { key_wait_ = std::move(hook); }

  void SoundOn(std::uint16_t hz) override { sounding_ = hz; }
  void SoundOff() override { sounding_ = 0; }
  // Recorded with the frequency sounding meanwhile, never slept.
  void DelayMs(std::uint16_t ms) override { tones_.push_back({sounding_, ms}); }
  std::uint8_t GetVideoMode() override { return video_mode_; }
  void SetBorderColor(std::uint8_t color) override { border_ = color; }
  void SetBreakCheck(bool on) override { break_check_ = on; }
  void Finish(bool) override {}  // nothing to let go of: the test reads the model

  void SetVideoMode(std::uint8_t mode) { video_mode_ = mode; }  // 3 (colour) until set; 7 mono
  // Makes date today's (7/4/2024 until set), installing the console's source again should
  // another have taken its place (ResetProgramState puts the system clock back).
  void SetDate(SystemDate date);

  const std::vector<ToneRecord>& Tones() const { return tones_; }
  int BuzzCount() const;  // tones of 50 Hz
  int BeepCount() const;  // tones of 456 Hz
  std::uint8_t Border() const { return border_; }
  bool BreakCheckOn() const { return break_check_; }
  std::string Row(int row) const { return Screen().RowText(row); }  // its 80 columns, UTF-8
  // The width columns of a row from a place on, as UTF-8 (a wide character's right half
  // adds nothing); the columns outside the screen add nothing, a row outside it gives "".
  std::string Text(Place from, int width) const;

 protected:
  // The next key of the script; throws KeysExhausted when there is none.
  dataentry::Key NextKey() override;

 private:
  // One entry of the script: a key, or a PC code (whose 0 joins the code after it).
  struct Scripted {
    dataentry::Key key;
    std::optional<std::uint8_t> code;
  };
  std::deque<Scripted> keys_;
  std::function<void()> key_wait_;
  std::vector<ToneRecord> tones_;
  std::uint16_t sounding_ = 0;
  std::uint8_t video_mode_ = 3;
  std::uint8_t border_ = 0;
  bool break_check_ = true;
  // Shared with the installed source, which may outlive the console should consoles end
  // out of order.
  std::shared_ptr<SystemDate> date_ = std::make_shared<SystemDate>(SystemDate{2024, 7, 4});
  std::function<void()> put_back_source_;  // installs the source from before the console
};

}  // namespace dataentry
