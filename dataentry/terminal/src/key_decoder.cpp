#include "dataentry/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "dataentry/console/pc_keys.h"

namespace dataentry {

namespace {

constexpr std::uint8_t kEscByte = 0x1b;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kDelByte = 0x7f;
constexpr std::uint8_t kCsi8 = 0x9b;  // 8-bit CSI
constexpr std::uint8_t kSs38 = 0x8f;  // 8-bit SS3
constexpr std::uint8_t kSt8 = 0x9c;   // 8-bit ST
constexpr int kMouseReportBytes = 3;  // CSI M: button, column, row
constexpr PcKeyCode kRefused{false, pc::kForeign};

bool IsParameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3f; }
bool IsIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2f; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7e; }
// Esc ] (OSC), P (DCS), X (SOS), ^ (PM), _ (APC): a string up to BEL or ST follows.
bool IsStringIntroducer(std::uint8_t b) {
  return b == ']' || b == 'P' || b == 'X' || b == '^' || b == '_';
}
// The same as 8-bit C1 controls: DCS, SOS, OSC, PM, APC.
bool IsStringIntroducer8(std::uint8_t b) {
  return b == 0x90 || b == 0x98 || b == 0x9d || b == 0x9e || b == 0x9f;
}
// CAN and SUB abort a control sequence or string, and are part of it.
bool IsAbort(std::uint8_t b) { return b == 0x18 || b == 0x1a; }
bool IsContinuation(std::uint8_t b) { return b >= 0x80 && b <= 0xbf; }
// A byte that can be a terminal's one-byte key: a control byte other than Esc, or DEL.
bool CanBeOneByteKey(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  return (b < 0x20 && b != kEscByte) || b == kDelByte;
}

// How many continuation bytes a UTF-8 lead byte announces; 0 for any other byte.
int ContinuationBytes(std::uint8_t b) {
  if (b >= 0xc2 && b <= 0xdf) return 1;
  if (b >= 0xe0 && b <= 0xef) return 2;
  if (b >= 0xf0 && b <= 0xf4) return 3;
  return 0;
}

// CSI n ~ (VT220, xterm, rxvt, the linux console).
struct NumberedKey {
  int number;
  TerminalKey key;
};
constexpr std::array<NumberedKey, 20> kTildeKeys{{
    {1, TerminalKey::kHome}, {2, TerminalKey::kIns},  {3, TerminalKey::kDel},
    {4, TerminalKey::kEnd},  {5, TerminalKey::kPgUp}, {6, TerminalKey::kPgDn},
    {7, TerminalKey::kHome}, {8, TerminalKey::kEnd},  {11, TerminalKey::kF1},
    {12, TerminalKey::kF2},  {13, TerminalKey::kF3},  {14, TerminalKey::kF4},
    {15, TerminalKey::kF5},  {17, TerminalKey::kF6},  {18, TerminalKey::kF7},
    {19, TerminalKey::kF8},  {20, TerminalKey::kF9},  {21, TerminalKey::kF10},
    {23, TerminalKey::kF11}, {24, TerminalKey::kF12},
}};

// CSI or SS3 and a letter, with "1;m" for a modifier.
struct LetterKey {
  char final_byte;
  TerminalKey key;
};
constexpr std::array<LetterKey, 10> kLetterKeys{{
    {'A', TerminalKey::kUp},
    {'B', TerminalKey::kDown},
    {'C', TerminalKey::kRight},
    {'D', TerminalKey::kLeft},
    {'H', TerminalKey::kHome},
    {'F', TerminalKey::kEnd},
    {'P', TerminalKey::kF1},
    {'Q', TerminalKey::kF2},
    {'R', TerminalKey::kF3},
    {'S', TerminalKey::kF4},
}};

// The linux console's F1-F5: CSI [ and a letter.
constexpr std::array<LetterKey, 5> kLinuxFunctionKeys{{
    {'A', TerminalKey::kF1},
    {'B', TerminalKey::kF2},
    {'C', TerminalKey::kF3},
    {'D', TerminalKey::kF4},
    {'E', TerminalKey::kF5},
}};

