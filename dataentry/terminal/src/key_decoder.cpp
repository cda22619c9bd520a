#include "dataentry/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "dataentry/console/pc_keys.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

constexpr std::uint8_t kEscByte = 0x1b;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kDelByte = 0x7f;
constexpr std::uint8_t kCsi8 = 0x9b;  // 8-bit CSI
constexpr std::uint8_t kSs38 = 0x8f;  // 8-bit SS3
constexpr std::uint8_t kSt8 = 0x9c;   // 8-bit ST
constexpr int kMouseReportBytes = 3;  // CSI M: button, column, row
const Key kRefused = Key::Refused();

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
// A byte that can be a terminal's one-byte key: a control byte other than Esc, or DEL.
bool CanBeOneByteKey(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  return (b < 0x20 && b != kEscByte) || b == kDelByte;
}

// CSI n ~ (VT220, xterm, rxvt, the linux console).
struct NumberedKey {
  int number;
  NamedKey key;
};
constexpr std::array<NumberedKey, 20> kTildeKeys{{
    {1, NamedKey::kHome},   {2, NamedKey::kInsert},   {3, NamedKey::kDelete}, {4, NamedKey::kEnd},
    {5, NamedKey::kPageUp}, {6, NamedKey::kPageDown}, {7, NamedKey::kHome},   {8, NamedKey::kEnd},
    {11, NamedKey::kF1},    {12, NamedKey::kF2},      {13, NamedKey::kF3},    {14, NamedKey::kF4},
    {15, NamedKey::kF5},    {17, NamedKey::kF6},      {18, NamedKey::kF7},    {19, NamedKey::kF8},
    {20, NamedKey::kF9},    {21, NamedKey::kF10},     {23, NamedKey::kF11},   {24, NamedKey::kF12},
}};

// CSI or SS3 and a letter, with "1;m" for a modifier.
struct LetterKey {
  char final_byte;
  NamedKey key;
};
constexpr std::array<LetterKey, 10> kLetterKeys{{
    {'A', NamedKey::kUp},
    {'B', NamedKey::kDown},
    {'C', NamedKey::kRight},
    {'D', NamedKey::kLeft},
    {'H', NamedKey::kHome},
    {'F', NamedKey::kEnd},
    {'P', NamedKey::kF1},
    {'Q', NamedKey::kF2},
    {'R', NamedKey::kF3},
    {'S', NamedKey::kF4},
}};

