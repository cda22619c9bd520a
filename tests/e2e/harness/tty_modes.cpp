/*
 * Compares two sets of terminal modes and turns the result into text for a test failure.
 * ModeDifferences builds one string from named flags, raw field values, control characters and
 * line speeds, and leaves it empty when nothing it compares differs. ModesRestored relies on that
 * emptiness as its test for success, so anything appended there makes the assertion fail.
 */
#include "tty_modes.h"

#include <cstdio>
#include <iterator>

namespace e2e {
namespace {

struct NamedFlag {
  tcflag_t termios::*field;
  tcflag_t mask;
  const char* name;
};

// The flags that full-screen programs change; any other difference shows as numbers.
constexpr NamedFlag kFlags[] = {
    {&termios::c_iflag, ICRNL, "icrnl"},   {&termios::c_iflag, IXON, "ixon"},
    {&termios::c_iflag, BRKINT, "brkint"}, {&termios::c_iflag, ISTRIP, "istrip"},
    {&termios::c_iflag, INLCR, "inlcr"},   {&termios::c_iflag, IGNCR, "igncr"},
    {&termios::c_oflag, OPOST, "opost"},   {&termios::c_oflag, ONLCR, "onlcr"},
    {&termios::c_cflag, CSIZE, "csize"},   {&termios::c_cflag, PARENB, "parenb"},
    {&termios::c_lflag, ICANON, "icanon"}, {&termios::c_lflag, ECHO, "echo"},
    {&termios::c_lflag, ISIG, "isig"},     {&termios::c_lflag, IEXTEN, "iexten"},
    {&termios::c_lflag, ECHOE, "echoe"},   {&termios::c_lflag, ECHOK, "echok"},
    {&termios::c_lflag, ECHONL, "echonl"}, {&termios::c_lflag, ECHOCTL, "echoctl"},
};

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%#x", value);
  return text;
}

// Gives a whole field in hex, which also shows changed bits that kFlags doesn't name.
std::string FieldDifference(const char* name, tcflag_t before, tcflag_t after) {
  if (before == after) return {};
  return std::string(" ") + name + " " + Hex(before) + "->" + Hex(after) + ";";
}

}  // namespace

std::string ModeDifferences(const termios& before, const termios& after) {
  std::string out;
  for (const NamedFlag& flag : kFlags) {
    const tcflag_t was = before.*flag.field & flag.mask;
    const tcflag_t now = after.*flag.field & flag.mask;
    // A flag now off gets a minus, as in stty. On Linux, a c_lflag going from 0x3 to 0x1 gives "
    // -icanon;" here and " c_lflag 0x3->0x1;" below.
    if (was != now) out += std::string(" ") + (now ? "" : "-") + flag.name + ";";
  }
  out += FieldDifference("c_iflag", before.c_iflag, after.c_iflag);
  out += FieldDifference("c_oflag", before.c_oflag, after.c_oflag);
  out += FieldDifference("c_cflag", before.c_cflag, after.c_cflag);
  out += FieldDifference("c_lflag", before.c_lflag, after.c_lflag);
  for (std::size_t i = 0; i < std::size(before.c_cc); ++i)
    if (before.c_cc[i] != after.c_cc[i])
      out += " c_cc[" + std::to_string(i) + "] " + std::to_string(before.c_cc[i]) + "->" +
             std::to_string(after.c_cc[i]) + ";";
  if (cfgetispeed(&before) != cfgetispeed(&after) || cfgetospeed(&before) != cfgetospeed(&after))
    out += " speed;";
  return out;
}

testing::AssertionResult ModesRestored(const TtyModes& modes) {
  // Until the end, `after` holds no modes of the run, so comparing it would report meaningless
  // differences.
  if (!modes.ended) return testing::AssertionFailure() << "the program has not ended yet";
  const std::string differences = ModeDifferences(modes.before, modes.after);
  if (differences.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "terminal modes not restored:" << differences;
}

}  // namespace e2e
