#include "dataentry/terminal/terminal_session.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {
namespace {

// The console's signal handlers without a terminal (there are no modes to restore), each case
// in a child of the test: what a signal does while they are armed, and what is left after.
class TerminalSignalsTest : public ::testing::Test {
 protected:
  static void Arm(TerminalSession& session) {
    SetSignalEndHook(nullptr);
    session.Arm("", STDOUT_FILENO);
  }
  static bool Is(int sig, void (*handler)(int)) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == handler;
  }
};

void ExitWith42(int) { _exit(42); }
void ReturnAtOnce(int) {}

TEST_F(TerminalSignalsTest, ASignalThatEndsByDefaultStillEnds) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU,
                  SIGVTALRM, SIGPWR, SIGRTMIN, SIGSEGV, SIGABRT}) {
    EXPECT_EXIT(
        {
          signal(sig, SIG_DFL);
          TerminalSession session;
          Arm(session);
          raise(sig);
        },
        ::testing::KilledBySignal(sig), "")
        << sig;
  }
}

TEST_F(TerminalSignalsTest, TheEndHookRunsBeforeTheDefaultActionAndKnowsACrash) {
  const auto hook = [](int sig, bool crash) { _exit(sig == SIGABRT && crash ? 43 : 1); };
  EXPECT_EXIT(
      {
        signal(SIGABRT, SIG_DFL);
        TerminalSession session;
        Arm(session);
        SetSignalEndHook(hook);
        raise(SIGABRT);
      },
      ::testing::ExitedWithCode(43), "");
  const auto end_hook = [](int sig, bool crash) { _exit(sig == SIGTERM && !crash ? 44 : 1); };
  EXPECT_EXIT(
      {
        signal(SIGTERM, SIG_DFL);
        TerminalSession session;
        Arm(session);
        SetSignalEndHook(end_hook);
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(44), "");
}

TEST_F(TerminalSignalsTest, TheProgramsOwnHandlerRunsInsteadOfTheDefault) {
  EXPECT_EXIT(
      {
        signal(SIGTERM, ExitWith42);
        TerminalSession session;
        Arm(session);
        SetSignalEndHook([](int, bool) { _exit(1); });  // not for a signal of the program's own
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(42), "");
  EXPECT_EXIT(
      {
        struct sigaction action {};
        action.sa_flags = SA_SIGINFO;
        action.sa_sigaction = [](int sig, siginfo_t* info, void*) {
          _exit(sig == SIGHUP && info != nullptr && info->si_signo == SIGHUP ? 45 : 1);
        };
        sigemptyset(&action.sa_mask);
        sigaction(SIGHUP, &action, nullptr);
        TerminalSession session;
        Arm(session);
        raise(SIGHUP);
      },
      ::testing::ExitedWithCode(45), "");
}

TEST_F(TerminalSignalsTest, AfterTheProgramsHandlerReturnsTheConsoleTakesTheTerminalBack) {
  EXPECT_EXIT(
      {
        signal(SIGUSR1, ReturnAtOnce);
        TerminalSession session;
        Arm(session);
        session.TakeEvents();
        raise(SIGUSR1);
        _exit(session.TakeEvents().continued ? 46 : 1);
      },
      ::testing::ExitedWithCode(46), "");
}

TEST_F(TerminalSignalsTest, AnIgnoredSignalStaysIgnored) {
  EXPECT_EXIT(
      {
        signal(SIGUSR2, SIG_IGN);
        TerminalSession session;
        Arm(session);
        raise(SIGUSR2);
        _exit(Is(SIGUSR2, SIG_IGN) ? 47 : 1);
      },
      ::testing::ExitedWithCode(47), "");
}

TEST_F(TerminalSignalsTest, DisarmingPutsBackWhatWasThere) {
  EXPECT_EXIT(
      {
        signal(SIGINT, ExitWith42);
        signal(SIGTERM, SIG_DFL);
        signal(SIGWINCH, SIG_DFL);
        TerminalSession session;
        Arm(session);
        const bool replaced = !Is(SIGINT, ExitWith42) && !Is(SIGTERM, SIG_DFL);
        session.Disarm();
        const bool back = Is(SIGINT, ExitWith42) && Is(SIGTERM, SIG_DFL) && Is(SIGWINCH, SIG_DFL);
        _exit(replaced && back ? 48 : 1);
      },
      ::testing::ExitedWithCode(48), "");
}

// At the end of the run the handlers that replaced a default action stay and take it
// themselves; the program's own are put back.
TEST_F(TerminalSignalsTest, AtTheEndOfTheRunALeftHandlerTakesTheDefaultAction) {
  EXPECT_EXIT(
      {
        signal(SIGINT, ExitWith42);
        signal(SIGTERM, SIG_DFL);
        TerminalSession session;
        Arm(session);
        session.DisarmForTheEnd();
        if (!Is(SIGINT, ExitWith42)) _exit(1);
        raise(SIGTERM);
        _exit(2);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(
      {
        TerminalSession session;
        Arm(session);
        session.DisarmForTheEnd();
        raise(SIGINT);  // the default ends the child
        _exit(2);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

// A session armed after such an end takes the handler left for the default action, and
// puts the default back.
TEST_F(TerminalSignalsTest, ALaterSessionTakesALeftHandlerForTheDefault) {
  EXPECT_EXIT(
      {
        signal(SIGTERM, SIG_DFL);
        {
          TerminalSession first;
          Arm(first);
          first.DisarmForTheEnd();
        }
        TerminalSession second;
        Arm(second);
        second.Disarm();
        _exit(Is(SIGTERM, SIG_DFL) ? 50 : 1);
      },
      ::testing::ExitedWithCode(50), "");
}

TEST_F(TerminalSignalsTest, TheSessionsEndPutsBackWhatWasThere) {
  EXPECT_EXIT(
      {
        signal(SIGINT, ExitWith42);
        {
          TerminalSession session;
          Arm(session);
        }
        _exit(Is(SIGINT, ExitWith42) ? 49 : 1);
      },
      ::testing::ExitedWithCode(49), "");
}

// A second session would take the first one's handlers for the program's own.
TEST_F(TerminalSignalsTest, OneSessionIsArmedAtATime) {
  EXPECT_EXIT(
      {
        signal(SIGUSR1, ReturnAtOnce);
        TerminalSession first;
        Arm(first);
        TerminalSession second;
        bool refused = false;
        try {
          second.Arm("", STDOUT_FILENO);
        } catch (const TerminalError&) {
          refused = true;
        }
        first.TakeEvents();
        raise(SIGUSR1);
        const bool first_serves = first.TakeEvents().continued;
        first.Disarm();
        Arm(second);
        second.Disarm();
        _exit(refused && first_serves && Is(SIGUSR1, ReturnAtOnce) ? 50 : 1);
      },
      ::testing::ExitedWithCode(50), "");
}

// On a terminal: a signal's handler writes the leave bytes to the session's descriptor and
// puts back the modes it saved there.
TEST_F(TerminalSignalsTest, ASignalGivesTheSessionsTerminalBack) {
  EXPECT_EXIT(
      {
        int master = -1;
        int slave = -1;
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) _exit(2);
        signal(SIGTERM, ReturnAtOnce);
        TerminalSession session;
        if (!session.SaveModes(slave) || !session.SetRawModes()) _exit(3);
        SetSignalEndHook(nullptr);
        session.Arm("LEAVE", slave);
        raise(SIGTERM);
        termios now{};
        tcgetattr(slave, &now);
        const bool restored = (now.c_lflag & ECHO) != 0 && (now.c_lflag & ICANON) != 0;
        // What the handler wrote is on its way to the master side; a handler that wrote
        // elsewhere leaves it empty, and the wait fails after its deadline.
        pollfd ready{};
        ready.fd = master;
        ready.events = POLLIN;
        char got[16] = {};
        const ssize_t count = poll(&ready, 1, 5000) == 1 ? read(master, got, sizeof got) : -1;
        _exit(restored && count == 5 && std::memcmp(got, "LEAVE", 5) == 0 ? 51 : 1);
      },
      ::testing::ExitedWithCode(51), "");
}

}  // namespace
}  // namespace dataentry
