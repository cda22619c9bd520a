#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exit_status.h"
#include "run_options.h"

namespace e2e {

// One child program on a pseudo-terminal of its own, as its controlling terminal and its
// standard input, output and error (input and output unless they are redirected to files). The
// master side is non-blocking.
class PtyProcess {
 public:
  struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::filesystem::path workdir;
    std::vector<std::string> environment;  // NAME=VALUE, the child's whole environment
    int cols = 80;
    int rows = 25;
    // Run as a job-control shell runs a job: in a process group of its own, the terminal's
    // foreground one, under a parent that stays in the session, so that a stop signal
    // really stops it (the kernel drops SIGTSTP for an orphaned process group). The parent
    // ends as the program ends.
    bool as_job = false;
    std::optional<rlim_t> file_size_limit;
    std::optional<RunOptions::User> user;
    bool nonblocking = false;           // the terminal's file description set O_NONBLOCK
    std::filesystem::path stdin_file;   // see RunOptions
    std::filesystem::path stdout_file;  // see RunOptions
  };

  PtyProcess() = default;
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  // Starts the program; returns why it could not be started, or nothing.
  // `modes` receives the terminal's modes as the child finds them.
  std::optional<std::string> Spawn(const Launch& launch, termios& modes);

  int master() const { return master_; }
  // Sets the terminal's size; the kernel tells the child with SIGWINCH.
  bool Resize(int cols, int rows) const;
  // Closes the terminal's master side: for the child the terminal has gone away.
  void CloseMaster();
  // The terminal's device, where another program (a shell) would write to it.
  std::string SlaveName() const;
  pid_t pid() const { return program_pid_; }  // the program's own process
  // A descriptor that becomes readable when the child ends (-1 if the system has none).
  int exit_fd() const { return pidfd_; }

  // The exit status once the child has ended; collects it without waiting.
  std::optional<ExitStatus> Reap();
  // The exit status collected so far, if any.
  const std::optional<ExitStatus>& Status() const { return status_; }
  // Asks the child to end (SIGTERM), kills it after `grace` (SIGKILL) and reaps it.
  void Stop(std::chrono::milliseconds grace);

 private:
  int master_ = -1;
  int pidfd_ = -1;
  pid_t pid_ = -1;          // the child: the program, or the parent of its job
  pid_t program_pid_ = -1;  // the program
  std::optional<ExitStatus> status_;
};

}  // namespace e2e