// The linux console's F1-F5: CSI [ and a letter.
constexpr std::array<LetterKey, 5> kLinuxFunctionKeys{{
    {'A', NamedKey::kF1},
    {'B', NamedKey::kF2},
    {'C', NamedKey::kF3},
    {'D', NamedKey::kF4},
    {'E', NamedKey::kF5},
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
std::optional<Key> CharacterSequence(char last, const std::array<int, 3>& values, int count) {
  if (last == '~' && count == 3 && values[0] == 27) return ModifiedCharacter(values[2], values[1]);
  if (last == 'u' && (count == 1 || count == 2)) {
    return ModifiedCharacter(values[0], count == 2 ? values[1] : 1);
  }
  return std::nullopt;
}

// The key of a complete CSI or SS3 sequence without intermediates: Esc, '[' or 'O', the
// parameters, the final byte.
Key StandardKey(std::string_view sequence) {
  const char introducer = sequence[1];
  const char last = sequence.back();
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  if (parameters.empty()) {
    if (introducer == 'O') {
      const auto* keypad = Find(kKeypadKeys, &KeypadKey::final_byte, last);
      if (keypad != kKeypadKeys.end()) {
        return Key::OfByte(static_cast<std::uint8_t>(keypad->byte));
      }
    }
    if (introducer == '[' && last == 'Z') return Key::Named(NamedKey::kTab, {.shift = true});
    // st and others send it for Delete with the keypad in normal mode; SS3 P is F1.
    if (introducer == '[' && last == 'P') return ModifiedKey(NamedKey::kDelete, 1);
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

Key LinuxFunctionKey(std::uint8_t last) {
  const auto* key = Find(kLinuxFunctionKeys, &LetterKey::final_byte, static_cast<char>(last));
  return key == kLinuxFunctionKeys.end() ? kRefused : ModifiedKey(key->key, 1);
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> terminal_keys, bool utf8) : utf8_(utf8) {
  const Key kBackspaceKey = Key::Of(Command::kBackspace);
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
  Feed(byte);
  Run();
}

void KeyDecoder::NothingMoreAt(KeyClock::time_point now) {
  const auto deadline = Deadline();
  if (!deadline || now < *deadline) return;
  while (pending_count_ > 0) Stall();
}

std::optional<Key> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const DecidedKey decided = keys_.front();
  keys_.pop_front();
  if (keys_.empty()) dropping_ = false;  // the burst's key, if any, has been taken
  taken_arrival_ = decided.arrived;
  return decided.key;
}

std::optional<KeyClock::time_point> KeyDecoder::Deadline() const {
  if (pending_count_ == 0) return std::nullopt;
  // Esc, or two of them, decided as Esc keys when nothing follows.
  const bool lone_esc = state_ == State::kEscape ||
                        (pending_count_ == 1 && pending_[0] == static_cast<char>(kEscByte));
  const std::chrono::milliseconds delay = lone_esc ? kEscapeDelay : kSequenceDelay;
  return last_arrival_ + delay + KeyClock::duration{1};
}

bool KeyDecoder::Idle() const { return pending_count_ == 0 && keys_.empty(); }

void KeyDecoder::Clear() {
  keys_.clear();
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
      } else if ((bytes_to_come_ = Utf8ContinuationBytes(byte)) > 0) {
        state_ = State::kCharacter;
      } else {
        Decide(OwnKey(byte));
      }
      return;
    case State::kEscape:
      if (byte == kEscByte && !alt_prefix_) {  // Alt with what this Esc begins, or two Escs
        Keep(byte);
        alt_prefix_ = true;
        return;
      }
      if (alt_prefix_ && byte != '[' && byte != 'O') {  // the first Esc is a key of its own
        Decide(Key::Of(Command::kCancel));
        const char again[] = {static_cast<char>(kEscByte), static_cast<char>(byte)};
        Reread(std::string_view(again, 2));
        return;
      }
      Keep(byte);
      if (byte == '[' || byte == 'O') {
        state_ = State::kControl;
      } else if (IsStringIntroducer(byte)) {
        state_ = State::kString;
      } else if ((bytes_to_come_ = Utf8ContinuationBytes(byte)) > 0) {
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
        const bool linux_function = byte == '[' && Sequence() == "\x1b[";
        const bool mouse = byte == 'M' && (Sequence() == "\x1b[" || Sequence() == "\x9b");
        Keep(byte);
        if (linux_function) {
          state_ = State::kLinuxFunction;
        } else if (mouse) {
          state_ = State::kMouse;
          bytes_to_come_ = kMouseReportBytes;
        } else {
          const bool cut = pending_count_ > pending_.size();
          Decide(intermediates_ || cut || eight_bit_ ? kRefused : SequenceKey());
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
        Decide(Prefixed(LinuxFunctionKey(byte)));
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
      // An overlong form, a surrogate or a code point past U+10FFFF is one refused key.
      if (IsUtf8Continuation(byte)) {
        Keep(byte);
        if (--bytes_to_come_ == 0) Decide(CharacterKey());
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

// A key of bytes kept is as old as the last of them; a byte decided at once, as itself.
// Beyond kTypeAheadBound keys waiting, a key becomes part of the dropped burst's refused key.
void KeyDecoder::Decide(Key key) {
  const KeyClock::time_point arrived = pending_count_ > 0 ? pending_arrival_ : last_arrival_;
  Forget();
  if (dropping_) {
    keys_.back().arrived = arrived;
  } else if (keys_.size() >= kTypeAheadBound) {
    keys_.push_back({kRefused, arrived});
    dropping_ = true;
  } else {
    keys_.push_back({key, arrived});
  }
}

void KeyDecoder::DecideAndReread(Key key, std::uint8_t byte) {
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
  alt_prefix_ = false;
  terminal_keys_live_ = false;
  terminal_keys_tried_ = false;
  matched_.reset();
}

void KeyDecoder::Stall() {
  if (state_ == State::kEscape && alt_prefix_) {  // two Escs
    Decide(Key::Of(Command::kCancel));
    Reread("\x1b");
    Run();
    return;
  }
  if (terminal_keys_live_) {
    LeaveTerminalKeys();
    Run();
    return;
  }
  Decide(KeySoFar());
}

// The pending sequence without the Esc that makes it an Alt key.
std::string_view KeyDecoder::Sequence() const {
  return std::string_view(pending_).substr(alt_prefix_ ? 1 : 0);
}

Key KeyDecoder::Prefixed(Key key) const { return alt_prefix_ ? WithAlt(key) : key; }

// A complete sequence: with an Esc ahead of it, the terminal's own key of the rest (its
// plain form was looked up before the grammar) or the standard form, with Alt.
Key KeyDecoder::SequenceKey() const {
  if (alt_prefix_) {
    const Match match = LookUp(std::string(Sequence()));
    if (match.exact) return WithAlt(terminal_keys_[*match.exact].key);
  }
  return Prefixed(StandardKey(Sequence()));
}

// A complete UTF-8 character, with Alt after an Esc; a broken form refused.
Key KeyDecoder::CharacterKey() const {
  const bool alt = pending_[0] == static_cast<char>(kEscByte);
  const Utf8Character c = FirstUtf8Character(std::string_view(pending_).substr(alt ? 1 : 0));
  if (!utf8_ || !c.valid) return kRefused;
  return Key::Character(c.code_point, {.alt = alt});
}

// The key of the pending bytes when nothing more joins them (a stall, or a byte that cannot).
// An introducer alone (Esc O, Esc P) was Alt with that key; any longer sequence is refused.
Key KeyDecoder::KeySoFar() const {
  if (state_ == State::kEscape) return Key::Of(Command::kCancel);
  if (alt_prefix_) return kRefused;
  const bool introducer_only = pending_count_ == 2 && !eight_bit_;
  if ((state_ == State::kControl || state_ == State::kString) && introducer_only) {
    return AltKey(static_cast<std::uint8_t>(pending_[1]));
  }
  return kRefused;
}

Key KeyDecoder::OwnKey(std::uint8_t byte) const {
  const Match match = LookUp(std::string(1, static_cast<char>(byte)));
  return match.exact ? terminal_keys_[*match.exact].key : Key::OfByte(byte);
}

}  // namespace dataentry
