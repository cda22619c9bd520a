#include "dataentry/terminal/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "dataentry/terminal/terminal_error.h"
#include "emulated_terminal.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

using term_test::EmulatedTerminal;
using term_test::ShowsModel;

constexpr const char* kNoTerminal =
    "standard input or output is not a terminal, and there is no controlling terminal";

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
  WithoutATerminal(const WithoutATerminal&) = delete;
  WithoutATerminal& operator=(const WithoutATerminal&) = delete;

 private:
  int saved_[2] = {-1, -1};
};

// In a child of its own session, so that it has no controlling terminal whatever the test
// runs under.
TEST(TerminalConsole, WithoutATerminalThrowsAndLeavesTheProgramRunning) {
  EXPECT_EXIT(
      {
        if (setsid() < 0) _exit(2);
        std::string message;
        {
          const WithoutATerminal no_terminal;
          try {
            TerminalConsole console;
          } catch (const TerminalError& error) {
            message = error.what();
          }
        }
        std::fprintf(stderr, "[%s]\n", message.c_str());
        _exit(message == kNoTerminal ? 40 : 1);
      },
      ::testing::ExitedWithCode(40), "");
}

TEST(TerminalConsole, RefusesGivenDescriptorsThatAreNoTerminalAndLeavesThemOpen) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string message;
  try {
    TerminalConsole console(ends[0], ends[1]);
  } catch (const TerminalError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, "the descriptors given for the terminal are not a terminal");
  for (int fd : ends) {
    EXPECT_NE(fcntl(fd, F_GETFD), -1) << "closed: " << fd;
    close(fd);
  }
}

// What the program writes to standard output while the object lives.
class StdoutCapture {
 public:
  StdoutCapture() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) == 0) dup2(pipe_[1], STDOUT_FILENO);
  }
  ~StdoutCapture() { Stop(); }
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  // Ends the capture and gives what was written.
  std::string Stop() {
    if (saved_ < 0) return captured_;
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
    char bytes[256];
    for (ssize_t got; (got = read(pipe_[0], bytes, sizeof bytes)) > 0;)
      captured_.append(bytes, got);
    for (int fd : pipe_) close(fd);
    return captured_;
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
  std::string captured_;
};

