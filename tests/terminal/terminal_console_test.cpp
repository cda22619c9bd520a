/*
 * Constructs a TerminalConsole while standard input and output are /dev/null and checks that the
 * failure arrives as a TerminalError with an exact message.
 */
#include "dataentry/terminal/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {
namespace {

// Standard input and output made /dev/null for the life of the object.
class WithoutATerminal {
 public:
  WithoutATerminal() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO}) {
      saved_[fd] = dup(fd);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, fd);
      close(null);
    }
  }
  ~WithoutATerminal() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO}) {
      dup2(saved_[fd], fd);
      close(saved_[fd]);
    }
  }
  // A copy would restore and close the same saved descriptors twice.
  WithoutATerminal(const WithoutATerminal&) = delete;
  WithoutATerminal& operator=(const WithoutATerminal&) = delete;

 private:
  // Indexed by descriptor number: standard input is 0, standard output 1.
  int saved_[2] = {-1, -1};
};

TEST(TerminalConsole, WithoutATerminalThrowsAndLeavesTheProgramRunning) {
  std::string message;
  {
    // Destroyed before the check below, so a mismatch is reported on the restored standard output.
    const WithoutATerminal no_terminal;
    try {
      TerminalConsole console;
    } catch (const TerminalError& error) {
      message = error.what();
    }
  }
  EXPECT_EQ(message, "standard input and output must be a terminal");
}

}  // namespace
}  // namespace dataentry
