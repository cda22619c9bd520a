#include "pty_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace e2e {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

[[noreturn]] void Exec(int report, char* const* argv, char* const* envp) {
  // Start with the signals as a shell would give them, whatever the test runner did.
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTOU})
    signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(argv[0], argv, envp);
  const int error = errno;
  ssize_t ignored = write(report, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

// The parent of a job, as a job-control shell is: puts the program into a process group of
// its own in the terminal's foreground, tells the test its pid through `job_pid`, and ends
// the way the program ends.
[[noreturn]] void RunJob(int report, int job_pid, char* const* argv, char* const* envp) {
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) _exit(127);
  signal(SIGTTOU, SIG_IGN);  // tcsetpgrp from here on
  const pid_t job = fork();
  if (job == 0) {
    close(go[1]);
    char byte = 0;
    while (read(go[0], &byte, 1) < 0 && errno == EINTR) {
    }
    close(go[0]);
    Exec(report, argv, envp);
  }
  setpgid(job, job);
  tcsetpgrp(STDERR_FILENO, job);  // standard error is the terminal whatever is redirected
  ssize_t ignored = write(go[1], "g", 1);
  ignored = write(job_pid, &job, sizeof job);
  (void)ignored;
  close(go[0]);
  close(go[1]);
  close(job_pid);
  close(report);
  int status = 0;
  while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    signal(WTERMSIG(status), SIG_DFL);
    kill(getpid(), WTERMSIG(status));
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

// Opens `path` onto descriptor `fd`, as a shell's redirection does; 0 or the errno value.
int Redirect(const char* path, int fd, int flags) {
  const int opened = open(path, flags | O_CLOEXEC, 0644);
  if (opened < 0) return errno;
  const int error = dup2(opened, fd) < 0 ? errno : 0;  // the copy keeps no O_CLOEXEC
  close(opened);
  return error;
}

// In the child, between fork and exec: only async-signal-safe calls. A failure is sent to
// the parent through `report` as the errno value.
[[noreturn]] void RunChild(int slave, int master, int report, int job_pid, const char* workdir,
                           char* const* argv, char* const* envp, const PtyProcess::Launch& launch) {
  close(master);
  int error = 0;
  if (login_tty(slave) != 0) error = errno;
  if (error == 0 && launch.nonblocking &&
      fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK) != 0) {
    error = errno;
  }
  if (error == 0 && launch.file_size_limit) {
    const rlimit limit{*launch.file_size_limit, *launch.file_size_limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) error = errno;
  }
  // The user before the directory, so that the directory is entered with the user's rights.
  if (error == 0 && launch.user &&
      (setgroups(0, nullptr) != 0 || setgid(launch.user->gid) != 0 ||
       setuid(launch.user->uid) != 0)) {
    error = errno;
  }
  if (error == 0 && workdir[0] != '\0' && chdir(workdir) != 0) error = errno;
  // After the directory, so that a relative name is the working directory's.
  if (error == 0 && !launch.stdin_file.empty()) {
    error = Redirect(launch.stdin_file.c_str(), STDIN_FILENO, O_RDONLY);
  }
  if (error == 0 && !launch.stdout_file.empty()) {
    error = Redirect(launch.stdout_file.c_str(), STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
  }
  if (error == 0) {
    if (job_pid >= 0) RunJob(report, job_pid, argv, envp);
    Exec(report, argv, envp);
  }
  ssize_t ignored = write(report, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

}  // namespace

PtyProcess::~PtyProcess() {
  Stop(std::chrono::milliseconds(500));
  if (master_ >= 0) close(master_);
}

std::optional<std::string> PtyProcess::Spawn(const Launch& launch, termios& modes) {
  std::vector<std::string> argv_texts{launch.program};
  argv_texts.insert(argv_texts.end(), launch.args.begin(), launch.args.end());
  std::vector<std::string> env_texts = launch.environment;
  const std::vector<char*> argv = Pointers(argv_texts);
  const std::vector<char*> envp = Pointers(env_texts);
  const std::string workdir = launch.workdir.string();

  winsize size{};
  size.ws_col = static_cast<unsigned short>(launch.cols);
  size.ws_row = static_cast<unsigned short>(launch.rows);
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0)
    return std::string("openpty: ") + std::strerror(errno);
  tcgetattr(slave, &modes);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
  int job_pid[2] = {-1, -1};
  if (launch.as_job && pipe2(job_pid, O_CLOEXEC) != 0) {
    return std::string("pipe: ") + std::strerror(errno);
  }

  pid_ = fork();
  if (pid_ == 0) {
    if (job_pid[0] >= 0) close(job_pid[0]);
    RunChild(slave, master_, report[1], job_pid[1], workdir.c_str(), argv.data(), envp.data(),
             launch);
  }
  const int fork_error = errno;
  program_pid_ = pid_;
  close(slave);  // so that reading the master ends once the child's side is closed
  close(report[1]);
  if (job_pid[1] >= 0) close(job_pid[1]);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  if (pid_ < 0) {
    close(report[0]);
    return std::string("fork: ") + std::strerror(fork_error);
  }
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));

  if (job_pid[0] >= 0) {
    pid_t job = -1;
    ssize_t got_pid;
    do got_pid = read(job_pid[0], &job, sizeof job);
    while (got_pid < 0 && errno == EINTR);
    close(job_pid[0]);
    if (got_pid == sizeof job) program_pid_ = job;
  }
  int child_error = 0;
  ssize_t got;
  do got = read(report[0], &child_error, sizeof child_error);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == sizeof child_error) {
    Stop(std::chrono::milliseconds(0));
    return "cannot run " + launch.program + " in " + workdir + ": " + std::strerror(child_error);
  }
  return std::nullopt;
}

