/*
 * Waits in poll on the terminal and an event descriptor, and feeds the bytes read to a key
 * decoder. Both waits end no later than the decoder's own deadline, so that it learns when nothing
 * more has come. While output is blocked, keys are still read.
 */
#include "dataentry/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {

namespace {

// Milliseconds from now until `until`, rounded up so that the wait ends past it.
int TimeoutMs(std::optional<KeyClock::time_point> until) {
  if (!until) return -1;
  const auto left = *until - KeyClock::now();
  if (left <= KeyClock::duration::zero()) return 0;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  // With 90 s left this gives 60,000, so a poll can time out before `until`.
  return static_cast<int>(std::min<long long>(ms, 60'000));
}

[[noreturn]] void Gone() { throw TerminalError("the terminal has gone away"); }

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): two descriptors, the keys' one first
TerminalInput::TerminalInput(int fd, int event_fd, std::vector<KeySequence> terminal_keys,
                             bool utf8)
    : fd_(fd), event_fd_(event_fd), decoder_(std::move(terminal_keys), utf8) {}

// True only when the event descriptor is readable; false may still mean that keys were decoded.
bool TerminalInput::Wait(std::optional<KeyClock::time_point> until) {
  std::optional<KeyClock::time_point> end = until;
  if (const auto deadline = decoder_.Deadline()) end = end ? std::min(*end, *deadline) : *deadline;
  pollfd fds[2] = {{fd_, POLLIN, 0}, {event_fd_, POLLIN, 0}};
  const int ready = poll(fds, 2, TimeoutMs(end));
  if (ready < 0) {
    if (errno == EINTR || errno == EAGAIN) return false;
    Gone();
  }
  if (ready == 0) {
    decoder_.NothingMoreAt(KeyClock::now());
    return false;
  }
  // A hangup or error also sets revents, so the read decides whether the terminal is still there.
  if (fds[0].revents != 0 && !ReadReady()) Gone();
  return (fds[1].revents & POLLIN) != 0;
}

bool TerminalInput::WaitForOutputRoom(int out_fd) {
  for (;;) {
    pollfd fds[2] = {{out_fd, POLLOUT, 0}, {fd_, POLLIN, 0}};
    const int ready = poll(fds, 2, TimeoutMs(decoder_.Deadline()));
    if (ready < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    if (ready == 0) {
      decoder_.NothingMoreAt(KeyClock::now());
      continue;
    }
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
    // Keys are taken before room is reported, since one poll can return both.
    if (fds[1].revents != 0 && !ReadReady()) return false;
    if ((fds[0].revents & POLLOUT) != 0) return true;
  }
}

bool TerminalInput::ReadReady() {
  std::uint8_t bytes[512];
  const ssize_t got = read(fd_, bytes, sizeof bytes);
  const KeyClock::time_point arrived = KeyClock::now();
  if (got == 0) return false;
  // An interrupted or empty read pushes nothing but counts as success; other errors, like end of
  // file, give false.
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  for (ssize_t i = 0; i < got; ++i) decoder_.Push(bytes[i], arrived);
  return true;
}

}  // namespace dataentry
