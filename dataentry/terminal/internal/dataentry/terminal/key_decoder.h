// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Bytes from the terminal, each stamped with the time it was read, in; keys out.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/console/key.h"
#include "dataentry/terminal/key_table.h"  // KeySequence

namespace dataentry {

using KeyClock = std::chrono::steady_clock;

// Every byte read belongs to exactly one key: a character (a UTF-8 one as one character), a
// command, Esc, a known key sequence, Alt with any of these (Esc ahead of the key, also of a
// whole sequence: Esc Esc [ D is Alt-Left), or one refused key for a broken UTF-8 form or a
// control sequence or string it does not know (also one begun by an 8-bit C1 introducer, an
// X10 mouse report), which is consumed whole and never typed as text. Esc Esc with nothing
// after it is two Esc keys.
class KeyDecoder {
 public:
  // A byte that follows a lone Esc later than this is a key of its own.
  static constexpr std::chrono::milliseconds kEscapeDelay{25};
  // Once a sequence has begun (Esc and an introducer, a prefix of a terminal key, a UTF-8
  // lead byte, an 8-bit introducer), its rest may come this much after its last byte: a
  // slow link splits a key's sequence, and its tail must not be typed as text.
  static constexpr std::chrono::milliseconds kSequenceDelay{500};
  // Of a longer control sequence only this much is kept; the rest is consumed unread.
  static constexpr std::size_t kSequenceBound = 4096;
  // Keys typed ahead are kept, waiting for Take, up to this many keys (64 KiB of input at
  // least, each key 16 bytes of memory): far more than any person types ahead of a program,
  // or pastes. A flood beyond it (a runaway paste,
  // a stuck key's repeat, a program writing into the terminal) would otherwise grow the queue
  // without bound. The keys decided beyond it are dropped, with every key after them until
  // the program has taken those kept: the whole dropped burst is one refused key, as old as
  // its last byte, so that it costs one tone. The bytes are still decoded as they come, so
  // that the keys after the burst begin where a key begins.
  static constexpr std::size_t kTypeAheadBound = std::size_t{64} * 1024;  // keys

  // terminal_keys: the terminal's own key sequences (from its terminfo description); they
  // take precedence over the standard forms the decoder knows anyway. A one-byte key (a
  // control byte or DEL; Esc and text never) is the meaning of that byte read on its own.
  // Of one-byte keys that share a byte and differ, Backspace wins; without Backspace among
  // them none counts and the byte reads as the PC reads it. Without a Backspace key among
  // terminal_keys, ^H is taken as the terminal's Backspace.
  // utf8: the terminal's text is UTF-8 (its locale's), so a UTF-8 character is a character;
  // otherwise it is refused as a whole.
  explicit KeyDecoder(std::vector<KeySequence> terminal_keys = {}, bool utf8 = true);

  // A byte read from the terminal at `arrived`.
  void Push(std::uint8_t byte, KeyClock::time_point arrived);
  // The terminal was looked at, at `now`, and had nothing more to read. Only this decides
  // that pending bytes are complete (a lone Esc, an Alt key, a stalled sequence): a byte
  // read late, after the program was busy, may have arrived within the delay.
  void NothingMoreAt(KeyClock::time_point now);
  // The next decided key, if any.
  std::optional<Key> Take();
  // When the key Take gave last had arrived: the stamp of its last byte (the epoch before
  // any key was taken). Keys typed ahead or pasted arrived before the program took them.
  KeyClock::time_point TakenArrival() const { return taken_arrival_; }
  // When a look that finds nothing would decide the pending bytes: the first instant more
  // than kEscapeDelay after a lone Esc, more than kSequenceDelay after the last of any other
  // pending bytes; nothing when no bytes are pending.
  std::optional<KeyClock::time_point> Deadline() const;
  bool Idle() const;                              // no bytes pending and no decided key waiting
  bool HasKey() const { return !keys_.empty(); }  // a decided key waits
  void Clear();  // forgets everything pending (keys typed while the size notice shows)

 private:
  enum class State : std::uint8_t {
    kGround,         // nothing pending
    kEscape,         // Esc
    kControl,        // Esc [, Esc O, 8-bit CSI or SS3; parameters, intermediates
    kLinuxFunction,  // Esc [ [: the linux console's F1-F5, one letter to come
    kMouse,          // CSI M: an X10 mouse report, three raw bytes to come
    kString,         // Esc ] P X ^ _ (or 8-bit OSC DCS SOS PM APC): a string up to BEL or ST
    kStringEscape,   // an Esc inside a string: ST if a backslash follows
    kCharacter,      // the first bytes of a UTF-8 character
  };

  struct Match {
    std::optional<std::size_t> exact;  // index of the terminal key with just these bytes
    bool longer = false;               // a terminal key goes on from these bytes
  };

  void Run();                           // decodes input_ to its end
  void Reread(std::string_view bytes);  // decodes bytes afresh, before the rest of input_
  void Feed(std::uint8_t byte);
  Match LookUp(const std::string& bytes) const;
  void FeedTerminalKeys(std::uint8_t byte);
  void LeaveTerminalKeys();
  void FeedGrammar(std::uint8_t byte);
  void Keep(std::uint8_t byte);  // one more byte of the pending key
  void Decide(Key key);          // the pending bytes are this key
  void DecideAndReread(Key key, std::uint8_t byte);
  void Forget();  // nothing pending
  void Stall();   // decides the pending bytes as they are
  std::string_view Sequence() const;
  Key Prefixed(Key key) const;
  Key SequenceKey() const;
  Key CharacterKey() const;
  Key KeySoFar() const;
  Key OwnKey(std::uint8_t byte) const;  // a byte read on its own

  std::vector<KeySequence> terminal_keys_;  // sorted by bytes
  std::deque<std::uint8_t> input_;          // bytes to decode, front first
  std::string pending_;            // the undecided key's bytes, the first kSequenceBound of them
  std::size_t pending_count_ = 0;  // all its bytes, also those not kept
  State state_ = State::kGround;
  int bytes_to_come_ = 0;               // still expected in kCharacter and kMouse
  bool intermediates_ = false;          // kControl: an intermediate byte has come
  bool eight_bit_ = false;              // begun by an 8-bit introducer: refused, whatever
  bool alt_prefix_ = false;             // an Esc came ahead of the Esc that begins the key
  bool utf8_ = true;                    // a UTF-8 character is a character, not refused
  bool terminal_keys_live_ = false;     // pending_ may still be one of terminal_keys_
  bool terminal_keys_tried_ = false;    // pending_ was none of them: the grammar decides
  std::optional<std::size_t> matched_;  // terminal_keys_ index of the longest full match
  struct DecidedKey {
    Key key;
    KeyClock::time_point arrived;  // its last byte's stamp
  };
  std::deque<DecidedKey> keys_;
  bool dropping_ = false;                   // keys_.back() is the refused key of a dropped burst
  KeyClock::time_point last_arrival_{};     // the byte pushed last
  KeyClock::time_point pending_arrival_{};  // the pending key's last byte
  KeyClock::time_point taken_arrival_{};
};

}  // namespace dataentry