// The application keypad: SS3 and a letter for the key's character.
struct KeypadKey {
  char final_byte;
  char byte;
};
constexpr std::array<KeypadKey, 18> kKeypadKeys{{
    {'M', pc::kEnter},
    {'X', '='},
    {'j', '*'},
    {'k', '+'},
    {'l', ','},
    {'m', '-'},
    {'n', '.'},
    {'o', '/'},
    {'p', '0'},
    {'q', '1'},
    {'r', '2'},
    {'s', '3'},
    {'t', '4'},
    {'u', '5'},
    {'v', '6'},
    {'w', '7'},
    {'x', '8'},
    {'y', '9'},
}};

template <class Table, class Field>
auto Find(const Table& table, Field field, decltype(table[0].*field) value) {
  return std::find_if(table.begin(), table.end(),
                      [&](const auto& row) { return row.*field == value; });
}

// Up to three numeric parameters "n;m;k" (an empty one is 0); false for anything else.
bool ParseParameters(std::string_view text, std::array<int, 3>& values, int& count) {
  values = {0, 0, 0};
  count = text.empty() ? 0 : 1;
  for (const char c : text) {
    if (c == ';') {
      if (++count > 3) return false;
    } else if (c >= '0' && c <= '9') {
      int& value = values[static_cast<std::size_t>(count - 1)];
      value = std::min(value * 10 + (c - '0'), 100000);  // a key's numbers are small
    } else {
      return false;  // a private parameter (< = > ?) or a sub-parameter (kitty's :)
    }
  }
  return true;
}

// xterm's modifyOtherKeys, CSI 27;m;code~, and the CSI code;m u form: a character with
// modifiers.
std::optional<PcKeyCode> CharacterSequence(char last, const std::array<int, 3>& values, int count) {
  if (last == '~' && count == 3 && values[0] == 27) return ModifiedCharacter(values[2], values[1]);
  if (last == 'u' && (count == 1 || count == 2)) {
    return ModifiedCharacter(values[0], count == 2 ? values[1] : 1);
  }
  return std::nullopt;
}

// The key of a complete CSI or SS3 sequence without intermediates: Esc, '[' or 'O', the
// parameters, the final byte.
PcKeyCode StandardKey(std::string_view sequence) {
  const char introducer = sequence[1];
  const char last = sequence.back();
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  if (parameters.empty()) {
    if (introducer == 'O') {
      const auto* keypad = Find(kKeypadKeys, &KeypadKey::final_byte, last);
      if (keypad != kKeypadKeys.end()) {
        return PcKeyCode{false, static_cast<std::uint8_t>(keypad->byte)};
      }
    }
    if (introducer == '[' && last == 'Z') return PcKeyCode{true, pc::kShiftTab};
    // st and others send it for Delete with the keypad in normal mode; SS3 P is F1.
    if (introducer == '[' && last == 'P') return ModifiedKey(TerminalKey::kDel, 1);
  }
  std::array<int, 3> values{};
  int count = 0;
  if (!ParseParameters(parameters, values, count)) return kRefused;
  if (introducer == '[') {
    if (const auto key = CharacterSequence(last, values, count)) return *key;
  }
  if (count > 2) return kRefused;
  const int modifier = count == 2 ? values[1] : 1;
  if (introducer == '[' && last == '~') {
    const auto* key = Find(kTildeKeys, &NumberedKey::number, values[0]);
    return key == kTildeKeys.end() ? kRefused : ModifiedKey(key->key, modifier);
  }
  const auto* letter = Find(kLetterKeys, &LetterKey::final_byte, last);
  if (letter == kLetterKeys.end() || values[0] > 1) return kRefused;
  // An explicit modifier below 2 is no key's: CSI 1;1R is a cursor position report nobody
  // asked for (row 1, column 1). A report of row 1 and a column from 2 to 16 reads as a
  // modified F3 (CSI 1;2R is xterm's Shift-F3): no byte tells the two apart.
  if (count == 2 && modifier < 2) return kRefused;
  return ModifiedKey(letter->key, modifier);
}

