#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// How Terminal::Start runs a program.
struct RunOptions {
  std::string term = "xterm-256color";  // TERM of the child and the terminfo keys are typed from
  std::filesystem::path workdir;        // empty: a fresh temporary directory, removed at the end
  std::vector<std::string> args;        // arguments after the program's name
  std::string program;                  // empty: the uidemo binary of this build
  std::vector<std::string> env;         // NAME=VALUE added to (or replacing in) the environment
  // The child's locale (as "C.UTF-8"): LC_ALL and LANG set to it and every other LC_ and
  // LANGUAGE setting of the test's environment left out, so that none of them overrides it;
  // empty: the test's own settings. A name that `env` sets has the value `env` gives.
  std::string locale;
  // What the terminal shows before the program starts, as a shell would have printed it.
  std::string shown_before;
  int rows = 25;  // the terminal's rows as the program is told them (the emulated screen has 25)
  bool as_job = false;  // as a job-control shell runs it, so that SIGTSTP stops it (PtyProcess)
  std::optional<rlim_t> file_size_limit;  // the child's RLIMIT_FSIZE, in bytes
  // The terminal's file description (standard input, output and error alike) non-blocking,
  // as another process of the session may leave it.
  bool nonblocking = false;
  struct User {
    uid_t uid;
    gid_t gid;
  };
  std::optional<User> user;  // the child runs as this user and group only (needs root)
  // Standard input read from, and standard output written to, these files (relative to the
  // working directory; an output file is created or emptied) instead of the terminal, as a
  // shell's `<` and `>` do. The terminal stays the controlling one, and standard error.
  std::filesystem::path stdin_file;
  std::filesystem::path stdout_file;
};

// The uidemo binary of this build.
std::string UidemoPath();

}  // namespace e2e