std::optional<ExitStatus> PtyProcess::Reap() {
  if (status_ || pid_ <= 0) return status_;
  int wait_status = 0;
  if (waitpid(pid_, &wait_status, WNOHANG) == pid_) {
    status_ = ExitStatus::FromWaitStatus(wait_status);
    if (pidfd_ >= 0) close(pidfd_);
    pidfd_ = -1;
  }
  return status_;
}

void PtyProcess::Stop(std::chrono::milliseconds grace) {
  if (pid_ <= 0 || Reap()) return;
  kill(-pid_, SIGTERM);  // the child leads its own session and process group
  kill(pid_, SIGTERM);
  if (program_pid_ != pid_) kill(-program_pid_, SIGTERM);  // a job: its group, continued
  if (program_pid_ != pid_) kill(-program_pid_, SIGCONT);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  char discard[4096];
  bool draining = true;
  while (!Reap() && std::chrono::steady_clock::now() < deadline) {
    // Drain the output so that a child blocked on a full terminal can go on to its end.
    pollfd fds[2] = {{pidfd_, POLLIN, 0}, {draining ? master_ : -1, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    poll(fds, 2, static_cast<int>(std::min<long>(left.count(), 20)) + 1);
    if (fds[1].revents != 0) {
      const ssize_t got = read(master_, discard, sizeof discard);
      draining = got > 0 || (got < 0 && errno == EAGAIN);
    }
  }
  if (Reap()) return;
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
  if (program_pid_ != pid_) kill(-program_pid_, SIGKILL);
  int wait_status = 0;
  while (waitpid(pid_, &wait_status, 0) < 0 && errno == EINTR) {
  }
  status_ = ExitStatus::FromWaitStatus(wait_status);
  if (pidfd_ >= 0) close(pidfd_);
  pidfd_ = -1;
}

}  // namespace e2e

namespace e2e {

bool PtyProcess::Resize(int cols, int rows) const {
  if (master_ < 0) return false;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  return ioctl(master_, TIOCSWINSZ, &size) == 0;
}

void PtyProcess::CloseMaster() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

std::string PtyProcess::SlaveName() const {
  char name[128];
  if (master_ < 0 || ptsname_r(master_, name, sizeof name) != 0) return {};
  return name;
}

}  // namespace e2e