PcKeyCode LinuxFunctionKey(std::uint8_t last) {
  const auto* key = Find(kLinuxFunctionKeys, &LetterKey::final_byte, static_cast<char>(last));
  return key == kLinuxFunctionKeys.end() ? kRefused : ModifiedKey(key->key, 1);
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> terminal_keys) {
  constexpr PcKeyCode kBackspaceKey{false, pc::kBackspace};
  // An entry that names no Backspace key (adm3a, d200) is taken to send the ASCII one, ^H,
  // which then stays Backspace where another key of the entry shares it.
  if (std::none_of(terminal_keys.begin(), terminal_keys.end(),
                   [&](const KeySequence& k) { return k.key == kBackspaceKey; })) {
    terminal_keys.push_back(KeySequence{"\b", kBackspaceKey});
  }
  std::erase_if(terminal_keys, [](const KeySequence& k) {
    if (k.bytes.size() == 1) return !CanBeOneByteKey(k.bytes[0]);
    return k.bytes.empty() || k.bytes.size() > kSequenceBound;
  });
  std::stable_sort(terminal_keys.begin(), terminal_keys.end(),
                   [](const KeySequence& a, const KeySequence& b) { return a.bytes < b.bytes; });
  // Of two names for one sequence the first given counts; of one-byte keys, Backspace or
  // none (see the constructor's declaration).
  for (auto at = terminal_keys.begin(); at != terminal_keys.end();) {
    const auto next = std::find_if(at, terminal_keys.end(),
                                   [&](const KeySequence& k) { return k.bytes != at->bytes; });
    const bool differ =
        std::any_of(at, next, [&](const KeySequence& k) { return k.key != at->key; });
    if (at->bytes.size() == 1 && differ) {
      const bool backspace =
          std::any_of(at, next, [&](const KeySequence& k) { return k.key == kBackspaceKey; });
      if (!backspace) {
        at = next;
        continue;
      }
      at->key = kBackspaceKey;
    }
    terminal_keys_.push_back(*at);
    at = next;
  }
}

// input_ is empty between pushes (Run decodes it to its end): the byte is decoded at once,
// and input_ holds only the bytes read again, so that a flood of bytes costs it no blocks.
void KeyDecoder::Push(std::uint8_t byte, KeyClock::time_point arrived) {
  last_arrival_ = arrived;
  ++undecided_;
  Feed(byte);
  Run();
}

void KeyDecoder::NothingMoreAt(KeyClock::time_point now) {
  const auto deadline = Deadline();
  if (!deadline || now < *deadline) return;
  while (pending_count_ > 0) Stall();
}

std::optional<PcKeyCode> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const DecidedKey decided = keys_.front();
  keys_.pop_front();
  kept_bytes_ -= decided.bytes;
  if (keys_.empty()) dropping_ = false;  // the burst's key, if any, has been taken
  taken_arrival_ = decided.arrived;
  return decided.key;
}

std::optional<KeyClock::time_point> KeyDecoder::Deadline() const {
  if (pending_count_ == 0) return std::nullopt;
  const bool lone_esc = pending_count_ == 1 && pending_[0] == static_cast<char>(kEscByte);
  const std::chrono::milliseconds delay = lone_esc ? kEscapeDelay : kSequenceDelay;
  return last_arrival_ + delay + KeyClock::duration{1};
}

bool KeyDecoder::Idle() const { return pending_count_ == 0 && keys_.empty(); }

void KeyDecoder::Clear() {
  keys_.clear();
  kept_bytes_ = 0;
  undecided_ = 0;
  dropping_ = false;
  input_.clear();
  Forget();
}

void KeyDecoder::Run() {
  while (!input_.empty()) {
    const std::uint8_t byte = input_.front();
    input_.pop_front();
    Feed(byte);
  }
}

void KeyDecoder::Reread(std::string_view bytes) {
  input_.insert(input_.begin(), bytes.begin(), bytes.end());
}

