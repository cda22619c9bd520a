/*
 * Checks what signals do while the terminal restore is armed and what disarming leaves behind.
 * Each case runs in a child process made by EXPECT_EXIT: it sets a signal's disposition, calls
 * Arm, and usually raises the signal. The child's exit code or fatal signal carries the result to
 * the parent, and code 1 marks a failed check.
 */
#include "dataentry/terminal/terminal_restore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace dataentry {
namespace {

// The console's signal handlers without a terminal (there are no modes to restore), each case
// in a child of the test: what a signal does while they are armed, and what is left after.
class TerminalSignalsTest : public ::testing::Test {
 protected:
  static void Arm() {
    // Clears the hook, so a test that wants one must set it after Arm.
    SetSignalEndHook(nullptr);
    ArmTerminalRestore("", STDOUT_FILENO);
  }
  static bool Is(int sig, void (*handler)(int)) {
    // With a null new action sigaction only reads the disposition. sa_handler is meaningful only
    // without SA_SIGINFO, so the flag is tested first.
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == handler;
  }
};

// Uses _exit because exit is not allowed in a signal handler.
void ExitWith42(int) { _exit(42); }
void ReturnAtOnce(int) {}

TEST_F(TerminalSignalsTest, ASignalThatEndsByDefaultStillEnds) {
  // SIG_DFL is set first since a child inherits ignored signals. KilledBySignal wants a real death
  // by the signal, not an exit code that imitates it.
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU,
                  SIGVTALRM, SIGPWR, SIGRTMIN, SIGSEGV, SIGABRT}) {
    EXPECT_EXIT(
        {
          signal(sig, SIG_DFL);
          Arm();
          raise(sig);
        },
        ::testing::KilledBySignal(sig), "")
        << sig;
  }
}

TEST_F(TerminalSignalsTest, TheEndHookRunsBeforeTheDefaultActionAndKnowsACrash) {
  // The hook ends the process itself, so code 43 proves that it ran before the default action
  // could kill the child.
  const auto hook = [](int sig, bool crash) { _exit(sig == SIGABRT && crash ? 43 : 1); };
  EXPECT_EXIT(
      {
        signal(SIGABRT, SIG_DFL);
        Arm();
        SetSignalEndHook(hook);
        raise(SIGABRT);
      },
      ::testing::ExitedWithCode(43), "");
  const auto end_hook = [](int sig, bool crash) { _exit(sig == SIGTERM && !crash ? 44 : 1); };
  EXPECT_EXIT(
      {
        signal(SIGTERM, SIG_DFL);
        Arm();
        SetSignalEndHook(end_hook);
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(44), "");
}

TEST_F(TerminalSignalsTest, TheProgramsOwnHandlerRunsInsteadOfTheDefault) {
  EXPECT_EXIT(
      {
        signal(SIGTERM, ExitWith42);
        Arm();
        SetSignalEndHook([](int, bool) { _exit(1); });  // not for a signal of the program's own
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(42), "");
  // A handler installed with SA_SIGINFO must still get its siginfo_t, with the right signal number
  // in it.
  EXPECT_EXIT(
      {
        struct sigaction action {};
        action.sa_flags = SA_SIGINFO;
        action.sa_sigaction = [](int sig, siginfo_t* info, void*) {
          _exit(sig == SIGHUP && info != nullptr && info->si_signo == SIGHUP ? 45 : 1);
        };
        sigemptyset(&action.sa_mask);
        sigaction(SIGHUP, &action, nullptr);
        Arm();
        raise(SIGHUP);
      },
      ::testing::ExitedWithCode(45), "");
}

TEST_F(TerminalSignalsTest, AfterTheProgramsHandlerReturnsTheConsoleTakesTheTerminalBack) {
  // The first TakeTerminalEvents discards whatever was pending, so continued can only come from
  // the raised signal.
  EXPECT_EXIT(
      {
        signal(SIGUSR1, ReturnAtOnce);
        Arm();
        TakeTerminalEvents();
        raise(SIGUSR1);
        _exit(TakeTerminalEvents().continued ? 46 : 1);
      },
      ::testing::ExitedWithCode(46), "");
}

TEST_F(TerminalSignalsTest, AnIgnoredSignalStaysIgnored) {
  EXPECT_EXIT(
      {
        signal(SIGUSR2, SIG_IGN);
        Arm();
        raise(SIGUSR2);
        _exit(Is(SIGUSR2, SIG_IGN) ? 47 : 1);
      },
      ::testing::ExitedWithCode(47), "");
}

TEST_F(TerminalSignalsTest, DisarmingPutsBackWhatWasThere) {
  // Covers a handler of the program's own and default actions. The check made while armed matters:
  // without it, an Arm that replaced nothing would pass too.
  EXPECT_EXIT(
      {
        signal(SIGINT, ExitWith42);
        signal(SIGTERM, SIG_DFL);
        signal(SIGWINCH, SIG_DFL);
        Arm();
        const bool replaced = !Is(SIGINT, ExitWith42) && !Is(SIGTERM, SIG_DFL);
        DisarmTerminalRestore();
        const bool back = Is(SIGINT, ExitWith42) && Is(SIGTERM, SIG_DFL) && Is(SIGWINCH, SIG_DFL);
        _exit(replaced && back ? 48 : 1);
      },
      ::testing::ExitedWithCode(48), "");
}

}  // namespace
}  // namespace dataentry
