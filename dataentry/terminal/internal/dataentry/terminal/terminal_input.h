// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Reading the terminal: every byte stamped with the time it was read and handed to the key
// decoder, and the console's events (a resize, a return from a stop) ending a wait early.
#include <optional>
#include <vector>

#include "dataentry/terminal/key_decoder.h"

namespace dataentry {

class TerminalInput {
 public:
  // Reads `fd`; `event_fd` becomes readable when an event is waiting. utf8: the terminal's
  // text is UTF-8 (see KeyDecoder).
  TerminalInput(int fd, int event_fd, std::vector<KeySequence> terminal_keys, bool utf8);

  // Waits for the terminal until `until` (nothing: as long as it takes) or the decoder's
  // deadline, whichever comes first, and reads what has come. Gives true when an event
  // is waiting. Throws TerminalError when the terminal has gone away.
  bool Wait(std::optional<KeyClock::time_point> until);
  // Waits until `out_fd` takes output again, reading the terminal meanwhile as Wait does
  // (the decoder's deadline kept, so that a lone Esc is decided in time); false when the
  // terminal has gone away. Never throws: it serves the console's last words too.
  bool WaitForOutputRoom(int out_fd);
  KeyDecoder& Decoder() { return decoder_; }
  const KeyDecoder& Decoder() const { return decoder_; }

 private:
  // Reads and stamps what poll found on fd_ (readable, or hung up); false when the
  // terminal has gone away.
  bool ReadReady();

  int fd_;
  int event_fd_;
  KeyDecoder decoder_;
};

}  // namespace dataentry