void KeyDecoder::Feed(std::uint8_t byte) {
  if (pending_count_ == 0) {  // a new key: may it be one of the terminal's?
    terminal_keys_live_ =
        !terminal_keys_tried_ && LookUp(std::string(1, static_cast<char>(byte))).longer;
  }
  if (terminal_keys_live_) {
    FeedTerminalKeys(byte);
  } else {
    FeedGrammar(byte);
  }
}

KeyDecoder::Match KeyDecoder::LookUp(const std::string& bytes) const {
  auto at =
      std::lower_bound(terminal_keys_.begin(), terminal_keys_.end(), bytes,
                       [](const KeySequence& key, const std::string& b) { return key.bytes < b; });
  Match match;
  if (at != terminal_keys_.end() && at->bytes == bytes) {
    match.exact = static_cast<std::size_t>(at - terminal_keys_.begin());
    ++at;
  }
  match.longer = at != terminal_keys_.end() && at->bytes.starts_with(bytes);
  return match;
}

void KeyDecoder::FeedTerminalKeys(std::uint8_t byte) {
  Keep(byte);
  const Match match = LookUp(pending_);
  if (match.exact && !match.longer) {
    Decide(terminal_keys_[*match.exact].key);
    return;
  }
  if (match.exact) matched_ = match.exact;
  if (match.exact || match.longer) return;
  LeaveTerminalKeys();
}

// No terminal key goes on as the pending bytes do: the longest one they began with is the
// key, or else the standard forms read them from the start.
void KeyDecoder::LeaveTerminalKeys() {
  terminal_keys_live_ = false;
  const std::string bytes = pending_;
  if (matched_) {
    const KeySequence& key = terminal_keys_[*matched_];
    Decide(key.key);
    Reread(std::string_view(bytes).substr(key.bytes.size()));
  } else {
    Forget();
    terminal_keys_tried_ = true;
    Reread(bytes);
  }
}

void KeyDecoder::FeedGrammar(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      Keep(byte);
      eight_bit_ = byte == kCsi8 || byte == kSs38 || IsStringIntroducer8(byte);
      if (byte == kEscByte) {
        state_ = State::kEscape;
      } else if (eight_bit_) {
        state_ = IsStringIntroducer8(byte) ? State::kString : State::kControl;
      } else if ((bytes_to_come_ = ContinuationBytes(byte)) > 0) {
        state_ = State::kCharacter;
      } else {
        Decide(OwnKey(byte));
      }
      return;
    case State::kEscape:
      if (byte == kEscByte) {  // the first Esc is a key of its own
        Decide(PcKeyCode{false, pc::kEsc});
        Reread(std::string(1, static_cast<char>(byte)));
        return;
      }
      Keep(byte);
      if (byte == '[' || byte == 'O') {
        state_ = State::kControl;
      } else if (IsStringIntroducer(byte)) {
        state_ = State::kString;
      } else if ((bytes_to_come_ = ContinuationBytes(byte)) > 0) {
        state_ = State::kCharacter;  // Alt with a character outside ASCII
      } else {
        Decide(AltKey(byte));
      }
      return;
    case State::kControl:
      if (IsAbort(byte)) {
        Keep(byte);
        Decide(kRefused);
      } else if (IsParameter(byte) && !intermediates_) {
        Keep(byte);
      } else if (IsIntermediate(byte)) {
        intermediates_ = true;
        Keep(byte);
      } else if (IsFinal(byte)) {
        const bool linux_function = byte == '[' && pending_ == "\x1b[";
        const bool mouse = byte == 'M' && (pending_ == "\x1b[" || pending_ == "\x9b");
        Keep(byte);
        if (linux_function) {
          state_ = State::kLinuxFunction;
        } else if (mouse) {
          state_ = State::kMouse;
          bytes_to_come_ = kMouseReportBytes;
        } else {
          const bool cut = pending_count_ > pending_.size();
          Decide(intermediates_ || cut || eight_bit_ ? kRefused : StandardKey(pending_));
        }
      } else {
        // Another control byte (or DEL, or a byte outside ASCII) is a key typed after an
        // introducer that began no sequence: it ends the sequence and comes after it.
        // Executed within the sequence, as a terminal's parser does, it would come first.
        DecideAndReread(KeySoFar(), byte);
      }
      return;
    case State::kLinuxFunction:
      if (byte >= 0x20 && byte <= 0x7e) {
        Keep(byte);
        Decide(LinuxFunctionKey(byte));
      } else if (IsAbort(byte)) {
        Keep(byte);
        Decide(kRefused);
      } else {
        DecideAndReread(kRefused, byte);
      }
      return;
    case State::kMouse:
      Keep(byte);
      if (--bytes_to_come_ == 0) Decide(kRefused);
      return;
    case State::kString:
      Keep(byte);
      if (byte == kBell || IsAbort(byte) || (eight_bit_ && byte == kSt8)) {
        Decide(kRefused);
      } else if (byte == kEscByte) {
        state_ = State::kStringEscape;
      }
      return;
    case State::kStringEscape:
      if (byte == '\\') {
        Keep(byte);
        Decide(kRefused);
      } else {  // the string ends before this Esc, which begins something new
        Decide(kRefused);
        const char again[] = {static_cast<char>(kEscByte), static_cast<char>(byte)};
        Reread(std::string_view(again, 2));
      }
      return;
    case State::kCharacter:
      if (IsContinuation(byte)) {
        Keep(byte);
        if (--bytes_to_come_ == 0) Decide(kRefused);
      } else {
        DecideAndReread(kRefused, byte);
      }
      return;
  }
}

