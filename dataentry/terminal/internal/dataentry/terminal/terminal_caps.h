// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The terminal's capabilities, read once from its terminfo description. This is the one
// place that talks to terminfo (setupterm, tigetstr, tigetnum, tigetflag, tiparm): every
// control sequence the backend sends comes from here, without the description's padding
// ("$<5>"): the program never sends pad characters nor waits for a delay.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct term;  // terminfo's TERMINAL

namespace dataentry {

// Capabilities without parameters.
enum class Cap {
  kClearScreen,      // clear: clears and homes the cursor
  kClearToEol,       // el
  kCarriageReturn,   // cr
  kHome,             // home
  kRight,            // cuf1
  kLeft,             // cub1
  kDown,             // cud1
  kUp,               // cuu1
  kAttributesOff,    // sgr0
  kBold,             // bold
  kBlink,            // blink
  kReverse,          // rev
  kDefaultColors,    // op
  kEnterFullScreen,  // smcup
  kLeaveFullScreen,  // rmcup
  kCursorNormal,     // cnorm
  kKeypadOn,         // smkx: the keys send what terminfo's key strings say
  kKeypadOff,        // rmkx
  kBell,             // bel
  kClearToEos,       // ed
  kTab,              // ht: to the next tab stop
  kCount
};

// Capabilities with numeric parameters. A terminal type where one of them takes a parameter
// as text (%s, %l) is refused: tparm would read a number as a string.
enum class ParamCap {
  kMoveTo,      // cup: row, column
  kColumn,      // hpa
  kRow,         // vpa
  kRightBy,     // cuf
  kLeftBy,      // cub
  kDownBy,      // cud
  kUpBy,        // cuu
  kForeground,  // setaf
  kBackground,  // setab
  kEraseChars,  // ech
  kRepeatChar,  // rep: character, count
  kAttributes,  // sgr
  kCount
};

class TerminalCaps {
 public:
  // Reads the description of terminal type `name` (empty: the TERM variable's) for a
  // terminal on descriptor `fd`. Throws TerminalError, its message one line naming the
  // reason, when no type is set, when the type is not known, is a printing terminal or a
  // generic type, when there is no terminfo database, or when it cannot address the cursor
  // or clear the screen (TERM=dumb, say) or a ParamCap of it takes a text parameter. A refused
  // description is freed, and the one current before is current again.
  static std::unique_ptr<TerminalCaps> Load(const std::string& name, int fd);
  ~TerminalCaps();
  TerminalCaps(const TerminalCaps&) = delete;
  TerminalCaps& operator=(const TerminalCaps&) = delete;

  const std::string& Name() const { return name_; }
  // The bytes of a capability, without padding; empty when the terminal lacks it.
  const std::string& Get(Cap cap) const { return fixed_[static_cast<int>(cap)]; }
  bool Has(Cap cap) const { return !Get(cap).empty(); }
  bool Has(ParamCap cap) const { return !params_[static_cast<int>(cap)].empty(); }
  // The bytes of a capability with its parameters, without padding; empty when it is
  // missing. Each is worked out once: the renderer weighs many moves and colours at every
  // frame.
  const std::string& Format(ParamCap cap, int p1, int p2 = 0) const;
  // The length of Format(cap, p1, p2), kept in a table per capability once worked out: the
  // renderer weighs thousands of moves and colours per frame. rep's length is taken as
  // that of a printable character; cup's, where its row and column are formatted apart, is
  // that of the row's part and the column's.
  std::size_t Length(ParamCap cap, int p1, int p2 = 0) const;
  // sgr with reverse, blink and bold as given and every other attribute off.
  const std::string& FormatAttributes(bool reverse, bool blink, bool bold) const;
  // A string capability as terminfo holds it (nullptr when missing), for the key table.
  const char* Lookup(const char* name) const;

  bool auto_margins() const { return auto_margins_; }            // am
  bool eats_newline() const { return eats_newline_; }            // xenl
  bool erases_in_color() const { return erases_in_color_; }      // bce
  bool moves_in_standout() const { return moves_in_standout_; }  // msgr
  int colors() const { return colors_; }                         // colors, 0 when missing
  int tab_width() const { return tab_width_; }  // it where there is ht as well, otherwise 0
  int attributes_without_color() const { return attributes_without_color_; }  // ncv, or 0

 private:
  TerminalCaps() = default;
  void Read(const std::string& type);  // from the current description
  void Select() const;                 // makes this description the one terminfo's calls use
  // Whether cup's length is that of its row's part and its column's (worked out once).
  bool CupIsSeparable() const;
  std::size_t FormattedLength(ParamCap cap, int p1, int p2) const;
  // Which parameter of a move, erase or repeat is its number (0 or 1), or -1.
  int DigitsClass(ParamCap cap, int p1, int p2) const;
  std::size_t LengthByDigits(ParamCap cap, int p1, int p2, int which) const;

  term* terminal_ = nullptr;
  std::string name_;
  std::array<std::string, static_cast<int>(Cap::kCount)> fixed_;
  std::array<std::string, static_cast<int>(ParamCap::kCount)> params_;  // unformatted
  // Formatted capabilities by capability and parameters, and sgr by its three attributes.
  mutable std::unordered_map<std::uint64_t, std::string> formatted_;
  mutable std::array<std::string, 8> attributes_;
  // Lengths by capability, indexed by LengthIndex; 0 where not yet worked out.
  mutable std::array<std::vector<std::uint8_t>, static_cast<int>(ParamCap::kCount)> lengths_;
  mutable int cup_separable_ = -1;  // not yet known
  // Lengths by capability and range of values of as many digits (0: not known, 255: not
  // the same over the range).
  mutable std::array<std::array<std::uint8_t, 16>, static_cast<int>(ParamCap::kCount)>
      digit_lengths_{};
  bool auto_margins_ = false;
  bool eats_newline_ = false;
  bool erases_in_color_ = false;
  bool moves_in_standout_ = false;
  int colors_ = 0;
  int attributes_without_color_ = 0;
  int tab_width_ = 0;
};

}  // namespace dataentry