// A console on a pseudo-terminal of the test's own, given as two descriptors of its slave
// side; its master side is read into an emulated terminal.
class ConsoleOnAPty : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* term = std::getenv("TERM")) saved_term_ = term;
    setenv("TERM", "xterm-256color", 1);
    abilities_ = AbilitiesOf(*term_test::LoadCaps("xterm-256color"));
    winsize size{};
    size.ws_col = kScreenCols;
    size.ws_row = kScreenRows;
    ASSERT_EQ(openpty(&master_, &in_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    out_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(out_, 0);
    ASSERT_EQ(tcgetattr(in_, &before_), 0);
  }
  void TearDown() override {
    for (int fd : {master_, in_, out_})
      if (fd >= 0) close(fd);
    if (saved_term_) {
      setenv("TERM", saved_term_->c_str(), 1);
    } else {
      unsetenv("TERM");
    }
  }

  void Type(const std::string& keys) const {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // Reads the terminal's output into the emulated screen until `done` holds; false when
  // nothing more comes for five seconds first.
  bool ReadUntil(const std::function<bool()>& done) {
    while (!done()) {
      pollfd ready{};
      ready.fd = master_;
      ready.events = POLLIN;
      if (poll(&ready, 1, 5000) != 1) return false;
      char bytes[4096];
      const ssize_t got = read(master_, bytes, sizeof bytes);
      if (got <= 0) return false;
      screen_.Feed(std::string_view(bytes, static_cast<std::size_t>(got)));
    }
    return true;
  }
  ::testing::AssertionResult ShowsConsole(const TerminalConsole& console) const {
    return ShowsModel(screen_, console.Screen(), abilities_);
  }
  // Reads until the emulated screen shows the console's model.
  ::testing::AssertionResult ReadUntilShown(const TerminalConsole& console) {
    if (ReadUntil([&] { return static_cast<bool>(ShowsConsole(console)); })) {
      return ::testing::AssertionSuccess();
    }
    return ShowsConsole(console);
  }
  // The modes the console changes are as they were before it.
  ::testing::AssertionResult ModesAsBefore() const {
    termios now{};
    if (tcgetattr(in_, &now) != 0) return ::testing::AssertionFailure() << "no modes";
    if (now.c_iflag != before_.c_iflag || now.c_oflag != before_.c_oflag ||
        now.c_lflag != before_.c_lflag || now.c_cflag != before_.c_cflag) {
      return ::testing::AssertionFailure() << "the modes were not put back";
    }
    return ::testing::AssertionSuccess();
  }

  int master_ = -1;
  int in_ = -1;
  int out_ = -1;
  termios before_{};
  StyleAbilities abilities_;
  EmulatedTerminal screen_{kScreenCols, kScreenRows, true};
  std::optional<std::string> saved_term_;
};

TEST_F(ConsoleOnAPty, WorksOnTheGivenDescriptorsAndLeavesThemOpen) {
  StdoutCapture stdout_capture;
  {
    TerminalConsole console(in_, out_);
    console.Screen().WriteText("ON THE GIVEN TERMINAL");
    Type("a");
    EXPECT_EQ(console.ReadKeyCode(), 'a');
    EXPECT_TRUE(ReadUntilShown(console));
    console.Finish(false);
  }
  const std::string written = stdout_capture.Stop();
  EXPECT_EQ(written, "") << "the console wrote to standard output";
  for (int fd : {in_, out_}) EXPECT_NE(fcntl(fd, F_GETFD), -1) << "closed: " << fd;
  EXPECT_TRUE(ModesAsBefore());
}

// The caller's own output spoilt the screen: Repaint sends it all again, without a key.
TEST_F(ConsoleOnAPty, RepaintSendsTheWholeScreenAgain) {
  TerminalConsole console(in_, out_);
  console.Screen().WriteText("DRAWN AGAIN");
  Type("a");
  EXPECT_EQ(console.ReadKeyCode(), 'a');
  ASSERT_TRUE(ReadUntilShown(console));
  screen_.Feed("\x1b[H\x1b[2Jsomething else\r\nand more");
  ASSERT_FALSE(ShowsConsole(console));
  console.Repaint();
  EXPECT_TRUE(ReadUntilShown(console));
}

// The locale's character set decides how the screen's text beyond ASCII is sent: as UTF-8,
// or as a '?' in each of its columns.
TEST_F(ConsoleOnAPty, SendsTextBeyondAsciiAsTheLocaleHasIt) {
  struct LocaleCase {
    const char* locale;
    bool utf8;
    const char* shown;
  };
  std::optional<std::string> saved_locale;
  if (const char* locale = std::getenv("LC_ALL")) saved_locale = locale;
  for (const LocaleCase& c :
       {LocaleCase{"C.UTF-8", true, "王é q\u0301"}, LocaleCase{"C", false, "??? ?"}}) {
    SCOPED_TRACE(c.locale);
    setenv("LC_ALL", c.locale, 1);
    abilities_.utf8 = c.utf8;
    TerminalConsole console(in_, out_);
    console.Screen().WriteText("王é q\u0301");
    Type("a");
    EXPECT_EQ(console.ReadKeyCode(), 'a');
    EXPECT_TRUE(ReadUntilShown(console));
    EXPECT_EQ(screen_.RowText(0), c.shown);
    console.Finish(false);
  }
  if (saved_locale) {
    setenv("LC_ALL", saved_locale->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

// The lowest descriptor number free now.
int LowestFreeFd() {
  const int fd = dup(STDERR_FILENO);
  close(fd);
  return fd;
}

// With standard input and output redirected, the console works on the controlling terminal
// and at the end closes it, and everything else it opened. In a child of a session of its
// own, whose controlling terminal the test's pty becomes.
TEST_F(ConsoleOnAPty, WithStandardInputAndOutputRedirectedUsesTheControllingTerminal) {
  EXPECT_EXIT(
      {
        if (setsid() < 0) _exit(2);
        // Opened without O_NOCTTY by a session leader: its controlling terminal from now on.
        const int controlling = open(ptsname(master_), O_RDWR | O_CLOEXEC);
        if (controlling < 0) _exit(3);
        close(controlling);
        const WithoutATerminal no_terminal;
        const int free_before = LowestFreeFd();
        bool key = false;
        bool shown = false;
        {
          TerminalConsole console;
          console.Screen().WriteText("ON THE CONTROLLING TERMINAL");
          if (write(master_, "a", 1) != 1) _exit(4);
          key = console.ReadKeyCode() == 'a';
          shown = ReadUntilShown(console);
        }
        _exit(key && shown && LowestFreeFd() == free_before ? 41 : 1);
      },
      ::testing::ExitedWithCode(41), "");
}

// One console at a time: the second is refused before it sends anything, and the first
// goes on.
TEST_F(ConsoleOnAPty, ASecondConsoleWhileOneIsOpenIsRefused) {
  TerminalConsole console(in_, out_);
  console.Screen().WriteText("THE FIRST");
  std::string message;
  try {
    TerminalConsole second(in_, out_);
  } catch (const TerminalError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, "another terminal console is open");
  console.Repaint();
  EXPECT_TRUE(ReadUntilShown(console));
}

}  // namespace
}  // namespace dataentry