void KeyDecoder::Keep(std::uint8_t byte) {
  ++pending_count_;
  pending_arrival_ = last_arrival_;
  if (pending_.size() < kSequenceBound) pending_.push_back(static_cast<char>(byte));
}

// A key of bytes kept is as old as the last of them; a byte decided at once, as itself. The
// key counts the bytes pushed since the key before it, of a longer one as many as a sequence
// keeps (the rest is consumed unread, and a long string alone never fills the queue); beyond
// kTypeAheadBound it becomes part of the dropped burst's refused key.
void KeyDecoder::Decide(PcKeyCode key) {
  const KeyClock::time_point arrived = pending_count_ > 0 ? pending_arrival_ : last_arrival_;
  const auto bytes = static_cast<std::uint32_t>(std::min(undecided_, kSequenceBound));
  undecided_ = 0;
  Forget();
  if (dropping_) {
    keys_.back().arrived = arrived;
  } else if (kept_bytes_ >= kTypeAheadBound) {
    keys_.push_back({kRefused, 0, arrived});
    dropping_ = true;
  } else {
    keys_.push_back({key, bytes, arrived});
    kept_bytes_ += bytes;
  }
}

void KeyDecoder::DecideAndReread(PcKeyCode key, std::uint8_t byte) {
  Decide(key);
  Reread(std::string(1, static_cast<char>(byte)));
}

void KeyDecoder::Forget() {
  pending_.clear();
  pending_count_ = 0;
  state_ = State::kGround;
  bytes_to_come_ = 0;
  intermediates_ = false;
  eight_bit_ = false;
  terminal_keys_live_ = false;
  terminal_keys_tried_ = false;
  matched_.reset();
}

void KeyDecoder::Stall() {
  if (terminal_keys_live_) {
    LeaveTerminalKeys();
    Run();
    return;
  }
  Decide(KeySoFar());
}

// The key of the pending bytes when nothing more joins them (a stall, or a byte that cannot).
// An introducer alone (Esc O, Esc P) was Alt with that key; any longer sequence is refused.
PcKeyCode KeyDecoder::KeySoFar() const {
  if (state_ == State::kEscape) return PcKeyCode{false, pc::kEsc};
  const bool introducer_only = pending_count_ == 2 && !eight_bit_;
  if ((state_ == State::kControl || state_ == State::kString) && introducer_only) {
    return AltKey(static_cast<std::uint8_t>(pending_[1]));
  }
  return kRefused;
}

PcKeyCode KeyDecoder::OwnKey(std::uint8_t byte) const {
  const Match match = LookUp(std::string(1, static_cast<char>(byte)));
  return match.exact ? terminal_keys_[*match.exact].key : ByteKey(byte);
}

}  // namespace dataentry
